#include "UiTestSupport.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiTree.h"

using namespace platform;
using uitest::UiTest;

namespace {

// A canvas made for 1280x720 with a corner badge, an inset panel with a child pinned to its
// bottom-left corner and a child without a RectTransform, a centred box, a rotated and a
// half-scaled box.
constexpr const char* kLayout = R"({"objects": [
  {"name": "Canvas", "components": [{"type": "Canvas", "referenceResolution": [1280, 720], "matchWidthOrHeight": 0.5}],
   "children": [
    {"name": "Badge", "components": [{"type": "RectTransform", "anchorMin": [1, 1], "anchorMax": [1, 1], "pivot": [1, 1],
                                      "sizeDelta": [200, 100], "anchoredPosition": [-10, -10]}]},
    {"name": "Panel", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-40, -40]}],
     "children": [
      {"name": "Corner", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
                                         "sizeDelta": [100, 50], "anchoredPosition": [10, 10]}]},
      {"name": "Plain"}]},
    {"name": "Centre", "components": [{"type": "RectTransform", "sizeDelta": [400, 200]}]},
    {"name": "Spinner", "rotation": [0, 0, 90], "components": [{"type": "RectTransform", "sizeDelta": [100, 50]}]},
    {"name": "Half", "scale": [0.5, 0.5, 1], "components": [{"type": "RectTransform", "sizeDelta": [200, 100]}]}
  ]}]})";

void ExpectRect(const Rect& expected, const Rect& actual, const char* what) {
  EXPECT_NEAR(actual.x, expected.x, 0.01f) << what;
  EXPECT_NEAR(actual.y, expected.y, 0.01f) << what;
  EXPECT_NEAR(actual.width, expected.width, 0.01f) << what;
  EXPECT_NEAR(actual.height, expected.height, 0.01f) << what;
}

struct ScreenCase {
  int width, height;
  float match;
  float scale;
  Rect badge, panel, corner, centre;
};

class Layout : public UiTest, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(Layout, AnchorsAndPivotsFollowTheCanvasScale) {
  const ScreenCase& c = GetParam();
  Load(kLayout);
  Screen::SetSize(c.width, c.height);
  Get<Canvas>("Canvas").matchWidthOrHeight = c.match;

  EXPECT_NEAR(Get<Canvas>("Canvas").ScaleFactor(), c.scale, 1e-4f);
  ExpectRect(c.badge, RectTransform::GeometryOf(At("Canvas/Badge")).ScreenRect(), "badge");
  ExpectRect(c.panel, RectTransform::GeometryOf(At("Canvas/Panel")).ScreenRect(), "panel");
  ExpectRect(c.corner, RectTransform::GeometryOf(At("Canvas/Panel/Corner")).ScreenRect(), "corner");
  ExpectRect(c.panel, RectTransform::GeometryOf(At("Canvas/Panel/Plain")).ScreenRect(), "no rect transform fills its parent");
  ExpectRect(c.centre, RectTransform::GeometryOf(At("Canvas/Centre")).ScreenRect(), "centre");
}

INSTANTIATE_TEST_SUITE_P(
    Screens, Layout,
    ::testing::Values(
        // Twice the reference: everything doubles.
        ScreenCase{2560, 1440, 0.5f, 2.0f, {2140, 1220, 400, 200}, {40, 40, 2480, 1360}, {60, 60, 200, 100}, {880, 520, 800, 400}},
        // Wider than the reference, blended in log space: the factor is sqrt(1.5).
        ScreenCase{1920, 720, 0.5f, 1.2247449f, {1662.8036f, 585.2781f, 244.9490f, 122.4745f},
                   {24.4949f, 24.4949f, 1871.0102f, 671.0102f}, {36.7423f, 36.7423f, 122.4745f, 61.2372f},
                   {715.0510f, 237.5255f, 489.8979f, 244.9490f}},
        // Matching the width only.
        ScreenCase{1920, 1080, 0.0f, 1.5f, {1605, 915, 300, 150}, {30, 30, 1860, 1020}, {45, 45, 150, 75}, {660, 390, 600, 300}}));

// Fitting inside: the whole reference rectangle is on screen at 4:3 and at 21:9, so the badge in
// the corner and the centred box never meet, and the extra room widens (or heightens) the canvas.
TEST_F(UiTest, AFittingCanvasKeepsTheReferenceOnScreenAtEveryShape) {
  struct Case {
    int width, height;
    float scale;
  } cases[] = {{1280, 720, 1}, {960, 720, 0.75f}, {1680, 720, 1}, {2560, 1440, 2}, {1440, 1080, 1.125f}, {3440, 1440, 2}};
  for (const Case& c : cases) {
    Load(kLayout);
    Screen::SetSize(c.width, c.height);
    Get<Canvas>("Canvas").fitInside = true;
    EXPECT_NEAR(Get<Canvas>("Canvas").ScaleFactor(), c.scale, 1e-4f) << c.width << "x" << c.height;
    const Rect badge = RectTransform::GeometryOf(At("Canvas/Badge")).ScreenRect();
    const Rect centre = RectTransform::GeometryOf(At("Canvas/Centre")).ScreenRect();
    EXPECT_NEAR(badge.x + badge.width, c.width - 10 * c.scale, 0.01f);  // still in its corner
    EXPECT_NEAR(badge.y + badge.height, c.height - 10 * c.scale, 0.01f);
    EXPECT_GT(badge.x, centre.x + centre.width) << c.width << "x" << c.height;  // clear of the centre
  }
}

TEST_F(UiTest, RotationAndScaleApplyAroundThePivot) {
  Load(kLayout);
  Screen::SetSize(2560, 1440);
  // 100 x 50 units at twice the size, turned upright around the screen's centre.
  ExpectRect({1230, 620, 100, 200}, RectTransform::GeometryOf(At("Canvas/Spinner")).ScreenRect(), "spinner");
  ExpectRect({1180, 670, 200, 100}, RectTransform::GeometryOf(At("Canvas/Half")).ScreenRect(), "half");
  // Hit-testing follows the turn: a point the unturned box would cover is outside.
  EXPECT_TRUE(RectTransform::GeometryOf(At("Canvas/Spinner")).ContainsScreenPoint({1280, 800}));
  EXPECT_FALSE(RectTransform::GeometryOf(At("Canvas/Spinner")).ContainsScreenPoint({1360, 720}));
}

// A notch on the left and a bar at the bottom: what is anchored to edges, corners or the centre
// moves into the safe area, also inside full-screen panels, and hit-testing with it; what fills
// the screen still fills it.
TEST_F(UiTest, ControlsKeepInsideTheSafeAreaAndBackgroundsStillFillTheScreen) {
  Load(kLayout);
  Screen::SetSize(2560, 1440);
  Screen::SetSafeInsets({120, 0, 40, 20});
  ExpectRect({2100, 1220, 400, 200}, RectTransform::GeometryOf(At("Canvas/Badge")).ScreenRect(), "badge");
  ExpectRect({920, 530, 800, 400}, RectTransform::GeometryOf(At("Canvas/Centre")).ScreenRect(), "centre");
  ExpectRect({40, 40, 2480, 1360}, RectTransform::GeometryOf(At("Canvas/Panel")).ScreenRect(), "panel");
  ExpectRect({140, 60, 200, 100}, RectTransform::GeometryOf(At("Canvas/Panel/Corner")).ScreenRect(),
             "a full-screen panel's corner control keeps clear of the notch, not of the panel's own margin");
  ExpectRect({40, 40, 2480, 1360}, RectTransform::GeometryOf(At("Canvas/Panel/Plain")).ScreenRect(),
             "and what fills the panel still fills it");
  std::vector<UiNode> nodes;
  UiTree::Collect(nodes);
  bool drawn = false;
  for (const UiNode& n : nodes)
    if (n.object == &At("Canvas/Badge")) {
      ExpectRect({2100, 1220, 400, 200}, n.geometry.ScreenRect(), "drawn and hit where it is laid out");
      drawn = true;
    }
  EXPECT_TRUE(drawn);

  Get<Canvas>("Canvas").keepInSafeArea = false;
  ExpectRect({2140, 1220, 400, 200}, RectTransform::GeometryOf(At("Canvas/Badge")).ScreenRect(), "a canvas may opt out");
  Screen::SetSafeInsets({});
}

}  // namespace
