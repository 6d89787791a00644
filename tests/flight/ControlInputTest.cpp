/*
 * Checks the path from input to flight model: axes and buttons, the on-screen throttle bar and the
 * button handlers write into Input, and a simulated step turns those values into roll, pitch, yaw,
 * throttle and air brake commands. The scene tests load a scene, set inputs, run steps and then
 * read the plane or its body. Axes, stored settings, the angle limit and the flags on
 * InputAxisScrollbar and ButtonHandler are global state, so a test sets what it depends on before
 * it steps.
 */
#include <gtest/gtest.h>

#include <string>

#include "FlightFixture.h"
#include "flight/AeroplaneUserControl4Axis.h"
#include "flight/MakeValueChange.h"
#include "frontend/MainMenu.h"
#include "platform/core/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/store/SaveStore.h"
#include "platform/ui/Scrollbar.h"

using namespace platform;
using flight::AeroplaneUserControl4Axis;
using flight::ButtonHandler;
using flight::InputAxisScrollbar;
using flighttest::FlightScene;

namespace {

class Steering : public FlightScene {
 protected:
  void SetUp() override {
    FlightScene::SetUp();
    Load(flighttest::kCraftScene);
    control = GameObject::Find("Player")->GetComponent<AeroplaneUserControl4Axis>();
  }
  void TearDown() override {
    FlightScene::TearDown();
  }
  AeroplaneUserControl4Axis* control = nullptr;
};

TEST_F(Steering, TheStickSetsATargetAngleAndTheCommandIsTheRemainingError) {
  struct Case {
    float axis;
    float bankDegrees;  // right wing down
    float limit;
    float command;
  } cases[] = {
      {0.5f, 0, 80, 40 * Mathf::Deg2Rad},           // 0.698
      {0.5f, 40, 80, 0},                            // already there
      {0, 0.3f * Mathf::Rad2Deg, 80, -0.3f},        // a released stick levels the craft
      {1, 0, 80, 1},                                // saturated at one radian
      {-0.5f, 0, 40, -20 * Mathf::Deg2Rad},         // after the sensitivity setting
  };
  for (const Case& c : cases) {
    // Building the menu object is how the limit gets set: its argument ends up in the static
    // maxPitchAngle. Roll uses that limit as well, as the last case shows: -0.5 of 40 degrees is
    // -20.
    frontend::MainMenu sensitivity(c.limit);
    EXPECT_EQ(AeroplaneUserControl4Axis::maxPitchAngle, c.limit);
    craft().SetRotation(Quaternion::Euler(0, 0, -c.bankDegrees));
    // Has to come after the new rotation and before the adjustment, which would otherwise work
    // from the bank of the preceding case.
    plane->Move(0, 0, 0, 0, false);  // the angles of the previous step
    float roll = c.axis, pitch = 0, throttle = 0.7f;
    control->AdjustInputForMobileControls(roll, pitch, throttle);
    EXPECT_NEAR(roll, c.command, 1e-4) << "axis " << c.axis << ", bank " << c.bankDegrees;
    EXPECT_NEAR(pitch, 0, 1e-5);
    EXPECT_FLOAT_EQ(throttle, 0.7f);
  }
}

TEST_F(Steering, EachStepReadsTheNamedAxesAndButton) {
  Input::SetAxis("Mouse X", 0.5f);
  Input::SetAxis("Mouse Y", -0.25f);
  Input::SetAxis("Horizontal", -1);
  Input::SetAxis("Vertical", 1.7f);
  Input::PressButton("Fire1");
  Steps(1);
  // The craft is level, so the whole target angle remains as error: 0.5 of the 80 degree limit is
  // 40, and -0.25 of it is -20.
  EXPECT_NEAR(plane->RollInput(), 40 * Mathf::Deg2Rad, 1e-3);
  EXPECT_NEAR(plane->PitchInput(), -20 * Mathf::Deg2Rad, 1e-3);
  EXPECT_FLOAT_EQ(plane->YawInput(), -1);
  EXPECT_FLOAT_EQ(plane->ThrottleInput(), 1);
  EXPECT_TRUE(plane->AirBrakes());
}

TEST(AxisResponse, DeadZoneAndSensitivityShapeTheAxis) {
  struct Case {
    float sensitivity, deadZone;
    float in, out;
  } cases[] = {
      {0, 0, 0.37f, 0.37f},       // the defaults leave the axis alone
      {0, 0, 1.7f, 1.7f},         // also beyond full travel
      {0, 0.2f, 0.2f, 0},         // inside the dead zone
      {0, 0.2f, -0.15f, 0},
      {0, 0.2f, 0.6f, 0.5f},      // the rest of the travel rescaled: (0.6 - 0.2) / 0.8
      {0, 0.2f, -1, -1},          // full deflection stays full
      {1, 0, 0.3f, 0.6f},         // x2
      {1, 0, 0.8f, 1},            // x2, saturated at full deflection
      {-1, 0, 0.8f, 0.4f},        // x0.5
      {-1, 0, -1, -0.5f},         // x0.5 never reaches full deflection
      {0.5f, 0, 0.5f, 0.70711f},  // x1.414
      {1, 0.5f, 0.75f, 1},        // (0.75 - 0.5) / 0.5 = 0.5, x2
      {3, 0.9f, 0.75f, 1},        // settings out of range are clamped: x2, dead zone 0.5
  };
  for (const Case& c : cases) {
    const flight::AxisResponse r = flight::AxisResponse::FromSettings(c.sensitivity, c.deadZone, false);
    EXPECT_NEAR(r.Apply(c.in), c.out, 1e-4) << "sensitivity " << c.sensitivity << ", dead zone " << c.deadZone
                                            << ", axis " << c.in;
    EXPECT_NEAR(flight::AxisResponse::FromSettings(c.sensitivity, c.deadZone, true).Apply(c.in), -c.out, 1e-4);
  }
}

class ComfortSteering : public FlightScene {};

// The stored settings reach the craft: inversion flips pitch and nothing else, and each axis has
// its own dead zone and sensitivity.
TEST_F(ComfortSteering, StoredSettingsShapeEachAxisOnItsOwn) {
  SaveStore& store = SaveStore::Get();
  store.SetInt("invertPitch", 1);
  store.SetFloat("yawSensitivity", -1);
  store.SetFloat("rollDeadZone", 0.5f);
  // The scene is loaded here and not in a SetUp, as Steering does it, because the settings must be
  // in the store first. The loop further down keeps the same order: store, load, then set the
  // axes.
  Load(flighttest::kCraftScene);
  Input::SetAxis("Mouse X", 0.75f);   // (0.75 - 0.5) / 0.5 = 0.5 of 80 degrees: a 40 degree bank
  Input::SetAxis("Mouse Y", -0.25f);  // inverted: +20 degrees
  Input::SetAxis("Horizontal", -1);   // x0.5
  Input::SetAxis("Vertical", 0.4f);
  Steps(1);
  EXPECT_NEAR(plane->RollInput(), 40 * Mathf::Deg2Rad, 1e-3);
  EXPECT_NEAR(plane->PitchInput(), 20 * Mathf::Deg2Rad, 1e-3);
  EXPECT_FLOAT_EQ(plane->YawInput(), -0.5f);
  EXPECT_FLOAT_EQ(plane->ThrottleInput(), 0.4f);

  // Inversion alone: only the pitch command changes sign.
  store.SetFloat("yawSensitivity", 0);
  // With the roll dead zone and yaw sensitivity back at zero, an axis of 0.25 means 20 degrees for
  // roll and pitch alike, so a difference between the two passes comes from the inversion.
  store.SetFloat("rollDeadZone", 0);
  for (int invert : {0, 1}) {
    store.SetInt("invertPitch", invert);
    Load(flighttest::kCraftScene);
    Input::SetAxis("Mouse X", 0.25f);
    Input::SetAxis("Mouse Y", 0.25f);
    Input::SetAxis("Horizontal", 0.5f);
    Steps(1);
    EXPECT_NEAR(plane->RollInput(), 20 * Mathf::Deg2Rad, 1e-3);
    EXPECT_NEAR(plane->PitchInput(), (invert ? -20 : 20) * Mathf::Deg2Rad, 1e-3) << "invert " << invert;
    EXPECT_FLOAT_EQ(plane->YawInput(), 0.5f);
  }
}

// The gameplay HUD's throttle bar with the craft parked at runway height.
constexpr const char* kThrottleScene = R"({"objects": [
  {"name": "Player", "tag": "Player", "position": [0, 80, 0], "components": [
    {"type": "Rigidbody", "useGravity": false},
    {"type": "AeroplaneController"},
    {"type": "AeroplaneUserControl4Axis"}], "children": [
    {"name": "Prop1", "components": [{"type": "Animator", "parameters": ["PropsFirst"]}]},
    {"name": "Prop5b", "components": [{"type": "Animator", "parameters": ["PropsFourth"]}]}]},
  {"name": "Wind", "active": false},
  {"name": "ThrottleBar", "components": [
    {"type": "RectTransform"},
    {"type": "Scrollbar"},
    {"type": "InputAxisScrollbar", "axis": "Vertical", "fastShowWindOff": "Wind",
     "propeller1": "Player/Prop1", "propeller5b": "Player/Prop5b"}]}
]})";

class ThrottleBar : public FlightScene {
 protected:
  void SetUp() override {
    FlightScene::SetUp();
    Load(kThrottleScene);
    bar = GameObject::Find("ThrottleBar")->GetComponent<Scrollbar>();
  }
  bool Frozen() const { return body->GetConstraints() == RigidbodyConstraints::FreezeAll; }
  bool Prop(const char* path, const char* parameter) {
    return engine.activeScene().FindPath(path)->GetComponent<Animator>()->GetBool(parameter);
  }
  Scrollbar* bar = nullptr;
};

// Bar positions map to the axis as twice the value minus 0.3: 0.1 gives -0.1, 0.15 gives 0 and 1
// gives 1.7. A bar at 0.1 therefore releases the craft and sets the flags of a raised bar although
// its axis is still negative.
TEST_F(ThrottleBar, AtZeroTheCraftIsParkedAndRaisingTheBarReleasesIt) {
  EXPECT_TRUE(Frozen());
  EXPECT_TRUE(InputAxisScrollbar::animStartPause);
  EXPECT_FALSE(InputAxisScrollbar::infoAboutTrottleValueForallLevel);
  EXPECT_FALSE(InputAxisScrollbar::ignoreInputAxisBarControl);
  Steps(50);
  EXPECT_FLOAT_EQ(plane->Throttle(), 0);
  EXPECT_EQ(craft().position(), (Vector3{0, 80, 0}));

  struct Case {
    float value;
    float axis;
  } cases[] = {{0.1f, -0.1f}, {0.15f, 0.0f}, {1.0f, 1.7f}};
  for (const Case& c : cases) {
    bar->SetValue(c.value);
    EXPECT_NEAR(Input::GetAxis("Vertical"), c.axis, 1e-6) << "bar " << c.value;
    EXPECT_FALSE(Frozen());
    EXPECT_TRUE(InputAxisScrollbar::infoAboutTrottleValueForallLevel);
    EXPECT_TRUE(InputAxisScrollbar::ignoreInputAxisBarControl);
    EXPECT_FALSE(InputAxisScrollbar::animStartPause);
    EXPECT_TRUE(GameObject::Find("Wind") != nullptr) << "the speed effect shows";
  }
  // The first existing propeller animator gets the bool; the later ones are left alone.
  EXPECT_TRUE(Prop("Player/Prop1", "PropsFirst"));
  EXPECT_FALSE(Prop("Player/Prop5b", "PropsFourth"));

  bar->SetValue(0.1f);
  const float before = plane->Throttle();
  Steps(10);
  EXPECT_LT(plane->Throttle(), before + 1e-6f) << "at 0.1 the throttle still winds down";
}

TEST_F(ThrottleBar, CuttingTheThrottleParksTheCraftOnlyNearTheGround) {
  // The level starts with the craft parked, so the bar is raised first; otherwise the freeze from
  // loading would still hold when the cut in the air is checked.
  bar->SetValue(1);
  craft().SetPosition({0, 200, 0});
  Steps(1);
  bar->SetValue(0);
  EXPECT_FALSE(Frozen()) << "in the air nothing is frozen";
  EXPECT_NEAR(Input::GetAxis("Vertical"), -0.3f, 1e-6);
  EXPECT_TRUE(InputAxisScrollbar::animStartPause);
  EXPECT_FALSE(InputAxisScrollbar::infoAboutTrottleValueForallLevel);
  EXPECT_TRUE(InputAxisScrollbar::ignoreInputAxisBarControl) << "raised once in this level";
  EXPECT_FALSE(Prop("Player/Prop1", "PropsFirst"));

  bar->SetValue(1);
  craft().SetPosition({0, 80.89f, 0});
  Steps(1);
  bar->SetValue(0);
  EXPECT_TRUE(Frozen());
}

TEST_F(ThrottleBar, TheEndOfTheLevelFreezesTheCraftOnce) {
  bar->SetValue(1);
  InputAxisScrollbar::gameFinishUpdate = true;
  Steps(1);
  EXPECT_TRUE(Frozen());
  auto* throttle = GameObject::Find("ThrottleBar")->GetComponent<InputAxisScrollbar>();
  EXPECT_TRUE(throttle->controlUpdate);
  // Undoing the freeze by hand while gameFinishUpdate is still set shows that the second step does
  // not apply it again.
  body->SetConstraints(RigidbodyConstraints::None);
  Steps(1);
  EXPECT_FALSE(Frozen()) << "done once";
}

TEST_F(ThrottleBar, AnAnimatedValueMovesTheBarLikeADrag) {
  GameObject* driver = engine.activeScene().CreateObject("Driver");
  auto* change = driver->AddComponent<flight::MakeValueChange>();
  change->scrollbar = bar;
  // The step copies this value to the bar, which passes it on to the axis by the usual mapping: 2
  // x 0.65 - 0.3 = 1.
  change->valueOfScrollbar = 0.65f;
  Steps(1);
  EXPECT_FLOAT_EQ(bar->value(), 0.65f);
  EXPECT_NEAR(Input::GetAxis("Vertical"), 1.0f, 1e-6);
  EXPECT_FALSE(Frozen());
}

TEST(PropellerBool, OnlyTheFirstAnimatorThatExistsGetsItsName) {
  struct Case {
    const char* propellers;  // fields and objects of the scene
    const char* owner;       // the object whose animator gets the bool, or null
    const char* parameter;
  } cases[] = {
      {R"("propeller3": "P3", "propeller8a": "P8a")", "P3", "PropsThird"},
      {R"("propeller4": "P4")", "P4", "PropsFourth"},
      {R"("propeller8b": "P8b")", "P8b", "PropsFourth"},
      {"", nullptr, nullptr},
  };
  for (const Case& c : cases) {
    // A fresh engine and scene for each case, so that no bool set in one case is still set in the
    // next.
    Engine engine;
    // The case's fields are spliced into the Bar component's JSON; the comma goes in only when
    // there are fields, so the empty case still parses.
    const std::string scene = std::string(R"({"objects": [
      {"name": "Player", "tag": "Player", "components": [{"type": "Rigidbody", "useGravity": false}]},
      {"name": "P3", "components": [{"type": "Animator", "parameters": ["PropsThird"]}]},
      {"name": "P4", "components": [{"type": "Animator", "parameters": ["PropsFourth"]}]},
      {"name": "P8a", "components": [{"type": "Animator", "parameters": ["PropsFourth"]}]},
      {"name": "P8b", "components": [{"type": "Animator", "parameters": ["PropsFourth"]}]},
      {"name": "Bar", "components": [{"type": "Scrollbar"}, {"type": "InputAxisScrollbar")") +
                              (*c.propellers ? ", " : "") + c.propellers + "}]}]}";
    ASSERT_TRUE(engine.scenes().LoadNowFromText(scene, "props.json"));
    engine.RunFrame(0);
    GameObject::Find("Bar")->GetComponent<InputAxisScrollbar>()->HandleInput(0.5f);
    for (const char* name : {"P3", "P4", "P8a", "P8b"}) {
      auto* anim = GameObject::Find(name)->GetComponent<Animator>();
      // The null owner is tested first because a string must not be compared with a null pointer;
      // in that case no animator may have its bool set.
      const bool expected = c.owner && std::string(name) == c.owner;
      // An animator that should stay untouched is asked for its own first parameter, since the
      // case's parameter may not exist on it.
      EXPECT_EQ(anim->GetBool(expected ? c.parameter : anim->parameters[0].c_str()), expected)
          << c.propellers << " -> " << name;
    }
  }
}

// Both handlers sit on one object and differ only in Name, which picks the axis or button they
// write, while infoBreak is a static flag shared between them.
TEST_F(Steering, ButtonHandlersWriteTheirButtonAxisOrBrake) {
  GameObject* g = engine.activeScene().CreateObject("Buttons");
  auto* yaw = g->AddComponent<ButtonHandler>();
  yaw->Name = "Horizontal";
  auto* airBrake = g->AddComponent<ButtonHandler>();
  airBrake->Name = "Fire1";
  ButtonHandler::infoBreak = true;
  Steps(1);
  EXPECT_FALSE(ButtonHandler::infoBreak) << "cleared when a handler starts";

  yaw->SetAxisPositiveState();
  EXPECT_EQ(Input::GetAxis("Horizontal"), 1);
  yaw->SetAxisNegativeState();
  EXPECT_EQ(Input::GetAxis("Horizontal"), -1);
  airBrake->SetDownState();
  EXPECT_TRUE(Input::GetButton("Fire1"));
  airBrake->SetUpState();
  EXPECT_FALSE(Input::GetButton("Fire1"));

  // The brake button: pressed sets the flag without writing an axis, released clears both.
  yaw->SetAxisBreakState();
  EXPECT_TRUE(ButtonHandler::infoBreak);
  EXPECT_EQ(Input::GetAxis("Horizontal"), -1);
  yaw->SetAxisNeutralState();
  EXPECT_FALSE(ButtonHandler::infoBreak);
  EXPECT_EQ(Input::GetAxis("Horizontal"), 0);
}

}  // namespace
