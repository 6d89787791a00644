#pragma once
// Reports the level chosen ("LevelNoOpen") to the analytics service as the event "Level_NEW".
#include "platform/core/Component.h"
#include "platform/core/ComponentType.h"

namespace frontend {

class CustomEventLevels : public platform::Component {
  COMPONENT(CustomEventLevels)
 public:
  void TapOnButton();
};

}  // namespace frontend
