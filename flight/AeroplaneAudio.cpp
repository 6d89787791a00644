/*
 * Drives two looping sources, engine and wind, from the flight model's power and forward speed and
 * the rigid body's velocity. Awake looks up both components, creates the sources, gives them a
 * first pitch and volume and only then plays them. Each Update applies the end-of-level mute and
 * then recomputes pitch and volume through the same helper. The codec at the end reads the nested
 * sound settings from JSON, and those values must be loaded before Awake, which copies the
 * distances and doppler into the sources once.
 */
#include "flight/AeroplaneAudio.h"

#include <memory>
#include <utility>

#include "flight/AeroplaneController.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/physics/Rigidbody.h"
#include "platform/store/SaveStore.h"
#include "state/LevelState.h"
#include "progress/StoreKeys.h"

namespace flight {

using platform::Mathf;

REGISTER_COMPONENT(AeroplaneAudio) {
  t.Field("m_EngineSound", &AeroplaneAudio::m_EngineSound)
      .Field("sound_No2", &AeroplaneAudio::sound_No2)
      .Field("sound_No3", &AeroplaneAudio::sound_No3)
      .Field("m_EngineMinThrottlePitch", &AeroplaneAudio::m_EngineMinThrottlePitch)
      .Field("m_EngineMaxThrottlePitch", &AeroplaneAudio::m_EngineMaxThrottlePitch)
      .Field("m_EngineFwdSpeedMultiplier", &AeroplaneAudio::m_EngineFwdSpeedMultiplier)
      .Field("m_WindSound", &AeroplaneAudio::m_WindSound)
      .Field("m_WindBasePitch", &AeroplaneAudio::m_WindBasePitch)
      .Field("m_WindSpeedPitchFactor", &AeroplaneAudio::m_WindSpeedPitchFactor)
      .Field("m_WindMaxSpeedVolume", &AeroplaneAudio::m_WindMaxSpeedVolume)
      .Field("m_AdvancedSetttings", &AeroplaneAudio::m_AdvancedSetttings);
}

// A number above 7 falls through to the third loop, while 0 to 2 and any negative number get the
// first. The result refers to a member, so it is valid only as long as this component.
const platform::AudioClipHandle& AeroplaneAudio::EngineClipFor(int craft) const {
  switch (craft) {
    case 3:
    case 4:
    case 7:
      return sound_No2;
    case 5:
    case 6:
      return sound_No3;
    default:
      return craft > 7 ? sound_No3 : m_EngineSound;
  }
}

platform::AudioSource* AeroplaneAudio::AddLoop(const platform::AudioClipHandle& clip, float minDistance,
                                               float maxDistance, float doppler) {
  // Set up before it is attached: an attached source on an active object is enabled at once.
  auto source = std::make_unique<platform::AudioSource>();
  source->clip = clip;
  // Awake starts playback itself once pitch and volume are set, so no sound is heard at the
  // source's initial values.
  source->playOnAwake = false;
  source->loop = true;
  // Heard flat: the views of the craft do not all carry the listener, and a placed source would
  // fade or bend its pitch whenever the view changes. The distances and doppler are kept for a
  // scene that places it.
  source->minDistance = minDistance;
  source->maxDistance = maxDistance;
  source->dopplerLevel = doppler;
  // Ownership passes to the game object here; the returned pointer is only for keeping a
  // reference.
  return static_cast<platform::AudioSource*>(gameObject().AttachComponent(std::move(source)));
}

void AeroplaneAudio::Awake() {
  m_Plane = GetComponent<AeroplaneController>();
  m_Rigidbody = GetComponent<platform::Rigidbody>();
  const int craft = platform::SaveStore::Get().GetInt(progress::keys::PlaneInUse);
  const AdvancedSetttings& a = m_AdvancedSetttings;
  m_EngineSoundSource = AddLoop(EngineClipFor(craft), a.engineMinDistance, a.engineMaxDistance, a.engineDopplerLevel);
  m_WindSoundSource = AddLoop(m_WindSound, a.windMinDistance, a.windMaxDistance, a.windDopplerLevel);
  // Only pitch and volume here: the level flags may still hold the last level's outcome until
  // the contact rules start, and the mute would outlive them.
  UpdatePitchAndVolume();
  // A source without a clip still exists and is updated each frame, but is never started here.
  if (m_EngineSoundSource->clip) m_EngineSoundSource->Play();
  if (m_WindSoundSource->clip) m_WindSoundSource->Play();
}

void AeroplaneAudio::Start() {
  if (platform::AudioSource* wind = m_WindSoundSource) wind->mute = false;
}

void AeroplaneAudio::Update() {
  // The mute is a latch: nothing in Update clears it, so both sources stay silent even if the
  // flags are reset later.
  if (state::LevelState::levelFinished || state::LevelState::infoCrashOfCraft) {
    if (platform::AudioSource* engine = m_EngineSoundSource) engine->mute = true;
    if (platform::AudioSource* wind = m_WindSoundSource) wind->mute = true;
  }
  UpdatePitchAndVolume();
}

// Without a flight model the three inputs stay 0, which gives the engine its minimum pitch and no
// volume. With the default settings, half power at forward speed 100 gives a pitch of 0.4 + 0.5 *
// 1.6 + 100 * 0.002 = 1.4. The speed term is added after the clamp, so pitch can pass the maximum
// throttle pitch.
void AeroplaneAudio::UpdatePitchAndVolume() {
  float power = 0, maxPower = 0, forwardSpeed = 0;
  if (const AeroplaneController* plane = m_Plane) {
    power = plane->EnginePower();
    maxPower = plane->MaxEnginePower();
    forwardSpeed = plane->ForwardSpeed();
  }
  if (platform::AudioSource* engine = m_EngineSoundSource) {
    const float share = maxPower > 0 ? Mathf::Clamp01(power / maxPower) : 0.0f;
    engine->pitch = Mathf::Lerp(m_EngineMinThrottlePitch, m_EngineMaxThrottlePitch, share) +
                    forwardSpeed * m_EngineFwdSpeedMultiplier;
    // This setting scales the power at which the engine is loudest, not the resulting volume. With
    // 0.5 and a maximum power of 40, full volume comes at 20, so power 10 gives 0.5. A product of
    // 0 silences the engine instead of dividing by zero.
    const float full = maxPower * m_AdvancedSetttings.engineMasterVolume;
    engine->volume = full > 0 ? Mathf::Clamp01(power / full) : 0.0f;
  }
  if (platform::AudioSource* wind = m_WindSoundSource) {
    const platform::Rigidbody* body = m_Rigidbody;
    // Total speed in any direction, unlike the engine's forward speed, so a sideways or falling
    // craft still makes wind.
    const float speed = body ? body->velocity().magnitude() : 0.0f;
    wind->pitch = m_WindBasePitch + speed * m_WindSpeedPitchFactor;
    // A limit of 0 or less means full loudness at every speed. With the defaults, speed 50 gives
    // 0.5 * 0.5 = 0.25 volume.
    const float loud = m_WindMaxSpeedVolume > 0 ? Mathf::Clamp01(speed / m_WindMaxSpeedVolume) : 1.0f;
    wind->volume = loud * m_AdvancedSetttings.windMasterVolume;
  }
}

}  // namespace flight

bool platform::FieldCodec<flight::AeroplaneAudio::AdvancedSetttings>::Load(
    const platform::Json& j, flight::AeroplaneAudio::AdvancedSetttings& out, platform::LoadContext& ctx) {
  using S = flight::AeroplaneAudio::AdvancedSetttings;
  if (!j.is_object()) {
    ctx.Error("expected the sound settings as an object, got " + platform::JsonTypeName(j));
    return false;
  }
  static const std::pair<const char*, float S::*> members[] = {
      {"engineMinDistance", &S::engineMinDistance}, {"engineMaxDistance", &S::engineMaxDistance},
      {"engineDopplerLevel", &S::engineDopplerLevel}, {"engineMasterVolume", &S::engineMasterVolume},
      {"windMinDistance", &S::windMinDistance},     {"windMaxDistance", &S::windMaxDistance},
      {"windDopplerLevel", &S::windDopplerLevel},   {"windMasterVolume", &S::windMasterVolume},
  };
  // Settings missing from the JSON take the struct's defaults, not whatever the target held
  // before. A value that is not an object returns earlier and leaves the target untouched.
  out = S{};
  bool ok = true;
  for (auto it = j.begin(); it != j.end(); ++it) {
    bool known = false;
    for (const auto& [name, member] : members) {
      if (it.key() != name) continue;
      known = true;
      // The load stands before "&& ok" so that it still runs after an earlier failure and every
      // bad setting is reported in one pass.
      ok = platform::FieldCodec<float>::Load(it.value(), out.*member, ctx) && ok;
    }
    if (!known) {
      ctx.Error("unknown sound setting '" + it.key() + "'");
      ok = false;
    }
  }
  return ok;
}
