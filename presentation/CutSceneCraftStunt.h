#pragma once
// The stunt craft of an intro cut-scene: flying through the cut-scene's target ends the cut-scene
// (or, through the "part2cutscene" marker, the first part of the two-part intro of level 27), which
// the level intro answers with its fade.
//
// Scene: on the cut-scene craft, which carries a trigger collider and moves by its own animation;
// targets carry a tag containing "cutsceneenemy" or "part2cutscene".
#include "platform/core/Component.h"
#include "platform/core/ComponentType.h"
#include "platform/physics/Collider.h"

namespace presentation {

class CutSceneCraftStunt : public platform::Component {
  COMPONENT(CutSceneCraftStunt)
 public:
  bool controlTrigger = false;  // a contact was handled less than a second ago
  int levelNoOpen = 0;

  void Start() override;
  void OnTriggerEnter(platform::Collider& other) override;
  void Reset();
};

}  // namespace presentation
