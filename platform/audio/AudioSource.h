#pragma once
// A sound emitter on an object: one clip played with Play (looping or not) plus any number of
// overlapping one-shots. The fields are read every frame, so game code changes volume or pitch
// by assigning them. Playback runs on real (unscaled) time: a time scale of 0 does not stop a
// sound; AudioListener::pause does.
#include <vector>

#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/SpatialSound.h"
#include "platform/core/Component.h"
#include "platform/core/ComponentType.h"

namespace platform {

class AudioSystem;

class AudioSource : public Component {
  COMPONENT(AudioSource)
 public:
  ~AudioSource() override;

  AudioClipHandle clip;
  float volume = 1;           // 0..1
  float pitch = 1;            // playback speed; 2 is an octave up
  bool loop = false;
  bool mute = false;
  bool playOnAwake = true;    // plays clip whenever the source is enabled
  float spatialBlend = 0;     // 0 heard flat, 1 placed in the world with roll-off and doppler
  float minDistance = 1;      // full volume inside
  float maxDistance = 500;    // silent beyond (linear) or no quieter beyond (logarithmic)
  float dopplerLevel = 1;
  AudioRolloffMode rolloffMode = AudioRolloffMode::Logarithmic;
  bool ignoreListenerVolume = false;  // music that follows its own slider
  bool ignoreListenerPause = false;

  // Starts clip from the beginning (again, if it was playing).
  void Play();
  // Stops the clip and every one-shot.
  void Stop();
  void Pause();
  void UnPause();
  // Plays clip once over whatever is playing, at volume × volumeScale.
  void PlayOneShot(const AudioClipHandle& oneShot, float volumeScale = 1);

  // The clip or a one-shot is sounding (not paused).
  bool isPlaying() const;
  // Seconds into the clip started by Play.
  float time() const;
  void SetTime(float seconds);

  // What the output was last given, after mute, master volume, roll-off and doppler.
  float outputVolume() const { return outputVolume_; }
  float outputPitch() const { return outputPitch_; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class AudioSystem;
  struct OneShot {
    AudioClipHandle clip;
    VoiceId voice;
    float volumeScale;
    bool paused;
  };
  AudioSystem* System();
  bool CanPlay(const char* what) const;

  AudioSystem* system_ = nullptr;  // set while registered
  AudioClipHandle playing_;
  VoiceId voice_ = 0;
  bool paused_ = false;
  std::vector<OneShot> oneShots_;
  Vector3 lastPosition_;
  bool hasLastPosition_ = false;
  Vector3 velocity_;
  float outputVolume_ = 0;
  float outputPitch_ = 1;
};

}  // namespace platform
