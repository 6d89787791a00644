// Every label of every scene, laid out in its own rectangle in Chinese and in English: no line
// may break inside a word ("Thrott / le") and no text may spill out of its rectangle. The texts
// are the scene's own, the text table's for labels with a LocalizationText key, and the texts
// that code writes into a few labels (the failed panel's cause, the star total).
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/core/Scene.h"
#include "platform/core/Screen.h"
#include "platform/store/SaveStore.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "progress/LocalizationText.h"
#include "progress/PlayerTexts.h"
#include "progress/TextTable.h"

namespace {

using platform::GameObject;

// Labels that code fills from the player texts: object path -> text keys it may show.
const std::map<std::string, std::vector<std::string>> kWrittenByCode = {
    {"Canvas/GameOver/Cause",
     {"failed_crash", "failed_time_out", "failed_fuel", "failed_lost_items", "failed_race_lost", "failed_other"}},
};

bool IsWordCharacter(char32_t c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '\'' ||
         (c >= 0xC0 && c <= 0x24F);
}

std::string Utf8(const std::u32string& s) {
  std::string out;
  for (char32_t c : s) {
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c < 0x800) {
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      out += static_cast<char>(0xE0 | (c >> 12));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return out;
}

// What is wrong with the text laid out in the label's rectangle, or empty.
std::string Fault(platform::Text& label, const std::string& text) {
  const platform::Rect rect = platform::RectTransform::GeometryOf(label.gameObject()).rect;
  const platform::Vector2 size{rect.width, rect.height};
  if (size.x <= 0 || size.y <= 0) return {};  // sized by code (floating texts) or not shown
  label.text = text;
  const platform::TextLayout& layout = label.Layout(size);
  for (int i = 0; i + 1 < layout.lineCount(); ++i) {
    const platform::TextLine& line = layout.lines[static_cast<size_t>(i)];
    const platform::TextLine& next = layout.lines[static_cast<size_t>(i) + 1];
    if (line.glyphCount == 0 || next.glyphCount == 0) continue;
    const platform::LaidGlyph& last = layout.glyphs[static_cast<size_t>(line.firstGlyph + line.glyphCount - 1)];
    const platform::LaidGlyph& first = layout.glyphs[static_cast<size_t>(next.firstGlyph)];
    if (first.charIndex == last.charIndex + 1 && IsWordCharacter(last.codepoint) && IsWordCharacter(first.codepoint))
      return "a word broken across lines after \"" + Utf8(std::u32string(1, last.codepoint)) + "\" in " +
             std::to_string(size.x) + " x " + std::to_string(size.y);
  }
  const float slack = 1.0f;
  for (const platform::TextLine& line : layout.lines)
    if (line.width > size.x + slack)
      return "a line " + std::to_string(line.width) + " wide in a rectangle " + std::to_string(size.x) + " wide";
  if (layout.extent.y > size.y + slack)
    return std::to_string(layout.lineCount()) + " line(s), " + std::to_string(layout.extent.y) +
           " high, in a rectangle " + std::to_string(size.y) + " high";
  return {};
}

TEST(LabelFit, EveryLabelOfEverySceneFitsItsRectangleInBothLanguages) {
  platform::SaveStore::Get().OpenMemory();
  platform::Screen::SetSize(1280, 720);
  std::string table;
  ASSERT_TRUE(platform::Resources::ReadText("My/lang", table));
  std::map<std::string, progress::TextTable::Entry> lang;
  for (auto& e : progress::TextTable::Parse(table, "lang.txt")) lang[e.key] = e;

  std::vector<std::string> faults;
  int checked = 0;
  for (const auto& file : std::filesystem::directory_iterator(std::filesystem::path(CONTRAIL_SOURCE_DIR) / "content/scenes")) {
    const std::string scene = file.path().stem().string();
    platform::Engine engine;
    ASSERT_TRUE(engine.scenes().LoadNow(scene)) << scene;
    for (GameObject* g : engine.activeScene().FindAll([](GameObject&) { return true; })) {
      platform::Text* label = g->GetComponent<platform::Text>();
      if (!label) continue;
      const std::string path = g->Path();
      std::vector<std::pair<std::string, std::string>> texts;  // (what, text)
      if (auto* key = g->GetComponent<progress::LocalizationText>(); key && lang.count(key->key)) {
        texts.push_back({key->key + " (zh)", lang[key->key].chinese});
        texts.push_back({key->key + " (en)", lang[key->key].english});
      } else if (!label->text.empty()) {
        texts.push_back({"its text", label->text});
      }
      if (auto it = kWrittenByCode.find(path); it != kWrittenByCode.end()) {
        for (const std::string& k : it->second) {
          const progress::TextPair& pair = progress::PlayerTexts::Get(k);
          texts.push_back({k + " (zh)", std::string(pair.Pick("zh"))});
          texts.push_back({k + " (en)", std::string(pair.Pick("en"))});
        }
      }
      for (auto& [what, text] : texts) {
        ++checked;
        const std::string fault = Fault(*label, text);
        if (!fault.empty()) faults.push_back(scene + ": " + path + ", " + what + " \"" + text + "\": " + fault);
      }
    }
  }
  EXPECT_GT(checked, 100);
  std::string all;
  for (const std::string& f : faults) all += f + "\n";
  EXPECT_TRUE(faults.empty()) << faults.size() << " label(s) do not fit:\n" << all;
}

}  // namespace
