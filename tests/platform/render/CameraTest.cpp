/*
 * Checks how cameras map between world and pixels, which camera counts as the main one, the order
 * cameras are listed in, and how rendering behaves with no GL context. Each test makes its cameras
 * through the fixture, on a screen of fixed size, and asks them directly; only the last test runs
 * a frame.
 */
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"

namespace {

using platform::Camera;
using platform::GameObject;
using platform::Vector3;

class CameraTest : public ::testing::Test {
 protected:
  // The screen size is static and not part of the engine, so it is set anew before each test; the
  // pixel values below depend on it.
  void SetUp() override { platform::Screen::SetSize(1280, 720); }
  Camera* MakeCamera(const char* name, Vector3 position, Vector3 euler, const char* tag = "MainCamera") {
    GameObject* g = engine_.activeScene().CreateObject(name);
    g->SetTag(tag);
    g->transform().SetPosition(position);
    g->transform().SetEulerAngles(euler);
    return g->AddComponent<Camera>();
  }
  platform::Engine engine_;
};

TEST_F(CameraTest, WorldToScreenPointPlacesPointsInPixelsWithTheirDistance) {
  // The point ahead is 30 - 10 = 20 m away on the view axis, so it lands in the middle of the
  // screen, at 640 by 360.
  Camera* cam = MakeCamera("Cam", {10, 5, 0}, {0, 90, 0});  // looking along +x
  const Vector3 ahead = cam->WorldToScreenPoint({30, 5, 0});
  EXPECT_NEAR(ahead.x, 640, 1e-3);
  EXPECT_NEAR(ahead.y, 360, 1e-3);
  EXPECT_NEAR(ahead.z, 20, 1e-4);
  // Up is up on the screen and the camera's right (world -z here) is right.
  EXPECT_GT(cam->WorldToScreenPoint({30, 8, 0}).y, 360);
  EXPECT_GT(cam->WorldToScreenPoint({30, 5, -3}).x, 640);
  // A point on the top edge of the 60-degree view.
  const float edge = 20 * std::tan(30 * platform::Mathf::Deg2Rad);
  // Half of the vertical view is 30 degrees, so the edge lies 20 * tan(30), about 11.55 m, above
  // the axis. Screen y counts upwards, which puts the top at 720 and not at 0.
  EXPECT_NEAR(cam->WorldToScreenPoint({30, 5 + edge, 0}).y, 720, 0.01);
  // Behind the camera: negative distance, which floating texts use to hide.
  EXPECT_LT(cam->WorldToScreenPoint({0, 5, 0}).z, 0);
}

TEST_F(CameraTest, ViewportRectangleMovesScreenPointsAndIsClippedToTheScreen) {
  Camera* cam = MakeCamera("Cam", {0, 0, 0}, {0, 0, 0});
  // The rectangle would reach 1.19 and 1.4 of the screen, so it is cut at the right and top edges.
  // What remains starts at 243.2 by 288 and measures 1036.8 by 432 pixels.
  cam->SetRect({0.19f, 0.4f, 1, 1});
  const platform::Rect r = cam->pixelRect();
  EXPECT_NEAR(r.x, 0.19f * 1280, 1e-3);
  EXPECT_NEAR(r.y, 0.4f * 720, 1e-3);
  EXPECT_NEAR(r.xMax(), 1280, 1e-3);
  EXPECT_NEAR(r.yMax(), 720, 1e-3);
  const Vector3 centre = cam->WorldToScreenPoint({0, 0, 10});
  EXPECT_NEAR(centre.x, r.x + r.width / 2, 1e-2);
  EXPECT_NEAR(centre.y, r.y + r.height / 2, 1e-2);
  // The aspect follows the clipped rectangle, here 2.4 and not the screen's 1.78; otherwise the
  // picture would be stretched.
  EXPECT_NEAR(cam->aspect(), r.width / r.height, 1e-5);
}

TEST_F(CameraTest, ScreenPointsAndRaysRoundTrip) {
  Camera* cam = MakeCamera("Cam", {3, 20, -40}, {25, -15, 0});
  cam->fieldOfView = 45;
  const Vector3 world{-4, 2, 15};
  const Vector3 screen = cam->WorldToScreenPoint(world);
  const platform::Ray ray = cam->ScreenPointToRay(screen);
  const Vector3 toPoint = world - ray.origin;
  // The vector to the point starts at the ray's own origin, so the check holds wherever along the
  // line of sight the ray begins.
  EXPECT_NEAR(Vector3::Angle(ray.direction, toPoint), 0, 0.01);
  // The z of the screen point carries the distance, without which a pixel would only give a
  // direction.
  const Vector3 back = cam->ScreenToWorldPoint(screen);
  EXPECT_NEAR(Vector3::Distance(back, world), 0, 1e-3);
}

TEST_F(CameraTest, MainIsTheFirstEnabledCameraTaggedMainCamera) {
  EXPECT_EQ(Camera::main(), nullptr);
  MakeCamera("Minimap", {}, {}, "Untagged");
  Camera* first = MakeCamera("Chase", {}, {});
  Camera* second = MakeCamera("Cockpit", {}, {});
  // The minimap camera was made earlier but has another tag, so it is passed over.
  EXPECT_EQ(Camera::main(), first);
  first->SetEnabled(false);
  EXPECT_EQ(Camera::main(), second);
  // Switching off the whole object must count too, although its camera component is still enabled.
  second->gameObject().SetActive(false);
  EXPECT_EQ(Camera::main(), nullptr);
  first->SetEnabled(true);
  EXPECT_EQ(Camera::main(), first);
}

TEST_F(CameraTest, CamerasDrawInOrderOfDepth) {
  Camera* a = MakeCamera("A", {}, {});
  Camera* b = MakeCamera("B", {}, {});
  Camera* c = MakeCamera("C", {}, {});
  a->depth = 2;
  b->depth = -1;
  c->depth = 2;
  // A and C share depth 2 and keep the order in which they were made, so the sort must be stable.
  EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{b, a, c}));
}

TEST_F(CameraTest, WithoutAGlContextTheRenderSystemDrawsNothing) {
  platform::RenderSystem& render = engine_.GetOrCreateModule<platform::RenderSystem>();
  MakeCamera("Cam", {}, {});
  engine_.RunFrame(1.0f / 60.0f);
  EXPECT_FALSE(render.ready());
  EXPECT_EQ(render.lastFrameStats().drawCalls, 0);
  std::string error;
  // A failed screenshot is reported through the return value and a message, so the caller can tell
  // the user why.
  EXPECT_FALSE(render.SaveScreenshot(::testing::TempDir() + "none.png", error));
  EXPECT_FALSE(error.empty());
}

}  // namespace
