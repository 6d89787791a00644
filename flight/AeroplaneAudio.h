#pragma once
// Engine and wind sound of the player craft. It sits on the craft's root next to the flight
// model and rigid body and adds its two looping sources there when it wakes. Engine pitch follows
// the engine power and forward speed, engine volume the engine power; wind pitch and volume follow
// the craft's speed. The engine loop is chosen by the craft in use ("PlaneInUse"). Both sources
// are muted for the rest of the level once it is finished or the craft has crashed.
#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/core/ComponentType.h"

namespace platform {
class AudioSource;
class Rigidbody;
}  // namespace platform

namespace flight {

class AeroplaneController;

class AeroplaneAudio : public platform::Component {
  COMPONENT(AeroplaneAudio)
 public:
  struct AdvancedSetttings {
    float engineMinDistance = 50;
    float engineMaxDistance = 1000;
    float engineDopplerLevel = 1;
    float engineMasterVolume = 0.5f;
    float windMinDistance = 10;
    float windMaxDistance = 100;
    float windDopplerLevel = 1;
    float windMasterVolume = 0.5f;
  };

  // Engine loops: crafts 0-2 use the first, 3, 4 and 7 the second, the others the third.
  platform::AudioClipHandle m_EngineSound, sound_No2, sound_No3;
  float m_EngineMinThrottlePitch = 0.4f;
  float m_EngineMaxThrottlePitch = 2;       // rewritten by SoundControlThrottle
  float m_EngineFwdSpeedMultiplier = 0.002f;
  platform::AudioClipHandle m_WindSound;
  float m_WindBasePitch = 0.2f;
  float m_WindSpeedPitchFactor = 0.004f;
  float m_WindMaxSpeedVolume = 100;         // speed at which the wind is at full volume
  AdvancedSetttings m_AdvancedSetttings;

  // Made when the component wakes.
  platform::Ref<platform::AudioSource> m_EngineSoundSource, m_WindSoundSource;
  platform::Ref<AeroplaneController> m_Plane;
  platform::Ref<platform::Rigidbody> m_Rigidbody;

  // The engine loop of a craft number.
  const platform::AudioClipHandle& EngineClipFor(int craft) const;

  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  platform::AudioSource* AddLoop(const platform::AudioClipHandle& clip, float minDistance, float maxDistance,
                                 float doppler);
  void UpdatePitchAndVolume();
};

}  // namespace flight

template <>
struct platform::FieldCodec<flight::AeroplaneAudio::AdvancedSetttings>
    : platform::ValueCodec<flight::AeroplaneAudio::AdvancedSetttings> {
  static bool Load(const platform::Json& j, flight::AeroplaneAudio::AdvancedSetttings& out, platform::LoadContext& ctx);
};
