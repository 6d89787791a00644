/*
 * Checks text from line breaking down to drawn quads. The layout tests run strings through
 * TextLayout::Build with fixed metrics, so that positions can be worked out by hand and no
 * installed font matters. Font choice is tested against a fake lookup and then against a temporary
 * folder of dummy files. The Font test needs real fonts on the machine, and the last test draws a
 * label in a scene through the shared atlas.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "UiTestSupport.h"
#include "platform/ui/Font.h"
#include "platform/ui/FontLocator.h"
#include "platform/ui/SystemFontLookup.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextLayout.h"
#include "platform/ui/TextureAtlas.h"
#include "platform/ui/UiRenderer.h"
#include "platform/ui/Utf8.h"

using namespace platform;

namespace {

// Every character half an em wide, CJK a full em; lines 1.2 em apart.
class FixedMetrics : public FontMetrics {
 public:
  // In ems, to be multiplied by the font size: at size 10 a narrow character advances 5 units and
  // a CJK one 10.
  float Advance(char32_t c) const override { return Font::IsWide(c) ? 1.0f : 0.5f; }
  float ascender() const override { return 0.8f; }
  // Negative because it lies below the baseline. Ascender and descender together span 1 em, which
  // leaves 0.2 em of each line's height as a gap.
  float descender() const override { return -0.2f; }
  float lineHeight() const override { return 1.2f; }
};

// Rebuilds each line's text from its glyph range, so a test can compare plain strings. A line
// without glyphs becomes an empty string, which the case with two line breaks in a row relies on.
std::vector<std::string> Lines(const TextLayout& layout) {
  std::vector<std::string> out;
  for (const TextLine& line : layout.lines) {
    std::string s;
    for (int g = line.firstGlyph; g < line.firstGlyph + line.glyphCount; ++g) Utf8::Append(s, layout.glyphs[g].codepoint);
    out.push_back(s);
  }
  return out;
}

struct WrapCase {
  const char* text;
  float width;  // in characters of half an em at size 10 (5 units each); 0: no wrapping
  std::vector<std::string> lines;
};

class Wrapping : public ::testing::TestWithParam<WrapCase> {};

TEST_P(Wrapping, BreaksLinesWhereAReaderExpects) {
  const WrapCase& c = GetParam();
  TextStyle style;
  style.fontSize = 10;
  // A width of 0 switches wrapping off; the rectangle is then 0 wide too, and that must not break
  // any line.
  style.wrap = c.width > 0;
  EXPECT_EQ(Lines(TextLayout::Build(c.text, style, {c.width * 5, 100}, FixedMetrics())), c.lines) << c.text;
}

// At width 7 the first line has 35 units, yet "aaa bbb " takes 40: the trailing space may hang
// over the edge without forcing a break. In the comma case 30 units hold "中文中", but the comma
// would then start the next line, so the third character moves down with it.
INSTANTIATE_TEST_SUITE_P(
    Texts, Wrapping,
    ::testing::Values(
        WrapCase{"Check Point \n 50 $", 0, {"Check Point ", " 50 $"}},
        WrapCase{"aaa bbb ccc", 7, {"aaa bbb ", "ccc"}},
        WrapCase{"abcdefghij", 4, {"abcd", "efgh", "ij"}},             // a word longer than the line
        WrapCase{"中文中文中文", 4, {"中文", "中文", "中文"}},             // between any two CJK characters
        WrapCase{"中文中，中文", 6, {"中文", "中，中", "文"}},             // never a comma at a line start
        WrapCase{"<foo>bar", 0, {"<foo>bar"}},                       // unknown tags stay as written
        WrapCase{"<color=red>x</color>\n\ny", 0, {"x", "", "y"}}));

TEST(TextLayout, ColourTagsMakeColouredRunsAndNest) {
  TextStyle style;
  style.color = Color::white();
  const TextLayout layout = TextLayout::Build(
      "height <color=#ff0000>700ft+</color> now\n<color=yellow>a<color=\"#00FF00\">b</color>c</color>", style, {0, 0},
      FixedMetrics());
  ASSERT_EQ(layout.lineCount(), 2);
  const std::vector<TextRun> runs = layout.Runs();
  // Must stop the test on a mismatch, because the loop below uses the run index to read the six
  // expected entries.
  ASSERT_EQ(runs.size(), 6u);
  // The "c" is yellow again, not white: closing the inner tag returns to the enclosing colour, so
  // the colours form a stack. Names, hex values and quoted values are all mixed in here.
  const std::vector<std::pair<std::string, Color>> expected = {
      {"height ", Color::white()}, {"700ft+", Color::red()}, {" now", Color::white()},
      {"a", Color::FromBytes(255, 255, 0)}, {"b", Color::green()}, {"c", Color::FromBytes(255, 255, 0)}};
  for (size_t i = 0; i < runs.size(); ++i) {
    EXPECT_EQ(runs[i].text, expected[i].first);
    EXPECT_EQ(runs[i].color, expected[i].second) << runs[i].text;
    EXPECT_EQ(runs[i].line, i < 3 ? 0 : 1);
  }

  // With rich text off the tags are text.
  style.richText = false;
  EXPECT_EQ(TextLayout::Build("<color=red>x</color>", style, {0, 0}, FixedMetrics()).Runs().at(0).text, "<color=red>x</color>");
}

TEST(TextLayout, AlignmentAndBestFitPlaceTheBlockInItsRectangle) {
  TextStyle style;
  style.fontSize = 10;
  style.alignment = TextAnchor::MiddleCenter;
  // "ab" is 10 units wide, one line 12 high, in a 100 x 60 box.
  TextLayout centred = TextLayout::Build("ab", style, {100, 60}, FixedMetrics());
  // (100 - 10) / 2 = 45.
  EXPECT_FLOAT_EQ(centred.glyphs.at(0).x, 45);
  // With y upwards the centred line's top is at (60 + 12) / 2 = 36, and the baseline lies one
  // ascender, 0.8 * 10 = 8, below it.
  EXPECT_FLOAT_EQ(centred.lines.at(0).baseline, 36 - 8);

  style.alignment = TextAnchor::LowerRight;
  TextLayout corner = TextLayout::Build("ab", style, {100, 60}, FixedMetrics());
  EXPECT_FLOAT_EQ(corner.glyphs.at(0).x, 90);
  // The line rests on the bottom edge, so its top is at 12 and its baseline at 4.
  EXPECT_FLOAT_EQ(corner.lines.at(0).baseline, 12 - 8);

  // Best fit: the largest whole size in 10..40 at which two lines fit 60 units (25 * 1.2 * 2 = 60).
  style.bestFit = true;
  // Height decides here: at 26 the two lines would need 62.4 units, while the width is far from
  // used up. The chosen size is read from the layout; the style's own fontSize of 10 gives way to
  // it.
  style.minSize = 10;
  style.maxSize = 40;
  EXPECT_FLOAT_EQ(TextLayout::Build("ab\ncd", style, {100, 60}, FixedMetrics()).fontSize, 25);
}

TEST(Font, LatinAndChineseGlyphsComeFromTheSystemFont) {
  Font& font = Font::Default();
  // Everything below needs a face, so a machine without fonts stops here with the package to
  // install.
  ASSERT_TRUE(font.hasFaces()) << "install the Debian package " << FontLocator::kDebianPackage;
  for (char32_t c : {U'A', U'中', U'航'}) {
    EXPECT_TRUE(font.HasGlyph(c)) << static_cast<unsigned>(c);
    const Font::Glyph* g = font.Raster(c, 24, false, false);
    ASSERT_NE(g, nullptr);
    // A size above 4 in both directions rules out an empty or nearly empty glyph.
    EXPECT_GT(g->region.width, 4);
    EXPECT_GT(g->region.height, 4);
  }
  EXPECT_GT(font.Advance(U'中'), font.Advance(U'i')) << "a CJK character is wider than a narrow Latin one";
}

// Answers with whatever the test put into the fields and ignores the name or language asked for.
// An unset field means that this kind of search found nothing.
class FakeLookup : public FontLookup {
 public:
  std::optional<FontFile> family, language, any;
  std::optional<FontFile> ByFamily(std::string_view) override { return family; }
  std::optional<FontFile> ByLanguage(std::string_view) override { return language; }
  std::optional<FontFile> Any() override { return any; }
};

// The three blocks share one lookup and change it step by step: a Latin font only, nothing at all,
// then a Chinese and a Latin font. Each has its own LogCapture, so a message from an earlier block
// cannot satisfy a later check.
TEST(FontLocator, SaysWhichPackageToInstallWhenNoChineseFontExists) {
  FakeLookup lookup;
  lookup.any = FontFile{"/fonts/latin.ttf", 0};
  {
    LogCapture log;
    const FontChoice choice = FontLocator::Locate(lookup);
    EXPECT_FALSE(choice.coversChinese);
    ASSERT_EQ(choice.files.size(), 1u);
    EXPECT_EQ(choice.files[0].path, "/fonts/latin.ttf");
    EXPECT_TRUE(log.Contains("fonts-wqy-microhei")) << log.Text();
    EXPECT_TRUE(log.Contains("Chinese")) << log.Text();
  }
  {
    lookup.any.reset();
    LogCapture log;
    EXPECT_TRUE(FontLocator::Locate(lookup).files.empty());
    EXPECT_TRUE(log.Contains("no font was found at all")) << log.Text();
    EXPECT_TRUE(log.Contains("fonts-wqy-microhei"));
  }
  {
    lookup.language = FontFile{"/fonts/cjk.ttc", 1};
    lookup.any = FontFile{"/fonts/latin.ttf", 0};
    LogCapture log;
    const FontChoice choice = FontLocator::Locate(lookup);
    EXPECT_TRUE(choice.coversChinese);
    ASSERT_EQ(choice.files.size(), 2u);
    // The Chinese font comes before the general one, and its face index within the collection is
    // passed on unchanged.
    EXPECT_EQ(choice.files[0].path, "/fonts/cjk.ttc");
    EXPECT_EQ(choice.files[0].index, 1);
    EXPECT_FALSE(log.Contains("fonts-wqy-microhei"));
  }
}

// The phone has no fontconfig: the fonts are found in /system/fonts by name, the best of what the
// device has first.
TEST(SystemFontLookup, PicksTheSimplifiedChineseFaceAndALatinFontOfWhatTheDeviceHas) {
  // The process id keeps test runs at the same time out of each other's folder.
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("contrail-fonts-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  // The content is no real font, so these files can only be found by name. The stream is a
  // temporary and closes at the end of the statement, before the next lookup.
  auto put = [&](const char* name) { std::ofstream(folder / name) << "font"; };
  // Made once, while the folder is still empty; the later finds show that it looks at the folder
  // again instead of keeping its first result.
  SystemFontLookup lookup(folder.string());
  EXPECT_FALSE(lookup.ByLanguage("zh-cn")) << "an empty folder has nothing";

  put("DroidSansFallback.ttf");
  put("DroidSans.ttf");
  EXPECT_EQ(lookup.ByLanguage("zh-cn")->path, (folder / "DroidSansFallback.ttf").string()) << "an old phone";
  // The newer pair is added beside the old one, so what follows tests preference, not mere
  // presence.
  put("NotoSansCJK-Regular.ttc");
  put("Roboto-Regular.ttf");
  std::filesystem::create_directories(folder / "NotoSansSC-Regular.otf");  // a folder is no font
  const std::optional<FontFile> chinese = lookup.ByLanguage("zh-cn");
  ASSERT_TRUE(chinese);
  EXPECT_EQ(chinese->path, (folder / "NotoSansCJK-Regular.ttc").string());
  EXPECT_EQ(chinese->index, 2) << "the collection's simplified-Chinese face";

  LogCapture log;
  const FontChoice choice = FontLocator::Locate(lookup);
  EXPECT_TRUE(choice.coversChinese);
  ASSERT_EQ(choice.files.size(), 2u);
  EXPECT_EQ(choice.files[1].path, (folder / "Roboto-Regular.ttf").string());
  std::filesystem::remove_all(folder);
}

class TextDrawing : public uitest::UiTest {};

TEST_F(TextDrawing, ALabelDrawsOneQuadPerVisibleGlyphFromTheSharedAtlas) {
  Load(R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
    {"name": "Title", "components": [{"type": "RectTransform", "sizeDelta": [600, 100]},
      {"type": "Image", "sprite": "generated:rounded", "imageType": "Sliced"},
      {"type": "Text", "text": "Contrail 航迹云\n<color=yellow>Go</color>", "fontSize": 32}]}]}]})");
  UiMesh mesh;
  // The 13 glyphs are 8 in "Contrail", 3 Chinese characters and 2 in "Go". Each quad takes 6
  // indices, 132 in all.
  UiRenderer::BuildMesh(mesh);
  // 9 quads of the sliced panel, then 13 glyphs (the spaces and the line break draw nothing).
  EXPECT_EQ(mesh.indices().size(), (9u + 13u) * 6u);
  ASSERT_EQ(mesh.batches().size(), 1u) << "panel and glyphs share one atlas page and one draw call";
  EXPECT_EQ(mesh.batches()[0].texture, TextureAtlas::Shared().pages().front().get());
  EXPECT_EQ(At("Canvas/Title").GetComponent<Text>()->layout().lineCount(), 2);
}

}  // namespace
