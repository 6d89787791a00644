/*
 * Checks colour parsing, interpolation and packing into RGBA bytes. FromHex falls back to white
 * and reports failure through a flag, whereas Parse returns the result and leaves its output alone
 * on failure.
 */
#include "platform/core/Color.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(ColorTest, FromHex) {
  struct Case {
    const char* text;
    bool ok;
    Color expected;
  };
  const Case cases[] = {
      {"#FF8000", true, Color::FromBytes(255, 128, 0)},
      {"#00000080", true, Color::FromBytes(0, 0, 0, 128)},
      {"ff0000", true, Color::red()},
      {"#aBcDeF", true, Color::FromBytes(0xAB, 0xCD, 0xEF)},
      {"#GG0000", false, Color::white()},
      {"#FFF", false, Color::white()},
      {"", false, Color::white()},
  };
  for (const Case& c : cases) {
    // Starts as the opposite of the expected value, so the check passes only if FromHex really
    // writes the flag.
    bool ok = !c.ok;
    EXPECT_EQ(Color::FromHex(c.text, &ok), c.expected) << c.text;
    EXPECT_EQ(ok, c.ok) << c.text;
  }
}

TEST(ColorTest, ParsesRichTextValues) {
  struct Case {
    const char* text;
    Color expected;
  };
  // Names match in any letter case and may be wrapped in double quotes.
  const Case cases[] = {{"yellow", Color::FromBytes(255, 255, 0)},  {"green", Color::FromBytes(0, 128, 0)},
                        {"Grey", Color::FromBytes(128, 128, 128)},  {"gray", Color::FromBytes(128, 128, 128)},
                        {"orange", Color::FromBytes(255, 165, 0)},  {"\"red\"", Color::red()},
                        {"#ff000080", Color::FromBytes(255, 0, 0, 128)}};
  for (const Case& c : cases) {
    Color out = Color::clear();
    EXPECT_TRUE(Color::Parse(c.text, out)) << c.text;
    EXPECT_EQ(out, c.expected) << c.text;
  }
  for (const char* bad : {"pink", "", "#12", "red "}) {
    // Blue acts as a marker that would show a failed parse writing to its output.
    Color out = Color::blue();
    EXPECT_FALSE(Color::Parse(bad, out)) << bad;
    EXPECT_EQ(out, Color::blue()) << bad;
  }
}

TEST(ColorTest, LerpClampsAndBytesRound) {
  EXPECT_EQ(Color::Lerp(Color::black(), Color::white(), 2), Color::white());
  EXPECT_EQ(Color::Lerp(Color::black(), Color::white(), 0.5f), (Color{0.5f, 0.5f, 0.5f, 1}));
  EXPECT_EQ(Color::LerpUnclamped(Color::clear(), Color::white(), 2).a, 2.0f);
  // Red takes the highest byte and alpha the lowest: 128 is 0x80 and 64 is 0x40.
  EXPECT_EQ(Color::FromBytes(255, 128, 0, 64).ToRgba8(), 0xFF800040u);
  // Channels are clamped to 0..1 first, so 255 becomes FF and -1 becomes 00. Then 0.5 * 255 =
  // 127.5 rounds up to 0x80.
  EXPECT_EQ((Color{255, -1, 0.5f, 1}).ToRgba8(), 0xFF0080FFu);
}

}  // namespace
}  // namespace platform
