/*
 * Drives one audio backend from the state of the registered sources and listeners. BeginFrame
 * advances the voices and reaps the finished ones; Render measures velocities and pushes fresh
 * parameters. Both go through ParamsFor, which turns a source's fields and the listener's pose
 * into gain, pitch, pause and direction. Voice ids belong to the current backend and 0 means no
 * voice, so replacing the backend must go through SwitchTo, which renews the ids.
 */
#include "platform/audio/AudioSystem.h"

#include <algorithm>
#include <string>

#include "platform/audio/AudioClipLibrary.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/OpenALAudioBackend.h"
#include "platform/audio/SilentAudioBackend.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Mathf.h"
#include "platform/core/Time.h"

namespace platform {

// The silent backend comes first so that backend_ is never null: UseDeviceBackend inspects it, and
// it stays in place if no device opens.
AudioSystem::AudioSystem(AudioOutput output) : backend_(std::make_unique<SilentAudioBackend>()) {
  if (output == AudioOutput::Device) UseDeviceBackend();
}

// Sources can outlive the system, so their back pointers are cleared.
AudioSystem::~AudioSystem() {
  for (AudioSource* s : sources_) s->system_ = nullptr;
}

bool AudioSystem::silent() const { return dynamic_cast<const SilentAudioBackend*>(backend_.get()) != nullptr; }

void AudioSystem::UseSilentBackend() {
  if (!silent()) SwitchTo(std::make_unique<SilentAudioBackend>());
}

bool AudioSystem::UseDeviceBackend() {
  if (!silent()) return true;
  std::string error;
  auto device = OpenALAudioBackend::Open(error);
  if (!device) {
    Log::Warning("audio: " + error + "; the game runs without sound");
    return false;
  }
  SwitchTo(std::move(device));
  return true;
}

// Restarts each live voice on next and then drops the old backend. The old one must stay until the
// end, because positions are read from it.
void AudioSystem::SwitchTo(std::unique_ptr<AudioBackend> next) {
  const bool deviceLost = backend_->lost();
  const Ears ears = CurrentEars();
  for (AudioSource* s : sources_) {
    auto carry = [&](VoiceId& voice, const AudioClipHandle& clip, float volumeScale, bool paused, bool oneShot) {
      if (!voice) return;
      VoiceParams params = ParamsFor(*s, ears, volumeScale, paused);
      // ParamsFor copies the source's loop flag, which must not apply to one-shots. Clearing it
      // before the keep test also means that a lost device ends them.
      if (oneShot) params.loop = false;
      // A lost device reports its voices stopped; loops are what the player would miss.
      const bool keep = backend_->IsActive(voice) || (deviceLost && params.loop);
      // Read before Stop, after which the old backend no longer knows the voice.
      const float at = backend_->Time(voice);
      backend_->Stop(voice);
      voice = keep ? next->Start(clip, params, at) : 0;
    };
    carry(s->voice_, s->playing_, 1, s->paused_, false);
    for (auto& shot : s->oneShots_) carry(shot.voice, shot.clip, shot.volumeScale, shot.paused, true);
    std::erase_if(s->oneShots_, [](const AudioSource::OneShot& shot) { return shot.voice == 0; });
  }
  backend_ = std::move(next);
}

// ---------------------------------------------------------------------------------------------

void AudioSystem::Register(AudioSource& source) {
  // Keeps a source from being listed twice, which would push and reap it twice per frame.
  if (source.system_ == this) return;
  source.system_ = this;
  sources_.push_back(&source);
}

void AudioSystem::Unregister(AudioSource& source) {
  if (source.system_ != this) return;
  StopAll(source);
  Forget(source);
}

void AudioSystem::Forget(AudioSource& source) {
  if (source.voice_) backend_->Stop(source.voice_);
  for (auto& shot : source.oneShots_) backend_->Stop(shot.voice);
  source.voice_ = 0;
  source.oneShots_.clear();
  source.system_ = nullptr;
  source.hasLastPosition_ = false;
  std::erase(sources_, &source);
}

void AudioSystem::Register(AudioListener& listener) {
  if (std::find(listeners_.begin(), listeners_.end(), &listener) == listeners_.end()) listeners_.push_back(&listener);
}

void AudioSystem::Unregister(AudioListener& listener) { std::erase(listeners_, &listener); }

void AudioSystem::StartClip(AudioSource& source) {
  if (source.voice_) backend_->Stop(source.voice_);
  source.voice_ = 0;
  source.paused_ = false;
  // Remembers what was started, so that Seek and SwitchTo still use the right clip if the clip
  // field is reassigned during playback.
  source.playing_ = source.clip;
  if (!source.clip) return;
  source.voice_ = backend_->Start(source.clip, ParamsFor(source, CurrentEars(), 1, false), 0);
}

void AudioSystem::StartOneShot(AudioSource& source, const AudioClipHandle& clip, float volumeScale) {
  // A negative scale becomes 0, but there is no upper limit here: 1.5 plays louder than the
  // source's own volume.
  VoiceParams params = ParamsFor(source, CurrentEars(), std::max(volumeScale, 0.0f), false);
  params.loop = false;
  if (VoiceId voice = backend_->Start(clip, params, 0))
    source.oneShots_.push_back({clip, voice, std::max(volumeScale, 0.0f), false});
}

void AudioSystem::StopAll(AudioSource& source) {
  if (source.voice_) backend_->Stop(source.voice_);
  for (auto& shot : source.oneShots_) backend_->Stop(shot.voice);
  source.voice_ = 0;
  source.oneShots_.clear();
  source.paused_ = false;
}

void AudioSystem::SetPaused(AudioSource& source, bool paused) {
  source.paused_ = paused;
  for (auto& shot : source.oneShots_) shot.paused = paused;
  // Pushed at once, so the pause takes hold without waiting for the next Render.
  Push(source, CurrentEars());
}

void AudioSystem::Seek(AudioSource& source, float seconds) {
  if (!source.voice_ || !source.playing_) return;
  const float length = source.playing_->length();
  float at = std::max(seconds, 0.0f);
  // Past the end a loop wraps and a single play stops just short of the end. With a 2 s clip,
  // seeking to 5 gives 1 when looping and 1.9999 otherwise; a clip of zero length gives 0.
  if (at >= length) at = source.loop && length > 0 ? std::fmod(at, length) : std::max(length - 1e-4f, 0.0f);
  backend_->Seek(source.voice_, at);
}

// ---------------------------------------------------------------------------------------------

AudioSystem::Ears AudioSystem::CurrentEars() const {
  // The first enabled listener in order of registration wins. With none, the ears sit at the
  // default pose with no rotation.
  for (AudioListener* l : listeners_)
    if (l->isActiveAndEnabled()) return {l->transform().position(), l->transform().rotation()};
  return {};
}

VoiceParams AudioSystem::ParamsFor(AudioSource& s, const Ears& ears, float volumeScale, bool voicePaused) {
  const Vector3 position = s.transform().position();
  const Vector3 offset = position - ears.position;
  const float blend = Mathf::Clamp01(s.spatialBlend);

  const float attenuation = SpatialSound::Attenuation(s.rolloffMode, s.minDistance, s.maxDistance, offset.magnitude());
  // Uses the velocities measured by the last Render, so a voice started between frames gets the
  // doppler of that moment.
  const float doppler = SpatialSound::Doppler(position, s.velocity_, ears.position, earsVelocity_, s.dopplerLevel);

  VoiceParams p;
  // Blend fades the distance effect in. Volume 0.5, attenuation 0.2 and blend 0.5 give 0.5 × 0.6 =
  // 0.3, and a master volume of 0.5 then makes it 0.15.
  p.gain = Mathf::Clamp01(s.volume) * volumeScale * Mathf::Lerp(1.0f, attenuation, blend);
  if (s.mute) p.gain = 0;
  if (!s.ignoreListenerVolume) p.gain *= Mathf::Clamp01(AudioListener::volume);
  // A negative pitch becomes 0; there is no backward playback.
  p.pitch = std::clamp(s.pitch * Mathf::Lerp(1.0f, doppler, blend), 0.0f, kMaxPitch);
  p.loop = s.loop;
  // The three pauses are independent: lifting one leaves the voice paused while another holds.
  p.paused = voicePaused || enginePaused_ || (AudioListener::pause && !s.ignoreListenerPause);
  p.spatial = blend >= 0.5f;
  // Turns the world offset into the listener's own frame, since the backend pans around a fixed
  // listener.
  p.direction = Quaternion::Inverse(ears.rotation) * offset;
  return p;
}

void AudioSystem::Push(AudioSource& s, const Ears& ears) {
  // Reported even while the clip is not playing: one-shots get the same, times their scale.
  const VoiceParams main = ParamsFor(s, ears, 1, s.paused_);
  if (s.voice_) backend_->Update(s.voice_, main);
  s.outputVolume_ = main.gain;
  s.outputPitch_ = main.pitch;
  for (auto& shot : s.oneShots_) {
    VoiceParams p = ParamsFor(s, ears, shot.volumeScale, shot.paused);
    p.loop = false;
    backend_->Update(shot.voice, p);
  }
}

void AudioSystem::Reap(AudioSource& s) {
  if (s.voice_ && !backend_->IsActive(s.voice_)) {
    // Stop is needed even for a voice that has ended: it lets the backend drop its entry and reuse
    // the device source.
    backend_->Stop(s.voice_);
    s.voice_ = 0;
    s.paused_ = false;
  }
  std::erase_if(s.oneShots_, [this](const AudioSource::OneShot& shot) {
    if (backend_->IsActive(shot.voice)) return false;
    backend_->Stop(shot.voice);
    return true;
  });
}

void AudioSystem::BeginFrame() {
  // A pause set since the last frame holds the voices before their clocks move on.
  if (AudioListener::pause != listenerPaused_) {
    listenerPaused_ = AudioListener::pause;
    const Ears ears = CurrentEars();
    for (AudioSource* s : sources_) Push(*s, ears);
  }
  // Advance is also where the device backend notices a disconnect, so lost() is tested after it.
  // The switch must precede Reap, which would otherwise discard the loops that a lost device
  // reports as stopped.
  backend_->Advance(Time::unscaledDeltaTime());
  if (backend_->lost()) {
    Log::Warning("audio: the sound device went away; the game goes on without sound");
    SwitchTo(std::make_unique<SilentAudioBackend>());
  }
  for (AudioSource* s : sources_) Reap(*s);
}

void AudioSystem::Render() {
  // The pushes below carry this pause state, so BeginFrame only has to push again if it changes
  // afterwards.
  listenerPaused_ = AudioListener::pause;
  const float dt = Time::deltaTime();
  const Ears ears = CurrentEars();
  // Must be set before the pushes, which read it for doppler. Moving 0.5 units in 0.1 s gives 5
  // units per second; the first frame, or a delta time of 0, gives zero and avoids a false jump or
  // a division by zero.
  earsVelocity_ = hasLastEars_ && dt > 0 ? (ears.position - lastEarsPosition_) / dt : Vector3::zero();
  lastEarsPosition_ = ears.position;
  hasLastEars_ = true;
  for (AudioSource* s : sources_) {
    const Vector3 position = s->transform().position();
    s->velocity_ = s->hasLastPosition_ && dt > 0 ? (position - s->lastPosition_) / dt : Vector3::zero();
    s->lastPosition_ = position;
    s->hasLastPosition_ = true;
    Push(*s, ears);
  }
}

void AudioSystem::LowMemory() { AudioClipLibrary::Trim(); }

// Pushes immediately, so voices do not depend on a later Render to fall silent or resume.
void AudioSystem::PauseChanged(bool paused) {
  enginePaused_ = paused;
  const Ears ears = CurrentEars();
  for (AudioSource* s : sources_) Push(*s, ears);
}

}  // namespace platform
