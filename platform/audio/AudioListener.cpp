/*
 * Enabling adds the listener to the audio system, creating the system if needed; disabling only
 * looks it up, so teardown creates none.
 */
#include "platform/audio/AudioListener.h"

#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"

namespace platform {

REGISTER_COMPONENT(AudioListener) {}

void AudioListener::OnEnable() { Engine::Current().GetOrCreateModule<AudioSystem>().Register(*this); }

void AudioListener::OnDisable() {
  if (auto* system = Engine::Current().FindModule<AudioSystem>()) system->Unregister(*this);
}

}  // namespace platform
