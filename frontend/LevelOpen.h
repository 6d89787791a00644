#pragma once
// Shows an object once a rewarded video has been watched.
#include "platform/core/Component.h"
#include "platform/core/ComponentType.h"

namespace frontend {

class LevelOpen : public platform::Component {
  COMPONENT(LevelOpen)
 public:
  platform::Ref<platform::GameObject> obj;

  void OpenGameObj();
};

}  // namespace frontend
