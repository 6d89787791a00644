/*
 * Raises one shared end flag length seconds after Start: the first-part flag if firstPart is set,
 * otherwise the one that ends the whole cut-scene.
 */
#include "presentation/CutSceneTimeout.h"

#include "presentation/AllCutScenesScript.h"

namespace presentation {

REGISTER_COMPONENT(CutSceneTimeout) {
  t.Field("length", &CutSceneTimeout::length).Field("firstPart", &CutSceneTimeout::firstPart).Method("End", &CutSceneTimeout::End);
}

void CutSceneTimeout::Start() { Invoke(&CutSceneTimeout::End, length); }

void CutSceneTimeout::End() {
  if (firstPart) {
    AllCutScenesScript::part_1_FadeInOutInfo = true;
  } else {
    AllCutScenesScript::fadeInOutInfo = true;
  }
}

}  // namespace presentation
