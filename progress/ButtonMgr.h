#pragma once
// The language switch of the host overlay (shown on the "hw" channel only).
#include "platform/core/Component.h"
#include "platform/core/ComponentType.h"

namespace progress {

class ButtonMgr : public platform::Component {
  COMPONENT(ButtonMgr)
 public:
  // Chinese becomes English; anything else becomes Chinese.
  void changeLang();
};

}  // namespace progress
