/*
 * Shows one panel at start while its save-store flag reads 0, and hides a second panel some
 * seconds after a button press. The two panels are independent: only the first one has a stored
 * flag.
 */
#include "frontend/PrivacyPolicy.h"

#include "platform/core/GameObject.h"
#include "platform/store/SaveStore.h"
#include "progress/StoreKeys.h"

namespace frontend {

REGISTER_COMPONENT(PrivacyPolicy) {
  t.Field("PrivacyPolicyPanel", &PrivacyPolicy::PrivacyPolicyPanel)
      .Field("PrivacyPolicyPanel_Setting", &PrivacyPolicy::PrivacyPolicyPanel_Setting)
      .Method("SkipPrivacy", &PrivacyPolicy::SkipPrivacy)
      .Method("Setting_Skip", &PrivacyPolicy::Setting_Skip)
      .Method("DisablePrivacy", &PrivacyPolicy::DisablePrivacy);
}

void PrivacyPolicy::ShowIfNew() {
  if (platform::SaveStore::Get().GetInt(progress::keys::ShowPrivacyPanel) == 0 && PrivacyPolicyPanel)
    PrivacyPolicyPanel->SetActive(true);
}

// Stores the flag but leaves the panel's visibility alone, because ShowIfNew can show the panel
// and never hides it.
void PrivacyPolicy::SkipPrivacy() {
  platform::SaveStore::Get().SetInt(progress::keys::ShowPrivacyPanel, 1);
  ShowIfNew();
}

void PrivacyPolicy::Setting_Skip() { Invoke(&PrivacyPolicy::DisablePrivacy, kSettingCloseSeconds); }

void PrivacyPolicy::DisablePrivacy() {
  if (PrivacyPolicyPanel_Setting) PrivacyPolicyPanel_Setting->SetActive(false);
}

}  // namespace frontend
