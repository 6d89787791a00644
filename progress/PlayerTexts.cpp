#include "progress/PlayerTexts.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "progress/TextTable.h"

namespace progress {
namespace {

struct Entry {
  std::string zh, en;
  TextPair pair;
};

struct Hash {
  using is_transparent = void;
  std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
};

struct Book {
  // Node-based: the pairs' views stay valid while entries are added.
  std::unordered_map<std::string, std::unique_ptr<Entry>, Hash, std::equal_to<>> entries;
  bool loaded = false;
};

Book& TheBook() {
  static Book book;
  return book;
}

std::string LineBreaks(std::string text) {
  for (std::size_t at = text.find("@@"); at != std::string::npos; at = text.find("@@", at + 1)) text.replace(at, 2, "\n");
  return text;
}

// Adds or replaces (a stand-in for a key looked up before the file could be read) an entry.
Entry& Add(Book& book, std::string key, std::string zh, std::string en) {
  std::unique_ptr<Entry>& slot = book.entries[std::move(key)];
  if (!slot) slot = std::make_unique<Entry>();
  slot->zh = std::move(zh);
  slot->en = std::move(en);
  slot->pair = TextPair{slot->en, slot->zh};
  return *slot;
}

Book& Loaded() {
  Book& book = TheBook();
  if (book.loaded) return book;
  std::string text;
  if (!platform::Resources::ReadText(PlayerTexts::kPath, text)) {
    // Not cached: a later look-up (another content root) tries again.
    platform::Log::Error("player texts \"" + std::string(PlayerTexts::kPath) + "\" could not be read");
    return book;
  }
  const std::string source = platform::Resources::Resolve(PlayerTexts::kPath).value_or(std::string(PlayerTexts::kPath));
  for (TextTable::Entry& entry : TextTable::Parse(text, source)) {
    Add(book, std::move(entry.key), LineBreaks(std::move(entry.chinese)), LineBreaks(std::move(entry.english)));
  }
  book.loaded = true;
  return book;
}

}  // namespace

const TextPair& PlayerTexts::Get(std::string_view key) {
  Book& book = Loaded();
  if (auto it = book.entries.find(key); it != book.entries.end()) return it->second->pair;
  platform::Log::Error("player texts have no key \"" + std::string(key) + "\"");
  return Add(book, std::string(key), std::string(key), std::string(key)).pair;
}

bool PlayerTexts::Has(std::string_view key) {
  Book& book = Loaded();
  auto it = book.entries.find(key);
  // Keys added for a missing text read as themselves and do not count.
  return it != book.entries.end() && !(it->second->en == key && it->second->zh == key);
}

}  // namespace progress
