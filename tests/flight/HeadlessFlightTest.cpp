// A whole flight through the player's controls only: the throttle bar and the steering axes.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "FlightFixture.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/physics/Collision.h"
#include "platform/physics/HeightFieldCollider.h"
#include "platform/physics/WheelCollider.h"
#include "platform/ui/Scrollbar.h"

using namespace platform;
using flighttest::FlightScene;

namespace {

// Records the collisions its object is told about.
class CrashRecorder : public Component {
  COMPONENT(CrashRecorder)
 public:
  std::vector<std::string> hits;
  void OnCollisionEnter(const Collision& c) override { hits.push_back(c.gameObject ? c.gameObject->name() : "?"); }
};
REGISTER_COMPONENT(CrashRecorder) {}

// A craft of 0.9 kg on three wheels, parked on a runway whose surface holds it at world height 80.
constexpr const char* kAirfield = R"({"objects": [
  {"name": "Runway", "position": [0, 74.3, 900], "components": [{"type": "BoxCollider", "size": [80, 10, 2000]}]},
  {"name": "Player", "tag": "Player", "position": [0, 80, 0], "components": [
    {"type": "Rigidbody", "mass": 0.9, "drag": 0, "angularDrag": 0.05},
    {"type": "AeroplaneController"},
    {"type": "AeroplaneUserControl4Axis"},
    {"type": "CrashRecorder"}], "children": [
    {"name": "Model", "children": [
      {"name": "Body", "position": [0, 1, 0], "components": [{"type": "BoxCollider", "size": [2, 1, 6]}, {"type": "CrashRecorder"}]},
      {"name": "Wing", "position": [0, 1, 0.5], "components": [{"type": "BoxCollider", "size": [12, 0.2, 2]}]},
      {"name": "WheelLeft", "position": [-1.2, 0, 1], "components": [{"type": "WheelCollider"}]},
      {"name": "WheelRight", "position": [1.2, 0, 1], "components": [{"type": "WheelCollider"}]},
      {"name": "WheelTail", "position": [0, 0, -2], "components": [{"type": "WheelCollider"}]}]}]},
  {"name": "ThrottleBar", "components": [{"type": "RectTransform"}, {"type": "Scrollbar"}, {"type": "InputAxisScrollbar"}]}
]})";

float HeadingDegrees(const Transform& t) {
  const Vector3 f = t.forward();
  return std::atan2(f.x, f.z) * Mathf::Rad2Deg;
}

TEST_F(FlightScene, ACraftTakesOffClimbsTurnsLevelsAndCrashesIntoAHill) {
  Load(kAirfield);

  auto* bar = GameObject::Find("ThrottleBar")->GetComponent<Scrollbar>();
  auto wheelsDown = [&] {
    int n = 0;
    for (WheelCollider* w : GameObject::Find("Player")->GetComponentsInChildren<WheelCollider>()) n += w->isGrounded();
    return n;
  };

  // Parked: the bar is at zero and the craft does not move.
  Seconds(2);
  EXPECT_EQ(body->GetConstraints(), RigidbodyConstraints::FreezeAll);
  EXPECT_EQ(craft().position(), (Vector3{0, 80, 0}));

  // Full throttle: released, rolls down the runway and leaves the ground.
  bar->SetValue(1);
  Seconds(1);
  EXPECT_EQ(body->GetConstraints(), RigidbodyConstraints::None);
  EXPECT_GT(craft().position().z, 1) << "rolling down the runway";
  EXPECT_NEAR(craft().position().y, 80, 1.5f);
  float liftOff = -1;
  for (int i = 0; i < 30 * 50 && liftOff < 0; ++i) {
    Steps(1);
    if (wheelsDown() == 0 && craft().position().y > 85) liftOff = i * flighttest::kStep;
  }
  ASSERT_GT(liftOff, 0) << "still on the ground at " << craft().position().y << ", speed " << plane->ForwardSpeed();
  EXPECT_LT(craft().position().z, 1900) << "airborne before the end of the runway";

  // Stick pulled: the nose comes up toward the target and the craft climbs.
  Input::SetAxis("Mouse Y", -0.25f);
  const float before = craft().position().y;
  Seconds(4);
  EXPECT_LT(plane->PitchAngle(), -0.1f) << "nose up";
  EXPECT_GT(craft().position().y, before + 50);

  // Stick to the right: the craft banks right and its heading swings right.
  Input::SetAxis("Mouse Y", 0);
  Seconds(2);
  const float heading = HeadingDegrees(craft());
  Input::SetAxis("Mouse X", 0.5f);
  Seconds(4);
  EXPECT_GT(plane->RollAngle(), 0.3f) << "right wing down";
  const float turned = Mathf::DeltaAngle(heading, HeadingDegrees(craft()));
  EXPECT_GT(turned, 20) << "turning right";

  // Stick released: the wings come level by themselves.
  Input::SetAxis("Mouse X", 0);
  Seconds(12);
  EXPECT_LT(std::fabs(plane->RollAngle()), 0.1f);
  EXPECT_LT(std::fabs(plane->PitchAngle()), 0.2f);

  // A hill across the flight path: the crash reaches the craft's collider object and its body's.
  const Vector3 p = craft().position();
  const Vector3 ahead = p + craft().forward() * 300;
  GameObject* hill = engine.activeScene().CreateObject("Hill");
  hill->transform().SetPosition({ahead.x - 500, 0, ahead.z - 500});
  auto* terrain = hill->AddComponent<HeightFieldCollider>();
  std::vector<float> heights(9 * 9, 0);
  for (int z = 2; z <= 6; ++z)
    for (int x = 2; x <= 6; ++x) heights[static_cast<size_t>(z * 9 + x)] = 1;
  terrain->SetHeights(9, 9, heights, {1000, p.y + 400, 1000});
  auto* onBody = GameObject::Find("Player")->GetComponent<CrashRecorder>();
  auto* onCollider = engine.activeScene().FindPath("Player/Model/Body")->GetComponent<CrashRecorder>();
  onBody->hits.clear();  // the take-off roll may have scraped the runway
  onCollider->hits.clear();
  for (int i = 0; i < 10 * 50 && onBody->hits.empty(); ++i) Steps(1);
  ASSERT_FALSE(onBody->hits.empty()) << "no crash; craft at " << craft().position().x << ", " << craft().position().y
                                     << ", " << craft().position().z;
  EXPECT_EQ(onBody->hits.front(), "Hill");
  ASSERT_FALSE(onCollider->hits.empty());
  EXPECT_EQ(onCollider->hits.front(), "Hill");
}

}  // namespace
