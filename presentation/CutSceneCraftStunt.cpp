/*
 * Turns the stunt craft's trigger contacts into the shared end flags of the cut-scene. The tag of
 * the object touched picks the flag, and controlTrigger then blocks further contacts until Reset
 * runs a second later.
 */
#include "presentation/CutSceneCraftStunt.h"

#include "platform/core/GameObject.h"
#include "platform/store/SaveStore.h"
#include "presentation/AllCutScenesScript.h"
#include "progress/LevelTable.h"
#include "progress/StoreKeys.h"

namespace presentation {

REGISTER_COMPONENT(CutSceneCraftStunt) {
  t.Field("controlTrigger", &CutSceneCraftStunt::controlTrigger)
      .Field("levelNoOpen", &CutSceneCraftStunt::levelNoOpen)
      .Method("Reset", &CutSceneCraftStunt::Reset);
}

void CutSceneCraftStunt::Start() { levelNoOpen = platform::SaveStore::Get().GetInt(progress::keys::LevelNoOpen); }

void CutSceneCraftStunt::OnTriggerEnter(platform::Collider& other) {
  // The craft may touch several colliders in one pass; only the first matching one counts.
  if (controlTrigger) return;
  platform::GameObject& object = other.gameObject();
  if (object.TagContains("cutsceneenemy")) {
    AllCutScenesScript::fadeInOutInfo = true;
    controlTrigger = true;
    // The balloon intros: the balloon caught goes.
    const progress::LevelRow* row = progress::LevelTable::Row(levelNoOpen);
    // Only balloon intros remove the object hit; in the others the target stays in the scene.
    if (row && row->introCutScene == progress::IntroCutScene::Balloon) platform::Destroy(&object);
  } else if (object.TagContains("part2cutscene")) {
    AllCutScenesScript::part_1_FadeInOutInfo = true;
    controlTrigger = true;
  } else {
    // Contacts with other tags must not start the one-second block, or the real target could be
    // missed.
    return;
  }
  Invoke(&CutSceneCraftStunt::Reset, 1.0f);
}

void CutSceneCraftStunt::Reset() { controlTrigger = false; }

}  // namespace presentation
