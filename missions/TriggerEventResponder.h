#pragma once
// A prop that runs its scene-bound actions when the player craft (a collider tagged exactly
// "Player") flies into its trigger, at most once a second. In level 8, with every ring taken, it
// praises the player in the instruction panel; in the rescue levels 19-22 it pays 150-199 coins.
//
// Scene: `events` (the actions), `_instruction_Text`, `panelInstructions`.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/ComponentType.h"
#include "platform/core/SceneAction.h"
#include "platform/physics/Collider.h"
#include "platform/ui/Text.h"

namespace missions {

class TriggerEventResponder : public platform::Component {
  COMPONENT(TriggerEventResponder)
 public:
  std::vector<platform::SceneAction> events;
  platform::Ref<platform::Text> _instruction_Text;
  platform::Ref<platform::GameObject> panelInstructions;
  bool controlTrigger = false;
  int levelNoOpen = 0;

  void Start() override;
  void OnTriggerEnter(platform::Collider& other) override;

  void TextInstructions();
  void TextInstructionsRemove();
  void ResetTrigger();
};

}  // namespace missions
