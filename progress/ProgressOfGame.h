#pragma once
// Shows and hides the progress locks of the menu (story levels, extra modes, crazy-mode
// categories and their levels) from the stored counters. It writes nothing to the store.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/ComponentType.h"

namespace platform {
class Scene;
}

namespace progress {

class ProgressOfGame : public platform::Component {
  COMPONENT(ProgressOfGame)
 public:
  using Locks = std::vector<platform::Ref<platform::GameObject>>;

  // The object of the menu controller; the lock rules themselves do not use it.
  platform::Ref<platform::GameObject> _mainMenuScript;

  int Chp1currentLevel = 0;
  int Chp2currentLevel = 0;
  int Chp3currentLevel = 0;
  int Chp4currentLevel = 0;
  // Read once when the component starts, after the first application of the locks.
  int chapUnlockCounter = 0;
  int destroyCurrentLevel = 0;
  int raceCurrentLevel = 0;
  int rescuecurrentLevel = 0;
  int stuntCurrentLevel = 0;
  int parkingCurrentLevel = 0;
  int calligraphyCurrentLevel = 0;
  int balloonCurrentLevel = 0;

  Locks chap1LevelsLockImages;  // story levels 2..10
  Locks chapModesLockImages;    // [0] coins grab, [1] free flight
  Locks crazyModeLockImages;    // destroy .. balloon entries of the crazy-mode panel
  Locks destroyLockImages;      // each: the category's levels 2..4
  Locks raceLockImages;
  Locks rescueLockImages;
  Locks stuntLockImages;
  Locks parkingLockImages;
  Locks calligraphyLockImages;
  Locks balloonLockImages;

  // The active scene, taken when the component starts; null before.
  platform::Scene* scene = nullptr;

  void Start() override;
  void LevelsLockUnlock();
};

}  // namespace progress
