#pragma once
// Where voices play: the sound device (OpenAL Soft) or nowhere (silent). A voice is one clip
// playing once or looping; AudioSystem owns the voices and tells the backend everything it
// needs: the final gain and pitch (roll-off, doppler, mute and master volume already applied)
// and the direction of the source as the listener hears it.
#include <cstdint>
#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/core/Vector3.h"

namespace platform {

using VoiceId = std::uint32_t;  // 0 is no voice

struct VoiceParams {
  float gain = 1;
  float pitch = 1;
  bool loop = false;
  bool paused = false;
  bool spatial = false;  // pan by direction; otherwise played straight to both ears
  Vector3 direction;     // source position in the listener's frame (x right, y up, z forward)
};

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;

  virtual const char* name() const = 0;
  // Starts clip at offset seconds; 0 when the voice cannot be made.
  virtual VoiceId Start(const AudioClipHandle& clip, const VoiceParams& params, float offset) = 0;
  virtual void Update(VoiceId voice, const VoiceParams& params) = 0;
  virtual void Stop(VoiceId voice) = 0;
  // Playing or paused; false once a voice that does not loop has reached its end.
  virtual bool IsActive(VoiceId voice) const = 0;
  virtual float Time(VoiceId voice) const = 0;
  virtual void Seek(VoiceId voice, float seconds) = 0;
  // Once per frame with the frame's unscaled delta.
  virtual void Advance(float seconds) = 0;
  // True when the device has gone away; the system then moves to the silent backend.
  virtual bool lost() const { return false; }
};

}  // namespace platform
