/*
 * Toggles the language between Chinese and English, updating both the store and the
 * LocalizationManager.
 */
#include "progress/ButtonMgr.h"

#include <string>

#include "platform/store/SaveStore.h"
#include "progress/LocalizationManager.h"
#include "progress/StoreKeys.h"

namespace progress {

REGISTER_COMPONENT(ButtonMgr) { t.Method("changeLang", &ButtonMgr::changeLang); }

void ButtonMgr::changeLang() {
  platform::SaveStore& store = platform::SaveStore::Get();
  const std::string lang(store.GetString(keys::lang) == LocalizationManager::chinese ? LocalizationManager::english
                                                                                  : LocalizationManager::chinese);
  // The next press compares against the stored value, so without this write the switch would keep
  // choosing the same language.
  store.SetString(keys::lang, lang);
  LocalizationManager::GetInstance().setLang(lang);
}

}  // namespace progress
