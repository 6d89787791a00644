/*
 * Forwards a source's playback calls to the audio system, which owns the backend and fills in this
 * object's voice state. A source registers when enabled or on its first play, and `system_` is
 * non-null just while it is registered. Calls that start sound need an enabled source, while
 * stopping, pausing and seeking do nothing without a system.
 */
#include "platform/audio/AudioSource.h"

#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace platform {

REGISTER_COMPONENT(AudioSource) {
  t.Field("clip", &AudioSource::clip)
      .Field("volume", &AudioSource::volume)
      .Field("pitch", &AudioSource::pitch)
      .Field("loop", &AudioSource::loop)
      .Field("mute", &AudioSource::mute)
      .Field("playOnAwake", &AudioSource::playOnAwake)
      .Field("spatialBlend", &AudioSource::spatialBlend)
      .Field("minDistance", &AudioSource::minDistance)
      .Field("maxDistance", &AudioSource::maxDistance)
      .Field("dopplerLevel", &AudioSource::dopplerLevel)
      .Field("rolloffMode", &AudioSource::rolloffMode)
      .Field("ignoreListenerVolume", &AudioSource::ignoreListenerVolume)
      .Field("ignoreListenerPause", &AudioSource::ignoreListenerPause)
      .Method("Play", &AudioSource::Play)
      .Method("Stop", &AudioSource::Stop)
      .Method("Pause", &AudioSource::Pause)
      .Method("UnPause", &AudioSource::UnPause);
}

// The system keeps a raw pointer to the source, which has to be gone before the memory is.
AudioSource::~AudioSource() {
  if (system_) system_->Forget(*this);
}

AudioSystem* AudioSource::System() {
  // Register sets `system_`, so the return below is valid after the first call too.
  if (!system_) Engine::Current().GetOrCreateModule<AudioSystem>().Register(*this);
  return system_;
}

// The name passed in only completes the warning's sentence.
bool AudioSource::CanPlay(const char* what) const {
  if (enabled() && gameObject().activeInHierarchy()) return true;
  Log::Warning(std::string("audio: cannot ") + what + " on the disabled sound source of '" + gameObject().Path() + "'");
  return false;
}

void AudioSource::OnEnable() {
  System();
  // Runs on each enabling, so switching the object off and on starts the clip again.
  if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() {
  if (system_) system_->Unregister(*this);  // stops everything it plays
}

void AudioSource::Play() {
  if (!CanPlay("play")) return;
  System()->StartClip(*this);
}

void AudioSource::Stop() {
  if (system_) system_->StopAll(*this);
}

void AudioSource::Pause() {
  if (system_) system_->SetPaused(*this, true);
}

void AudioSource::UnPause() {
  if (system_) system_->SetPaused(*this, false);
}

void AudioSource::PlayOneShot(const AudioClipHandle& oneShot, float volumeScale) {
  if (!oneShot || !CanPlay("play a one-shot")) return;
  System()->StartOneShot(*this, oneShot, volumeScale);
}

bool AudioSource::isPlaying() const {
  if (!system_) return false;
  const AudioBackend& backend = system_->backend();
  // The backend counts a paused voice as active, so the pause flag is checked here as well. This
  // is the source's own pause; one from the listener or the engine does not make the result false.
  if (voice_ && !paused_ && backend.IsActive(voice_)) return true;
  for (const OneShot& shot : oneShots_)
    if (!shot.paused && backend.IsActive(shot.voice)) return true;
  return false;
}

float AudioSource::time() const { return system_ && voice_ ? system_->backend().Time(voice_) : 0.0f; }

// Without a started voice the position is dropped, not kept for the next Play.
void AudioSource::SetTime(float seconds) {
  if (system_ && voice_) system_->Seek(*this, seconds);
}

}  // namespace platform
