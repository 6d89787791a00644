#include <gtest/gtest.h>

#include "flight/CameraClearance.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"

using namespace platform;

namespace {

// The craft at (0, 100, 0) with a tail collider reaching back towards the chase camera, which its
// rig holds 21 m behind and 5.5 m above; the ground's top at y = 90, a wall across the line of
// sight 10 m behind the craft, and a rock (trigger-free) for the orbit camera.
constexpr const char* kScene = R"({"objects": [
  {"name": "Player", "position": [0, 100, 0], "components": [{"type": "BoxCollider", "size": [9, 1.5, 8.5]}],
   "children": [{"name": "Tail", "position": [0, 0.5, -6], "components": [{"type": "BoxCollider", "size": [1, 1, 4]}]}]},
  {"name": "Rig", "position": [0, 100, 0], "children": [
    {"name": "Camera", "position": [0, 5.5, -21], "components": [{"type": "CameraClearance", "target": "Player"}]}]},
  {"name": "Ground", "position": [0, 80, 0], "components": [{"type": "BoxCollider", "size": [2000, 20, 2000]}]},
  {"name": "Wall", "position": [0, 100, -10], "components": [{"type": "BoxCollider", "size": [40, 40, 1]}]},
  {"name": "Ring", "position": [0, 103, -4], "components": [{"type": "BoxCollider", "size": [20, 20, 1], "isTrigger": true}]}
]})";

class CameraClearanceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(engine.scenes().LoadNowFromText(kScene, "clearance.json"));
    engine.RunFrame(1.0f / 60);
  }
  GameObject& At(const char* path) { return *engine.activeScene().FindPath(path); }
  Vector3 Camera() { return At("Rig/Camera").transform().position(); }
  Engine engine;
};

TEST_F(CameraClearanceTest, PulledInBeforeWhatHidesTheCraftAndBackOutOnceTheWayIsClear) {
  const Vector3 pulled = Camera();
  EXPECT_GT(pulled.z, -10.0f + 0.5f) << "in front of the wall, not in it (the ring and the tail do not count)";
  EXPECT_LT(pulled.z, -4.0f);
  EXPECT_GT(pulled.y, 100.0f);

  At("Wall").SetActive(false);
  engine.RunFrame(1.0f / 60);
  EXPECT_NEAR(Camera().z, -21.0f, 1e-3f);
  EXPECT_NEAR(Camera().y, 105.5f, 1e-3f);
}

TEST_F(CameraClearanceTest, NeverBelowTheGroundAndFollowsARigThatMovesIt) {
  At("Wall").SetActive(false);
  // The rig sinks the craft's view into the ground: the camera stops where the ground meets the
  // line of sight, and stands 2 m above it.
  At("Rig").transform().SetPosition({0, 80, 0});
  engine.RunFrame(1.0f / 60);
  EXPECT_NEAR(Camera().y, 92.0f, 1e-3f);
  EXPECT_GT(Camera().z, -21.0f);
  EXPECT_LT(Camera().z, -5.0f);

  // A rig that places the camera itself (the orbit camera) is followed from where it put it.
  At("Rig").transform().SetPosition({0, 100, 0});
  At("Rig/Camera").transform().SetLocalPosition({30, 10, 0});
  engine.RunFrame(1.0f / 60);
  EXPECT_NEAR(Camera().x, 30.0f, 1e-3f);
  EXPECT_NEAR(Camera().y, 110.0f, 1e-3f);
}

}  // namespace
