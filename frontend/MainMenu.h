#pragma once
// The controller of the user interface in the menu and gameplay scenes.
#include <vector>

#include "flight/AeroplaneUserControl4Axis.h"
#include "platform/core/Component.h"
#include "platform/core/ComponentType.h"

namespace frontend {

class MainMenu : public platform::Component {
  COMPONENT(MainMenu)
 public:
  MainMenu() = default;
  // The sensitivity setting: sets both steering limits to values (degrees).
  explicit MainMenu(float values);

  // The flight input's steering limits, in degrees (the same storage as the flight input's).
  static inline float& maxRollAngle = flight::AeroplaneUserControl4Axis::maxRollAngle;
  static inline float& maxPitchAngle = flight::AeroplaneUserControl4Axis::maxPitchAngle;

  // Video locks of the 30 lockable level buttons: 0..8 story levels 2..10, then three per
  // category (levels 2..4 of destroy, race, rescue, stunt, parking, calligraphy, balloon).
  std::vector<platform::Ref<platform::GameObject>> imgs;

  // Shows each video lock unless "LevelNoOpen" + its index reads 1.
  void UpdateUnlockImg();
};

}  // namespace frontend
