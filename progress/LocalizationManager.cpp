/*
 * Builds one shared manager at first use and holds the text table as two dictionaries, one per
 * language. The current language lives in memory for look-ups and in the store for later runs;
 * setLang writes both.
 */
#include "progress/LocalizationManager.h"

#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/store/SaveStore.h"
#include "progress/ChannelSource.h"
#include "progress/TextTable.h"
#include "progress/StoreKeys.h"

namespace progress {
namespace {

std::string_view ChannelLanguage() {
  return ChannelSource::Get() == "overseas" ? LocalizationManager::english : LocalizationManager::chinese;
}

}  // namespace

std::unique_ptr<LocalizationManager> LocalizationManager::_instance;

LocalizationManager& LocalizationManager::GetInstance() {
  if (!_instance) {
    _instance.reset(new LocalizationManager());
    platform::SaveStore& store = platform::SaveStore::Get();
    // Fills only a missing entry, so a stored language survives a rebuild after ResetInstance,
    // while SetLangFromChannel replaces it.
    if (!store.HasKey(keys::lang)) store.SetString(keys::lang, ChannelLanguage());
    _instance->setLang(store.GetString(keys::lang));
  }
  return *_instance;
}

void LocalizationManager::SetLangFromChannel() { GetInstance().setLang(ChannelLanguage()); }

void LocalizationManager::ResetInstance() { _instance.reset(); }

LocalizationManager::LocalizationManager() {
  std::string text;
  if (!platform::Resources::ReadText(kTablePath, text)) {
    platform::Log::Error("text table \"" + std::string(kTablePath) + "\" could not be read; labels keep their texts");
    // Both dictionaries stay empty, so GetValue returns null for every key.
    return;
  }
  const std::string source = platform::Resources::Resolve(kTablePath).value_or(std::string(kTablePath));
  for (TextTable::Entry& entry : TextTable::Parse(text, source)) {
    // Copies the key because the next line still needs it, then moves it. emplace keeps the first
    // entry, so later texts of a repeated key are dropped.
    dic1.emplace(entry.key, std::move(entry.chinese));
    dic2.emplace(std::move(entry.key), std::move(entry.english));
  }
  if (dic1.empty())
    platform::Log::Error(source + ": the text table holds no texts; labels keep the texts of the scene");
}

void LocalizationManager::setLang(std::string_view lan) {
  language = lan;
  platform::SaveStore::Get().SetString(keys::lang, lan);
}

// The pointer refers into a dictionary, so it must not be kept across ResetInstance.
const std::string* LocalizationManager::GetValue(std::string_view key) const {
  const Dictionary& dictionary = language == chinese ? dic1 : dic2;
  const auto it = dictionary.find(key);
  return it == dictionary.end() ? nullptr : &it->second;
}

}  // namespace progress
