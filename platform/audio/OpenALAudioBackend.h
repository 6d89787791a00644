#pragma once
// Voices on the default sound device through OpenAL Soft. The listener stays at the origin and
// every voice is placed relative to it, since AudioSystem already resolved the listener's pose,
// the roll-off and the doppler shift; OpenAL only pans and mixes.
#include <AL/alc.h>

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/audio/AudioBackend.h"


namespace platform {

class OpenALAudioBackend : public AudioBackend {
 public:
  // Null with a reason when no device opens.
  static std::unique_ptr<OpenALAudioBackend> Open(std::string& error);
  ~OpenALAudioBackend() override;

  const char* name() const override { return "OpenAL Soft"; }
  VoiceId Start(const AudioClipHandle& clip, const VoiceParams& params, float offset) override;
  void Update(VoiceId voice, const VoiceParams& params) override;
  void Stop(VoiceId voice) override;
  bool IsActive(VoiceId voice) const override;
  float Time(VoiceId voice) const override;
  void Seek(VoiceId voice, float seconds) override;
  void Advance(float seconds) override;
  bool lost() const override { return lost_; }

 private:
  struct Buffer {
    unsigned id;
    AudioClipHandle clip;  // keeps the clip, and so its address, alive while the buffer lives
  };
  struct Voice {
    unsigned source;
    bool paused;
  };
  OpenALAudioBackend(ALCdevice* device, ALCcontext* context);
  unsigned BufferFor(const AudioClipHandle& clip);
  void Apply(unsigned source, const VoiceParams& params);

  ALCdevice* device_;
  ALCcontext* context_;
  bool canDetectLoss_ = false;
  bool lost_ = false;
  bool warnedNoSource_ = false;
  std::unordered_map<const AudioClip*, Buffer> buffers_;
  std::unordered_map<VoiceId, Voice> voices_;
  std::vector<unsigned> freeSources_;
  VoiceId next_ = 1;
};

}  // namespace platform
