/*
 * Reads the stored HUD percentage at start and applies it as one factor to the direct children of
 * each root.
 */
#include "play/HudScale.h"

#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/store/SaveStore.h"
#include "platform/ui/RectTransform.h"
#include "progress/StoreKeys.h"

namespace play {

REGISTER_COMPONENT(HudScale) { t.Field("roots", &HudScale::roots); }

float HudScale::StoredFactor() {
  const int percent = platform::SaveStore::Get().GetInt(progress::keys::hudScale);
  // Tested before the clamp, which would turn an unset 0 into 0.8.
  if (percent == 0) return 1;
  return static_cast<float>(platform::Mathf::Clamp(percent, kSmallest, kLargest)) / 100.0f;
}

void HudScale::Start() { Apply(StoredFactor()); }

void HudScale::Apply(float factor) {
  for (auto& root : roots) {
    if (!root) continue;
    for (platform::Transform* child : root->transform().children()) {
      auto* rect = child->gameObject().GetComponent<platform::RectTransform>();
      if (!rect || rect->anchorMin != rect->anchorMax) continue;
      // The scale is set but the offset is multiplied: a second call at 1.2 would move an offset
      // of 50 from 60 to 72 with the scale still 1.2.
      child->SetLocalScale({factor, factor, 1});
      // The offset from the anchor grows too, so the widgets at one corner keep their gaps.
      rect->anchoredPosition = rect->anchoredPosition * factor;
    }
  }
}

}  // namespace play
