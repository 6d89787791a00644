#pragma once
// The process-wide lookup of interface labels in the two-language text table "My/lang".
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

namespace progress {

class LocalizationManager {
 public:
  struct KeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
  };
  using Dictionary = std::unordered_map<std::string, std::string, KeyHash, std::equal_to<>>;

  static constexpr std::string_view chinese = "zh";
  static constexpr std::string_view english = "en";

  // Created at first use: loads the table, initialises "lang" from the channel when the store
  // has none, then applies the stored language.
  static LocalizationManager& GetInstance();
  // Forgets the instance, so the next GetInstance builds it again from the store and the table.
  static void ResetInstance();
  // The rule of every application start: the language follows the channel again ("overseas":
  // English, any other: Chinese), so a language chosen with the switch lasts until the next start.
  static void SetLangFromChannel();

  // Sets the language and writes "lang".
  void setLang(std::string_view lan);
  // The text for key in the current language ("zh": Chinese, anything else: English), or null
  // when the table has no such key.
  const std::string* GetValue(std::string_view key) const;

  std::string language{chinese};
  Dictionary dic1;  // key -> Chinese
  Dictionary dic2;  // key -> English

  static constexpr std::string_view kTablePath = "My/lang";

 private:
  LocalizationManager();
  static std::unique_ptr<LocalizationManager> _instance;
};

}  // namespace progress
