#pragma once
// A second quit button.
#include "platform/core/Component.h"
#include "platform/core/ComponentType.h"

namespace frontend {

class closedemo : public platform::Component {
  COMPONENT(closedemo)
 public:
  void CloseDemo();
};

}  // namespace frontend
