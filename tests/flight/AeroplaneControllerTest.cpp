/*
 * Tests the aeroplane controller by placing a craft in a loaded scene, driving it and comparing
 * throttle, drag, angles, altitude and HUD values with figures worked out by hand. Most tests call
 * the flight model directly, so pose and velocity are exactly what the test set; those that need
 * forces, input or elapsed time run physics steps instead. The button, speed mode and throttle bar
 * flags are statics rather than part of the scene, so tests that depend on them write them first.
 * The last test builds its own small scene, because it is about what happens to the wheels at
 * start.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "FlightFixture.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/WheelCollider.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

using namespace platform;
using flight::AeroplaneController;
using flight::InputAxisScrollbar;
using flighttest::FlightScene;
using flighttest::kCraftScene;

namespace {

class FlightModel : public FlightScene {
 protected:
  // The base set-up has to run before the scene is loaded, and every test body then starts with
  // the craft scene in place.
  void SetUp() override {
    FlightScene::SetUp();
    Load(kCraftScene);
  }
  // One call of the flight model outside the physics step, at the current pose and velocity.
  void Move(float roll = 0, float pitch = 0, float yaw = 0, float throttle = 0, bool brakes = false) {
    plane->Move(roll, pitch, yaw, throttle, brakes);
  }
  // Sets pose and linear velocity only. Angular velocity is left alone, so a test that steps the
  // physics repeatedly has to clear it itself.
  void Place(float height, Quaternion rotation = Quaternion::identity(), Vector3 velocity = {}) {
    craft().SetPositionAndRotation({0, height, 0}, rotation);
    body->SetVelocity(velocity);
  }
};

struct CapCase {
  bool throttleBarRaised;
  bool singleSpeed;
  bool doubleSpeed;
  float startCap;
  float seconds;
  float enginePower;    // used by the steps, at full throttle
  float capAfterFrame;  // what the cap reads between frames
};

class FlightModelCaps : public FlightModel, public ::testing::WithParamInterface<CapCase> {};

TEST_P(FlightModelCaps, ThrottleBarAndSpeedModeSetTheEngineCap) {
  const CapCase& c = GetParam();
  // All three flags are written for every case, so nothing left over from an earlier case can
  // decide the cap.
  InputAxisScrollbar::ignoreInputAxisBarControl = c.throttleBarRaised;
  flight::SpeedUpToggle::singleSpeed = c.singleSpeed;
  flight::SpeedUpToggle::doubleSpeed = c.doubleSpeed;
  plane->m_MaxEnginePower = c.startCap;
  Input::SetAxis("Vertical", 1);
  // Even the shortest case, five seconds, is long enough for the throttle to reach 1. That is
  // checked first, because engine power equals the cap only at full throttle.
  Seconds(c.seconds);
  EXPECT_FLOAT_EQ(plane->Throttle(), 1);
  EXPECT_FLOAT_EQ(plane->EnginePower(), c.enginePower);
  EXPECT_FLOAT_EQ(plane->MaxEnginePower(), c.capAfterFrame);
}

// The 6.5 and 8 second rows sit on either side of the seven second mark, so they differ only in
// whether the delayed calls have run. In the last row no flag is set, and 25, a value no rule
// produces, shows that the cap is then left alone.
INSTANTIATE_TEST_SUITE_P(
    Cases, FlightModelCaps,
    ::testing::Values(
        // Raised bar: each step starts at 40; the calls pending since the first step drop it to 20
        // between steps once seven seconds have passed.
        CapCase{true, false, false, 40, 6.5f, 40, 40}, CapCase{true, false, false, 40, 8, 40, 20},
        CapCase{true, false, false, 20, 5, 40, 40},
        // The speed mode's 20 is overwritten by the next step's raised-bar rule before it is used.
        CapCase{true, true, false, 40, 8, 40, 20},
        // Without the raised bar the speed mode is the cap.
        CapCase{false, true, false, 40, 5, 20, 20}, CapCase{false, false, true, 20, 5, 40, 40},
        CapCase{false, false, false, 25, 5, 25, 25}));

TEST_F(FlightModel, HoldingTheBrakeGrowsTheDragUntilTheStepAfterRelease) {
  Place(500, Quaternion::identity(), {0, 0, 50});
  flight::ButtonHandler::infoBreak = true;
  // The factor starts at 0.001 and gains 0.001 per call, so 50 calls bring it to 0.051, while the
  // 50th call computed its drag from 0.050, giving 50 * 0.050 = 2.5.
  for (int i = 0; i < 50; ++i) Move();
  EXPECT_NEAR(plane->m_DragIncreaseFactor, 0.051f, 1e-6);
  EXPECT_NEAR(body->drag, 50 * 0.050f, 1e-4) << "each step uses the factor from before its own growth";

  flight::ButtonHandler::infoBreak = false;
  Move();
  EXPECT_NEAR(body->drag, 50 * 0.051f, 1e-4) << "the first step after release still uses the grown factor";
  EXPECT_FLOAT_EQ(plane->m_DragIncreaseFactor, 0.001f);
  Move();
  EXPECT_NEAR(body->drag, 50 * 0.001f, 1e-6);

  // The brake argument is separate from the held button: it multiplies the drag at once, here 3 *
  // 50 * 0.001 = 0.15, and does not depend on the factor having grown.
  Move(0, 0, 0, 0, true);
  EXPECT_NEAR(body->drag, 3 * 50 * 0.001f, 1e-6) << "air brakes triple the drag";
  EXPECT_TRUE(plane->AirBrakes());
  EXPECT_NEAR(body->angularDrag, 0.05f * 50, 1e-4) << "angular drag grows with forward speed";
}

// The zero-lift factor falls linearly from 1 at rest to 0 at speed 300 and is clamped there, so 75
// gives 0.75, 150 gives 0.5 and 400 still gives 0 rather than a downward force.
TEST_F(FlightModel, LiftFadesOutTowardTheZeroLiftSpeed) {
  struct Case {
    float forwardSpeed;
    float lift;  // forward speed squared x 0.002 x zero-lift factor
  } cases[] = {{75, 75 * 75 * 0.002f * 0.75f}, {150, 150 * 150 * 0.002f * 0.5f}, {300, 0}, {400, 0}};
  for (const Case& c : cases) {
    Place(500, Quaternion::identity(), {0, 0, c.forwardSpeed});
    // Rotation picked up in the previous case would turn the nose away from the velocity and spoil
    // both the lift and the aero factor.
    body->SetAngularVelocity({});
    // At speed 75 the lift is 5625 * 0.002 * 0.75 = 8.4375, and on 1 kg the upward speed gained is
    // that times the step length. The tolerance is one percent plus a small constant, which keeps
    // the zero-lift cases from demanding exact equality.
    Steps(1);  // the steering input calls Move, then the step applies the force
    // The force acts for one step on a 1 kg body (drag takes a little off afterwards).
    EXPECT_NEAR(body->velocity().y, c.lift * flighttest::kStep, 0.01f * c.lift * flighttest::kStep + 1e-5f)
        << "forward speed " << c.forwardSpeed;
    EXPECT_FLOAT_EQ(plane->AeroFactor(), 1) << "flying along the nose";
  }
}

TEST_F(FlightModel, ReleasedControlsLevelTheWingsAndPullTheNoseUpInABank) {
  // Right wing down 30 degrees, nose 10 degrees down.
  Place(500, Quaternion::Euler(10, 0, -30));
  Move();
  // Both angles are read back and reused in the expectations below. Pitch is checked only for its
  // sign, since the bank also affects how the nose angle is measured.
  const float roll = plane->RollAngle(), pitch = plane->PitchAngle();
  EXPECT_NEAR(roll, 30 * Mathf::Deg2Rad, 1e-3);
  EXPECT_GT(pitch, 0) << "nose down reads positive";
  EXPECT_NEAR(plane->BankedTurnAmount(), std::sin(roll), 1e-6);
  EXPECT_NEAR(plane->RollInput(), -roll * 0.2f, 1e-6);
  // Pitch levelling has two parts: one against the pitch angle, and one that pulls the nose up
  // with the square of the bank. At 30 degrees the sine is 0.5, so the second part is 0.25 * 0.5 =
  // 0.125.
  EXPECT_NEAR(plane->PitchInput(), -pitch * 0.2f - std::sin(roll) * std::sin(roll) * 0.5f, 1e-6);

  Move(0.4f, -0.3f, 2, 0);  // given inputs are kept (clamped), not levelled
  EXPECT_FLOAT_EQ(plane->RollInput(), 0.4f);
  EXPECT_FLOAT_EQ(plane->PitchInput(), -0.3f);
  EXPECT_FLOAT_EQ(plane->YawInput(), 1);

  // Nose straight up: no heading to measure against, the angles stay as they were.
  Place(500, Quaternion::Euler(-90, 0, 0));
  Move();
  EXPECT_FLOAT_EQ(plane->RollAngle(), roll);
  EXPECT_FLOAT_EQ(plane->PitchAngle(), pitch);
}

TEST_F(FlightModel, ThrottleStaysBetweenZeroAndOneAndImmobilizeWindsItDown) {
  for (int i = 0; i < 400; ++i) Move(0, 0, 0, 1);
  EXPECT_FLOAT_EQ(plane->Throttle(), 1);
  EXPECT_FLOAT_EQ(plane->EnginePower(), 40);
  plane->Immobilize();
  for (int i = 0; i < 10; ++i) Move(0, 0, 0, 1);
  // Immobilizing replaces the given input of 1 with -1, so each call takes off 0.02 * 0.3 = 0.006
  // and ten calls leave 0.94. The remaining 0.94 needs about 157 calls, so the 400 below run well
  // past zero and test the lower clamp.
  EXPECT_NEAR(plane->Throttle(), 1 - 10 * 0.02f * 0.3f, 1e-5);
  EXPECT_FLOAT_EQ(plane->ThrottleInput(), -1);
  for (int i = 0; i < 400; ++i) Move(0, 0, 0, 1);
  EXPECT_FLOAT_EQ(plane->Throttle(), 0);
  plane->Reset();
  Move(0, 0, 0, 1);
  EXPECT_GT(plane->Throttle(), 0);
}

TEST_F(FlightModel, AltitudeIsTheHeightAboveTheGroundOrTheWorldHeightOverVoid) {
  Place(432);
  Move();
  EXPECT_FLOAT_EQ(plane->Altitude(), 432) << "nothing below";

  GameObject* ground = engine.activeScene().CreateObject("Ground");
  ground->transform().SetPosition({0, 95, 0});
  ground->AddComponent<BoxCollider>()->size = {2000, 10, 2000};  // top at 100
  // The step runs with the new collider in the scene, and the craft is put back at 432 afterwards,
  // so any movement during the step does not affect the reading. The expected altitude is 432 -
  // 100 = 332.
  Steps(1);
  Place(432);
  Move();
  EXPECT_NEAR(plane->Altitude(), 332, 1e-3);
}

struct HeightCase {
  float height;
  std::optional<const char*> text;  // empty: unchanged
  std::optional<float> fillTarget;  // empty: fill and arrow unchanged
  float arrowY = 0;
};

class HeightIndicator : public FlightModel, public ::testing::WithParamInterface<HeightCase> {};

TEST_P(HeightIndicator, ShowsTheHeightAboveTheRunwayLevelInBands) {
  const HeightCase& c = GetParam();
  auto* label = GameObject::Find("HeightText")->GetComponent<Text>();
  auto* fill = GameObject::Find("ImageFillFlyHeightCraft")->GetComponent<Image>();
  auto* arrow = GameObject::Find("ImagePerfectEarly")->GetComponent<RectTransform>();
  // Gives the arrow a known start, so the expected positions can be written as one blend from
  // (-300, 0).
  arrow->anchoredPosition = {-300, 0};
  Place(c.height);
  Move();
  // The label holds "start" until the controller writes to it, so that text proves a height left
  // it untouched.
  EXPECT_EQ(label->text, c.text.value_or("start"));
  // One call moves the bar and arrow only 1 percent of the way to their targets. At height 900 the
  // fill goes from 0.5 to 0.5 + 0.5 * 0.01 = 0.505 and the arrow's y from 0 to 0.65.
  const float k = 0.02f * 0.5f;
  if (c.fillTarget) {
    EXPECT_NEAR(fill->fillAmount, 0.5f + (*c.fillTarget - 0.5f) * k, 1e-6);
    EXPECT_NEAR(arrow->anchoredPosition.x, -300 + (-343.6f + 300) * k, 1e-4);
    EXPECT_NEAR(arrow->anchoredPosition.y, c.arrowY * k, 1e-4);
  } else {
    EXPECT_FLOAT_EQ(fill->fillAmount, 0.5f);
    EXPECT_EQ(arrow->anchoredPosition, (Vector2{-300, 0}));
  }
}

INSTANTIATE_TEST_SUITE_P(Bands, HeightIndicator,
                         ::testing::Values(HeightCase{80, "0000F", 0.02f, -80}, HeightCase{12, "0000F", 0.02f, -80},
                                           HeightCase{80.5f, std::nullopt, std::nullopt},
                                           HeightCase{81, "1 F", 0.1f, -71}, HeightCase{100.5f, "20.5 F", std::nullopt},
                                           HeightCase{125, "45 F", 0.3f, -39}, HeightCase{125.26f, "45.3 F", 0.3f, -39},
                                           HeightCase{300.5f, "220.5 F", std::nullopt},
                                           HeightCase{350, "270 F", 0.5f, -9}, HeightCase{500, "420 F", 0.7f, 21},
                                           HeightCase{700, "620 F", 0.8f, 36}, HeightCase{809.5f, "729.5 F", std::nullopt},
                                           HeightCase{900, "820 F", 1.0f, 65}));

TEST_F(FlightModel, WithoutTheHeightTextTheBarStillMoves) {
  Destroy(GameObject::Find("HeightText"));
  Steps(1);
  plane->SetEnabled(false);
  plane->SetEnabled(true);  // looks the HUD up again
  EXPECT_FALSE(plane->heigtOfCraft);
  auto* fill = GameObject::Find("ImageFillFlyHeightCraft")->GetComponent<Image>();
  // Read after the step and the new lookup, so only the single call below counts towards the
  // expected change.
  const float before = fill->fillAmount;
  Place(900);
  Move();
  EXPECT_NEAR(fill->fillAmount, before + (1 - before) * 0.01f, 1e-6);
}

// The torque reaches wheels at any depth shown here, on the craft model itself and on its child,
// while the inactive model keeps 0. One frame of zero length is enough for the start code to run.
TEST(FlightModelStart, GivesTheWheelsOfActiveCraftModelsTheirRollingTorque) {
  Engine engine;
  ASSERT_TRUE(engine.scenes().LoadNowFromText(R"({"objects": [
    {"name": "Player", "components": [{"type": "Rigidbody"}, {"type": "AeroplaneController"}], "children": [
      {"name": "Craft1", "components": [{"type": "WheelCollider"}], "children": [
        {"name": "Gear", "components": [{"type": "WheelCollider"}]}]},
      {"name": "Craft2", "active": false, "components": [{"type": "WheelCollider"}]}]}]})",
                                              "wheels.json"));
  engine.RunFrame(0);
  EXPECT_FLOAT_EQ(engine.activeScene().FindPath("Player/Craft1")->GetComponent<WheelCollider>()->motorTorque, 0.18f);
  EXPECT_FLOAT_EQ(engine.activeScene().FindPath("Player/Craft1/Gear")->GetComponent<WheelCollider>()->motorTorque, 0.18f);
  EXPECT_FLOAT_EQ(engine.activeScene().FindPath("Player/Craft2")->GetComponent<WheelCollider>()->motorTorque, 0);
}

}  // namespace
