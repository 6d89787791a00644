#pragma once
// The engine module that plays the scene's sound. Each frame it advances the voices (BeginFrame)
// and, once the objects have moved (Render, after LateUpdate), hands every voice its gain, pitch
// and direction from the source's and the listener's poses: roll-off between min and max
// distance, doppler from their velocities, mute, master volume and pauses.
//
// Output: AudioOutput::Device plays on the default sound device through OpenAL Soft and falls
// back to silent when none opens or the device goes away; AudioOutput::Silent (the default, and
// what Engine::GetOrCreateModule makes) plays nothing but keeps every state, for headless runs
// and tests. The windowed game adds AudioSystem(AudioOutput::Device) at start-up.
#include <memory>
#include <vector>

#include "platform/audio/AudioBackend.h"
#include "platform/core/EngineModule.h"
#include "platform/core/Quaternion.h"
#include "platform/core/Vector3.h"

namespace platform {

class AudioListener;
class AudioSource;

enum class AudioOutput { Silent, Device };

class AudioSystem : public EngineModule {
 public:
  static constexpr float kMaxPitch = 10.0f;

  explicit AudioSystem(AudioOutput output = AudioOutput::Silent);
  ~AudioSystem() override;
  AudioSystem(const AudioSystem&) = delete;
  AudioSystem& operator=(const AudioSystem&) = delete;

  // Switching keeps what is playing, at the same positions.
  void UseSilentBackend();
  bool UseDeviceBackend();  // false (and silent) when no device opens
  bool silent() const;
  AudioBackend& backend() { return *backend_; }
  const AudioBackend& backend() const { return *backend_; }

  void BeginFrame() override;
  void Render() override;
  void PauseChanged(bool paused) override;
  void LowMemory() override;

  // Bookkeeping of AudioSource and AudioListener.
  void Register(AudioSource& source);
  void Unregister(AudioSource& source);  // stops what it plays
  void Forget(AudioSource& source);      // the source is going away
  void Register(AudioListener& listener);
  void Unregister(AudioListener& listener);
  void StartClip(AudioSource& source);
  void StartOneShot(AudioSource& source, const AudioClipHandle& clip, float volumeScale);
  void StopAll(AudioSource& source);
  void SetPaused(AudioSource& source, bool paused);
  void Seek(AudioSource& source, float seconds);

 private:
  struct Ears {
    Vector3 position;
    Quaternion rotation = Quaternion::identity();
  };
  Ears CurrentEars() const;
  VoiceParams ParamsFor(AudioSource& source, const Ears& ears, float volumeScale, bool voicePaused);
  void Push(AudioSource& source, const Ears& ears);
  void Reap(AudioSource& source);
  void SwitchTo(std::unique_ptr<AudioBackend> next);

  std::unique_ptr<AudioBackend> backend_;
  std::vector<AudioSource*> sources_;
  std::vector<AudioListener*> listeners_;
  Vector3 lastEarsPosition_;
  bool hasLastEars_ = false;
  Vector3 earsVelocity_;
  bool enginePaused_ = false;
  bool listenerPaused_ = false;  // as last handed to the voices
};

}  // namespace platform
