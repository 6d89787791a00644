#pragma once
// Small helpers the menu components share: switching scene objects that may be unset, and naming
// the panel the back key acts on.
#include "frontend/MobileBackButton.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"

namespace frontend::panels {

inline void SetActive(const platform::Ref<platform::GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}
inline void Show(const platform::Ref<platform::GameObject>& object) { SetActive(object, true); }
inline void Hide(const platform::Ref<platform::GameObject>& object) { SetActive(object, false); }
inline void SetBack(const char* panel) { MobileBackButton::currenpanel = panel; }

}  // namespace frontend::panels
