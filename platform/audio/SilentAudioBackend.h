#pragma once
// Plays nothing but keeps time like a device: voices advance by the frame's unscaled delta times
// their pitch, loop or end after the clip's length, and stand still while paused. Headless runs
// and machines without a sound device use it, so game logic sees the same states.
#include <unordered_map>

#include "platform/audio/AudioBackend.h"

namespace platform {

class SilentAudioBackend : public AudioBackend {
 public:
  const char* name() const override { return "silent"; }
  VoiceId Start(const AudioClipHandle& clip, const VoiceParams& params, float offset) override;
  void Update(VoiceId voice, const VoiceParams& params) override;
  void Stop(VoiceId voice) override;
  bool IsActive(VoiceId voice) const override;
  float Time(VoiceId voice) const override;
  void Seek(VoiceId voice, float seconds) override;
  void Advance(float seconds) override;

 private:
  struct Voice {
    AudioClipHandle clip;
    VoiceParams params;
    double time = 0;
    bool active = true;
  };
  static double Wrap(double time, double length, bool loop, bool& ended);

  std::unordered_map<VoiceId, Voice> voices_;
  VoiceId next_ = 1;
};

}  // namespace platform
