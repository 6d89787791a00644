#pragma once
// Shows the model of the craft the player flies. Sits in the gameplay scene (any object).
// Scene: `Craft` lists the twelve craft models of the player object, index = craft number.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/ComponentType.h"
#include "state/LevelState.h"

namespace play {

class CheckForAirCraft : public platform::Component {
  COMPONENT(CheckForAirCraft)
 public:
  static constexpr int kCraftCount = 12;

  int planeInUse = 0;  // "PlaneInUse", read at start
  int levelNoOpen = 0; // "LevelNoOpen", read at start (not used for the choice)
  std::vector<platform::Ref<platform::GameObject>> Craft;

  // The craft number whose model is active; read by the craft presentation.
  static inline int& _CheckedCraftInSceneActive = state::LevelState::_CheckedCraftInSceneActive;

  void Start() override;
  // For a craft number 0..11: only Craft[number] active, and the number remembered. Any other
  // number leaves the models as authored.
  void CheckWhichCraftShouldActive();
};

}  // namespace play
