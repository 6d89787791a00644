#pragma once
// The privacy notice: shown at every menu start until acknowledged ("ShowPrivacyPanel" = 1), and a
// copy opened from the settings that closes a few seconds after its close button.
#include "platform/core/Component.h"
#include "platform/core/ComponentType.h"

namespace frontend {

class PrivacyPolicy : public platform::Component {
  COMPONENT(PrivacyPolicy)
 public:
  platform::Ref<platform::GameObject> PrivacyPolicyPanel;
  platform::Ref<platform::GameObject> PrivacyPolicyPanel_Setting;

  void Start() override { ShowIfNew(); }
  // The notice's acknowledge button (its own binding hides the panel).
  void SkipPrivacy();
  // The close button of the settings' copy: hides it after kSettingCloseSeconds.
  void Setting_Skip();
  void DisablePrivacy();

  static constexpr float kSettingCloseSeconds = 4.0f;

 private:
  void ShowIfNew();
};

}  // namespace frontend
