#pragma once
// The director of the intro cut-scenes, and the two flags through which a cut-scene tells the
// level intro that it has ended. The intro (FadeInFadeOutForLevels) reads and clears the flags.
//
// What the director launches and when is the level's row (`cutSceneLaunch`, `cutSceneLaunchAfter`):
// the missile with its launch sound (levels 4 and 11) or the water drop (5 and 19). The projectiles
// (CutScenesMissileMove) end the cut-scene by hitting its target.
//
// Scene: on the cut-scene object; `missile` / `water` are templates launched from
// `missilefirePoint` / `waterfirePoint`; `audioSource` on the same object plays `soundOfMissile`.
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/ComponentType.h"
#include "state/PresentationState.h"

namespace presentation {

class AllCutScenesScript : public platform::Component {
  COMPONENT(AllCutScenesScript)
 public:
  static inline bool& fadeInOutInfo = state::PresentationState::fadeInOutInfo;  // a cut-scene has ended
  static inline bool& part_1_FadeInOutInfo = state::PresentationState::part_1_FadeInOutInfo;  // first part of a two-part intro ended

  platform::Ref<platform::GameObject> missile, missilefirePoint, water, waterfirePoint;
  platform::Ref<platform::AudioSource> audioSource;
  platform::AudioClipHandle soundOfMissile;

  // Per run.
  int levelNoOpen = 0;

  void Start() override;
  void InstantitateMissile();
};

}  // namespace presentation
