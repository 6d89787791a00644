// The camera rigs of the gameplay scene: the following camera and the orbit camera.
#include <gtest/gtest.h>

#include "platform/core/AutoFollowCameraRig.h"
#include "platform/core/Engine.h"
#include "platform/core/OrbitCameraRig.h"
#include "platform/core/Scene.h"
#include "platform/input/Input.h"

using namespace platform;

namespace {

// Gives each test an empty scene and frames of 1/60 s. 600 frames are 10 s, which the tests take
// as long enough for the easing to settle.
class CameraRigs : public ::testing::Test {
 protected:
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.RunFrame(1.0f / 60.0f);
  }
  Engine engine;
};

TEST_F(CameraRigs, TheFollowingRigFindsThePlayerAndEasesOntoItsPoseAndHeading) {
  GameObject* craft = engine.activeScene().CreateObject("Craft");
  // The rig is given no target at first. The tag is what lets it find the craft, so it is set
  // before any frame runs.
  craft->SetTag("Player");
  // The craft heads along +x with its nose 20 degrees up. With followTilt off the rig may take
  // over only the heading, so its forward has to be (1, 0, 0).
  craft->transform().SetPositionAndRotation({100, 80, 50}, Quaternion::Euler(-20, 90, 0));
  GameObject* rig = engine.activeScene().CreateObject("Rig");
  auto* follow = rig->AddComponent<AutoFollowCameraRig>();
  follow->followTilt = false;

  // The rig starts at the origin, about 137 units from the craft, and 0.1 s must not be enough to
  // close that distance.
  Frames(6);
  const float early = Vector3::Distance(rig->transform().position(), craft->transform().position());
  EXPECT_GT(early, 10) << "the rig eases, it does not jump";
  Frames(600);
  EXPECT_LT(Vector3::Distance(rig->transform().position(), craft->transform().position()), 0.01f);
  const Vector3 forward = rig->transform().forward();
  EXPECT_NEAR(forward.x, 1, 1e-3) << "heading of the craft";
  EXPECT_NEAR(forward.y, 0, 1e-3) << "without the craft's climb";

  follow->followTilt = true;
  Frames(600);
  EXPECT_NEAR(Vector3::Angle(rig->transform().forward(), craft->transform().forward()), 0, 0.5f);

  GameObject* other = engine.activeScene().CreateObject("Parachutist");
  other->transform().SetPosition({0, 500, 0});
  // The new target has no tag and the tagged craft is still in the scene, so an explicit target
  // must win over the one found by tag.
  follow->SetTarget(&other->transform());
  Frames(600);
  EXPECT_LT(Vector3::Distance(rig->transform().position(), {0, 500, 0}), 0.01f);
}

TEST_F(CameraRigs, TheOrbitCameraCirclesItsTargetWhenDraggedAndKeepsItsRange) {
  GameObject* craft = engine.activeScene().CreateObject("Craft");
  craft->transform().SetPosition({0, 10, 0});
  GameObject* cam = engine.activeScene().CreateObject("Orbit");
  auto* orbit = cam->AddComponent<OrbitCameraRig>();
  orbit->target = &craft->transform();
  orbit->distance = 10;
  Frames(1);
  EXPECT_LT(Vector3::Distance(cam->transform().position(), {0, 10, -10}), 1e-3) << "behind the target at distance";

  // Drag right by 250 pixels on a 720-pixel-high screen: 250 * 120 * 0.002 = 60 degrees around.
  Input::FeedMouseMove({100, 300});
  // The button goes down at the old pointer position and gets a frame before the move, so the drag
  // has a starting point and the whole 250 pixels count.
  Input::FeedMouseButton(0, true);
  Frames(1);
  Input::FeedMouseMove({350, 300});
  Frames(1);
  Input::FeedMouseButton(0, false);
  Frames(1);
  EXPECT_NEAR(orbit->angles().x, 60, 1e-3);
  EXPECT_NEAR(Vector3::Distance(cam->transform().position(), craft->transform().position()), 10, 1e-3);
  EXPECT_NEAR(Vector3::Angle(cam->transform().forward(), craft->transform().position() - cam->transform().position()), 0,
              0.1f)
      << "it keeps looking at the target";

  // A vertical drag far past the limit stops at the highest elevation.
  Input::FeedTouch(0, TouchPhase::Began, {300, 600});
  Frames(1);
  Input::FeedTouch(0, TouchPhase::Moved, {300, -5000});
  Frames(1);
  // Compared with the rig's own limit, so the check does not depend on the default value of
  // yMaxLimit.
  EXPECT_FLOAT_EQ(orbit->angles().y, orbit->yMaxLimit);

  // The parachute jump's hand-over: new target, range 150..200.
  GameObject* jumper = engine.activeScene().CreateObject("Parachutist");
  jumper->transform().SetPosition({500, 700, 0});
  orbit->SetTarget(&jumper->transform());
  // The current distance of 10 is below the new range, so the next frame must raise it to the
  // minimum of 150.
  orbit->SetDistanceRange(150, 200);
  orbit->xSpeed = 40;
  orbit->ySpeed = 50;
  Frames(1);
  EXPECT_FLOAT_EQ(orbit->distance, 150);
  EXPECT_NEAR(Vector3::Distance(cam->transform().position(), jumper->transform().position()), 150, 1e-2);
  // Scrolling down moves the camera away. This amount is meant to go far beyond the range, so the
  // distance must stop at 200.
  Input::FeedScroll({0, -100});
  Frames(1);
  EXPECT_FLOAT_EQ(orbit->distance, 200);
}

}  // namespace
