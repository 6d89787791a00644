/*
 * Builds the UI mesh for small JSON scenes and checks image geometry by numbers: total triangle
 * area, bounding rectangle and vertex count. The first three tests load a scene through the
 * fixture, may change fields on the live component, then call UiRenderer::BuildMesh on a mesh of
 * their own and measure it. The last test loads broken content and reads the captured log instead.
 */
#include <cmath>

#include "UiTestSupport.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiRenderer.h"

using namespace platform;
using uitest::UiTest;

namespace {

// A 200 x 100 image centred on a 1280x720 screen at scale 1: x 540..740, y 310..410.
constexpr const char* kGauge = R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
  {"name": "Gauge", "components": [{"type": "RectTransform", "sizeDelta": [200, 100]},
    {"type": "Image", "sprite": "generated:circle", "imageType": "Filled", "fillMethod": "Radial360"}]}]}]})";

// Takes half the absolute cross product of each index triple, so winding does not matter, but
// overlapping triangles count twice. That is how the area checks notice overlap. An empty mesh
// gives 0.
float Area(const UiMesh& mesh) {
  float area = 0;
  const auto& v = mesh.vertices();
  const auto& idx = mesh.indices();
  for (size_t i = 0; i + 2 < idx.size(); i += 3) {
    const UiVertex &a = v[idx[i]], &b = v[idx[i + 1]], &c = v[idx[i + 2]];
    area += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
  }
  return area;
}

// Starts from inverted extremes, so a mesh without vertices gives a negative size. Callers must
// know that something was drawn before they compare the result.
Rect Bounds(const UiMesh& mesh) {
  float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
  for (const UiVertex& v : mesh.vertices()) {
    x0 = std::min(x0, v.x);
    y0 = std::min(y0, v.y);
    x1 = std::max(x1, v.x);
    y1 = std::max(y1, v.y);
  }
  return Rect::MinMaxRect(x0, y0, x1, y1);
}

struct FillCase {
  Image::FillMethod method;
  // The meaning depends on the method: for Horizontal 0 is the left edge and 1 the right, for
  // Vertical 1 is the top, for Radial360 0 is the bottom and 2 the top.
  int origin;
  bool clockwise;
  float amount;
  float areaShare;
  Rect bounds;
};

class Fill : public UiTest, public ::testing::WithParamInterface<FillCase> {};

TEST_P(Fill, ShowsTheFilledShareFromItsOrigin) {
  const FillCase& c = GetParam();
  Load(kGauge);
  Image& gauge = Get<Image>("Canvas/Gauge");
  gauge.fillMethod = c.method;
  gauge.fillOrigin = c.origin;
  gauge.fillClockwise = c.clockwise;
  gauge.fillAmount = c.amount;
  UiMesh mesh;
  UiRenderer::BuildMesh(mesh);
  EXPECT_NEAR(Area(mesh), c.areaShare * 200 * 100, 0.5f);
  // With nothing filled there are no useful bounds to compare, so the empty case checks the area
  // alone.
  if (c.areaShare > 0) {
    const Rect b = Bounds(mesh);
    EXPECT_NEAR(b.x, c.bounds.x, 0.01f);
    EXPECT_NEAR(b.y, c.bounds.y, 0.01f);
    EXPECT_NEAR(b.width, c.bounds.width, 0.01f);
    EXPECT_NEAR(b.height, c.bounds.height, 0.01f);
  }
}

using M = Image::FillMethod;
// From the right, 0.3 of 200 is 60 pixels, so the fill starts at 740 - 60 = 680. A radial quarter
// has an area of 5000, exactly its 100 x 50 bounds, so it must fill that box.
INSTANTIATE_TEST_SUITE_P(
    Fills, Fill,
    ::testing::Values(
        FillCase{M::Horizontal, 0, true, 0.3f, 0.3f, {540, 310, 60, 100}},
        FillCase{M::Horizontal, 1, true, 0.3f, 0.3f, {680, 310, 60, 100}},
        FillCase{M::Vertical, 1, true, 0.5f, 0.5f, {540, 360, 200, 50}},
        FillCase{M::Horizontal, 0, true, 0.0f, 0.0f, {}},
        FillCase{M::Horizontal, 0, true, 1.7f, 1.0f, {540, 310, 200, 100}},  // clamped
        // From the bottom, clockwise: the bottom-left quarter, then the left half.
        FillCase{M::Radial360, 0, true, 0.25f, 0.25f, {540, 310, 100, 50}},
        FillCase{M::Radial360, 0, true, 0.5f, 0.5f, {540, 310, 100, 100}},
        // From the top, anticlockwise: the top-left quarter.
        FillCase{M::Radial360, 2, false, 0.25f, 0.25f, {540, 360, 100, 50}},
        FillCase{M::Radial360, 3, true, 1.0f, 1.0f, {540, 310, 200, 100}}));

TEST_F(UiTest, SlicedImagesKeepTheirCornersAtAnySize) {
  Load(R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
    {"name": "Wide", "components": [{"type": "RectTransform", "sizeDelta": [300, 60]},
      {"type": "Image", "sprite": "generated:rounded", "imageType": "Sliced"}]}]}]})");
  UiMesh mesh;
  UiRenderer::BuildMesh(mesh);
  // The rounded sprite keeps 16-pixel borders: the first quad is the bottom-left corner.
  ASSERT_EQ(mesh.vertices().size(), 9u * 4u);
  const auto& v = mesh.vertices();
  // Vertices 0 and 2 are opposite corners of the quad, so their differences are its width and
  // height.
  EXPECT_FLOAT_EQ(v[2].x - v[0].x, 16);
  EXPECT_FLOAT_EQ(v[2].y - v[0].y, 16);

  // Smaller than its borders, the corners shrink together and nothing overlaps.
  Get<RectTransform>("Canvas/Wide").sizeDelta = {20, 60};
  // The mesh is reused: the area below only comes out if the build replaces the earlier 300 x 60
  // geometry.
  UiRenderer::BuildMesh(mesh);
  // Two borders of 16 need 32 pixels but only 20 are there, so each shrinks to 16 * 20 / 32 = 10.
  EXPECT_FLOAT_EQ(mesh.vertices()[2].x - mesh.vertices()[0].x, 10);
  EXPECT_NEAR(Area(mesh), 20 * 60, 0.01f);
}

TEST_F(UiTest, ASlicedFrameWithoutItsCentreLeavesTheMiddleOpen) {
  // A highlight round a 196 x 44 button: borders of 16 sprite pixels at 4 per unit are 4 units.
  Load(R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
    {"name": "Frame", "components": [{"type": "RectTransform", "sizeDelta": [196, 44]},
      {"type": "Image", "sprite": "generated:rounded", "imageType": "Sliced", "fillCenter": false,
       "pixelsPerUnitMultiplier": 4}]}]}]})");
  UiMesh mesh;
  UiRenderer::BuildMesh(mesh);
  EXPECT_EQ(mesh.vertices().size(), 8u * 4u);
  // 8624 for the whole frame less 188 x 36 = 6768 for the hole leaves 1856.
  EXPECT_NEAR(Area(mesh), 196 * 44 - (196 - 8) * (44 - 8), 0.01f);
}

TEST_F(UiTest, AnUnknownSpriteIsReportedWithItsObjectAndField) {
  LogCapture log;
  // Loads directly, since the fixture's Load would fail the test on the very messages wanted here.
  engine.scenes().LoadNowFromText(R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
    {"name": "Badge", "components": [{"type": "Image", "sprite": "no_such_badge"}]},
    {"name": "Shape", "components": [{"type": "Image", "sprite": "generated:hexagon"}]}]}]})",
                                  "badges.json");
  EXPECT_TRUE(log.Contains("badges.json")) << log.Text();
  EXPECT_TRUE(log.Contains("Canvas/Badge")) << log.Text();
  EXPECT_TRUE(log.Contains("sprite")) << log.Text();
  EXPECT_TRUE(log.Contains("no_such_badge")) << log.Text();
  EXPECT_TRUE(log.Contains("generated:hexagon")) << log.Text();
  // The images still exist and draw flat.
  EXPECT_EQ(Get<Image>("Canvas/Badge").sprite, nullptr);
}

}  // namespace
