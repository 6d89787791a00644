/*
 * Launches the projectile of a level's intro cut-scene. Start reads the level number from the save
 * store and, if that level's row names a launch, schedules InstantitateMissile, which looks the
 * row up again and copies the matching template at its launch point. Start also lowers both end
 * flags; they live in shared state, so a value left from an earlier cut-scene would read as the
 * end of this one.
 */
#include "presentation/AllCutScenesScript.h"

#include "platform/core/GameObject.h"
#include "platform/store/SaveStore.h"
#include "progress/LevelTable.h"
#include "progress/StoreKeys.h"

namespace presentation {

REGISTER_COMPONENT(AllCutScenesScript) {
  using A = AllCutScenesScript;
  t.Field("missile", &A::missile)
      .Field("missilefirePoint", &A::missilefirePoint)
      .Field("water", &A::water)
      .Field("waterfirePoint", &A::waterfirePoint)
      .Field("audioSource", &A::audioSource)
      .Field("soundOfMissile", &A::soundOfMissile)
      .Method("InstantitateMissile", &A::InstantitateMissile);
}

void AllCutScenesScript::Start() {
  levelNoOpen = platform::SaveStore::Get().GetInt(progress::keys::LevelNoOpen);
  fadeInOutInfo = false;
  part_1_FadeInOutInfo = false;
  if (!audioSource) audioSource = GetComponent<platform::AudioSource>();
  const progress::LevelRow* row = progress::LevelTable::Row(levelNoOpen);
  // A level without a row, or whose row launches nothing, schedules no call.
  if (row && row->cutSceneLaunch != progress::CutSceneLaunch::None) {
    Invoke(&AllCutScenesScript::InstantitateMissile, row->cutSceneLaunchAfter);
  }
}

void AllCutScenesScript::InstantitateMissile() {
  auto launch = [](const platform::Ref<platform::GameObject>& templ, const platform::Ref<platform::GameObject>& from) {
    // An unset template or launch point means no projectile, though the missile's sound has
    // already been played by then.
    if (!templ || !from) return;
    platform::GameObject* copy = platform::Instantiate(*templ, from->transform().position(), from->transform().rotation());
    // Makes the copy live even when the template itself is kept inactive.
    if (copy) copy->SetActive(true);
  };
  const progress::LevelRow* row = progress::LevelTable::Row(levelNoOpen);
  const progress::CutSceneLaunch launches = row ? row->cutSceneLaunch : progress::CutSceneLaunch::None;
  if (launches == progress::CutSceneLaunch::Missile) {
    if (audioSource && soundOfMissile) audioSource->PlayOneShot(soundOfMissile, 1.0f);
    launch(missile, missilefirePoint);
  } else if (launches == progress::CutSceneLaunch::Water) {
    launch(water, waterfirePoint);
  }
}

}  // namespace presentation
