// The player's comfort settings in flight: the tilt posture, the HUD size and the colour-blind
// palette, each read from the store when the level starts.
#include <gtest/gtest.h>

#include <cmath>

#include "PlayTestScene.h"
#include "flight/TiltNeutral.h"
#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"
#include "platform/input/TiltCalibration.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/RectTransform.h"
#include "play/ColorBlindPalette.h"

namespace play {
namespace {

using platform::Input;
using platform::TiltCalibration;
using test::json;

class ComfortSettings : public test::PlayTestScene {
 protected:
  void SetUp() override {
    PlayTestScene::SetUp();
    // Added after the base set-up, since the tilt tests read their result as an input axis.
    engine.GetOrCreateModule<platform::InputSystem>();
  }
  // Feeds one reading and runs a frame so that the components see it before a test reads the axis.
  // Called before Load, it sets the hold that the level starts with.
  void Hold(platform::Vector3 g) {
    Input::FeedAcceleration(g);
    Frame();
  }
  // The local scale, so a factor put on a parent would not show in its child; the HUD test reads
  // both.
  platform::Vector3 Scale(const std::string& path) { return Object(path).transform().localScale(); }
  platform::Color ColourOf(const std::string& path) {
    return Object(path).GetComponent<platform::MeshRenderer>()->material().color;
  }
};

// Full deflection is 40 degrees from the neutral, so in these tests the axis is (hold - neutral) /
// 40. TiltNeutral finds the input through the object name "Tilt".
json TiltScene() {
  return json::array({{{"name", "Tilt"},
                       {"components", {{{"type", "TiltInput"}, {"useHorizontal", false}, {"fullTiltAngle", 40}}}}},
                      {{"name", "Comfort"}, {"components", {{{"type", "TiltNeutral"}, {"tilt", "Tilt"}}}}}});
}

// Whatever the player holds when the level starts, a posture preset or a calibrated hold is the
// neutral; without one, the hold at the start is.
TEST_F(ComfortSettings, TheStoredTiltPostureIsTheNeutralHold) {
  // The neutrals follow from the expected axes: sitting is -30, lying 160 and standing -55.
  // Sitting, for example, gives (-10 + 30) / 40 = 0.5 whatever was held at the start. An unknown
  // preset falls back to the hold at the start, as preset 0 does.
  struct Case {
    const char* name;
    int preset;
    float calibratedForward;  // the hold taken on the settings page, for preset 4
    float atStart, later;     // forward tilts held when the level starts, and then
    float axis;
  } cases[] = {
      {"hold at the start", 0, 0, -20, 0, 20.0f / 40},
      {"sitting", 1, 0, -50, -10, 20.0f / 40},
      {"lying", 2, 0, 0, 170, 10.0f / 40},
      {"standing", 3, 0, -30, -55, 0},
      {"calibrated", 4, -45, 0, -35, 10.0f / 40},
      {"calibration never taken", 4, 0, -20, -20, 0},
      {"unknown preset", 9, 0, -20, 0, 20.0f / 40},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // All four keys are written for each case because the store outlives the scene, and before
    // Load because the posture is read when the level starts.
    store().SetInt("tiltPreset", c.preset);
    // A hold has length 1, even the one at 0 degrees, so the zero vector can stand for a
    // calibration never taken. Preset 4 then falls back to the hold at the start.
    const platform::Vector3 calibrated =
        c.calibratedForward != 0 ? TiltCalibration::HoldAt(c.calibratedForward) : platform::Vector3{0, 0, 0};
    store().SetFloat("tiltNeutralX", calibrated.x);
    store().SetFloat("tiltNeutralY", calibrated.y);
    store().SetFloat("tiltNeutralZ", calibrated.z);
    // In the sitting, lying, standing and calibrated cases this hold differs from the expected
    // neutral, so taking the starting hold by mistake would show in the axis.
    Hold(TiltCalibration::HoldAt(c.atStart));
    Load(TiltScene());
    Hold(TiltCalibration::HoldAt(c.later));
    EXPECT_NEAR(Input::GetAxis("Mouse Y"), c.axis, 1e-3);
  }
}

TEST_F(ComfortSettings, RecentreAndCalibrateTakeTheHoldOfTheMoment) {
  store().SetInt("tiltPreset", 1);
  Load(TiltScene());
  auto* neutral = Object("Comfort").GetComponent<flight::TiltNeutral>();
  Hold(TiltCalibration::HoldAt(-70));
  EXPECT_NEAR(Input::GetAxis("Mouse Y"), -1, 1e-3);  // 40 degrees up from sitting
  // Makes -70 the neutral, so the next hold of -60 gives 10 / 40 = 0.25.
  neutral->Recentre();                                // the pause panel's button
  Hold(TiltCalibration::HoldAt(-60));
  EXPECT_NEAR(Input::GetAxis("Mouse Y"), 0.25f, 1e-3);
  EXPECT_EQ(store().GetInt("tiltPreset"), 1);  // for this flight only

  // Stores the current hold as a direction, not an angle: at -60 degrees y is about -0.866 and z
  // is -0.5. It also switches the preset to 4, without which the stored direction would not be
  // used.
  neutral->Calibrate();  // the settings page's button: kept for later flights
  EXPECT_EQ(store().GetInt("tiltPreset"), 4);
  EXPECT_NEAR(store().GetFloat("tiltNeutralY"), std::sin(-60 * platform::Mathf::Deg2Rad), 1e-4);
  EXPECT_NEAR(store().GetFloat("tiltNeutralZ"), -std::cos(-60 * platform::Mathf::Deg2Rad), 1e-4);
  Load(TiltScene());
  Hold(TiltCalibration::HoldAt(-60));
  EXPECT_NEAR(Input::GetAxis("Mouse Y"), 0, 1e-3);
}

// The anchors decide how the HUD size treats a widget: equal minimum and maximum pin it to a
// point, different ones stretch it over an area.
json Widget(const std::string& name, std::vector<float> anchorMin, std::vector<float> anchorMax) {
  return {{"name", name}, {"components", {{{"type", "RectTransform"}, {"anchorMin", anchorMin}, {"anchorMax", anchorMax}}}}};
}

// Widgets at a point of the screen grow about the corner they are anchored to; stretched areas
// keep their size.
TEST_F(ComfortSettings, TheHudSizeScalesTheAnchoredWidgets) {
  // The stored value is a percentage held within 80 to 140, so 200 gives 1.4 and 50 gives 0.8. A 0
  // counts as not set and gives 1 instead of the lower limit.
  struct Case {
    int stored;
    float factor;
  } cases[] = {{0, 1}, {80, 0.8f}, {120, 1.2f}, {140, 1.4f}, {200, 1.4f}, {50, 0.8f}};
  for (const Case& c : cases) {
    store().SetInt("hudScale", c.stored);
    json hud = Widget("Hud", {0, 0}, {1, 1});
    json brake = Widget("Brake", {1, 0}, {1, 0});
    // Has to be set before the next line, which copies the widget into its parent. At 120 percent
    // the offset becomes -36, 48.
    brake["components"][0]["anchoredPosition"] = {-30, 40};
    hud["children"] = json::array({brake, Widget("TouchArea", {0, 0}, {0.55f, 0.8f})});
    json screen = Widget("Screen", {0, 0}, {1, 1});
    screen["children"] = json::array({Widget("Clock", {0.5f, 1}, {0.5f, 1})});
    // Both roots are listed, and the factor goes to the pinned widgets below them. Scaling a root
    // as well would apply it twice to its children.
    Load(json::array({hud, screen, {{"name", "Comfort"},
                                    {"components", {{{"type", "HudScale"}, {"roots", json::array({"Hud", "Screen"})}}}}}}));
    EXPECT_FLOAT_EQ(Scale("Hud/Brake").x, c.factor) << c.stored;
    EXPECT_FLOAT_EQ(Scale("Hud/Brake").y, c.factor) << c.stored;
    const platform::Vector2 offset = Object("Hud/Brake").GetComponent<platform::RectTransform>()->anchoredPosition;
    EXPECT_FLOAT_EQ(offset.x, -30 * c.factor) << c.stored;  // the gap to the corner grows alike
    EXPECT_FLOAT_EQ(offset.y, 40 * c.factor) << c.stored;
    EXPECT_FLOAT_EQ(Scale("Screen/Clock").x, c.factor) << c.stored;
    EXPECT_FLOAT_EQ(Scale("Hud/TouchArea").x, 1) << c.stored;
    EXPECT_FLOAT_EQ(Scale("Hud").x, 1) << c.stored;
  }
}

// Children are added only when there are some. The cues are made with active false, so a cue found
// active later was switched on by the palette.
json Mesh(const std::string& name, const std::string& colour, json children = json::array(), bool active = true) {
  json o = {{"name", name},
            {"active", active},
            {"components",
             {{{"type", "MeshRenderer"}, {"mesh", {{"shape", "box"}}}, {"material", {{"color", colour}}}}}}};
  if (!children.empty()) o["children"] = children;
  return o;
}

TEST_F(ComfortSettings, TheColourBlindPaletteRecoloursTargetsAndShowsTheShapeCues) {
  auto scene = [] {
    json cue = Mesh("ColorBlindCue", "#1E1E24", json::array(), false);
    // The whole level is inactive, so recolouring has to reach objects that are not being shown.
    json level = {{"name", "Level"},
                  {"active", false},
                  {"children", json::array({Mesh("Ring", "#FFD23F", json::array({cue})), Mesh("Boat", "#E4572E"), Mesh("Tree", "#3E8E41")})}};
    // The arrow and its head have the ring's yellow, which is also in fromColors, yet they must
    // end in arrowColor: the arrow's own colour takes precedence over the pair list.
    json arrow = Mesh("Arrow", "#FFD23F", json::array({Mesh("Head", "#FFD23F"), Mesh("ColorBlindCue", "#FFFFFF", json::array(), false)}));
    // The two lists are paired by position: the first colour turns into the first, the second into
    // the second. The tree's green is in neither and stays.
    json palette = {{"type", "ColorBlindPalette"},
                    {"fromColors", json::array({"#FFD23F", "#E4572E"})},
                    {"toColors", json::array({"#F0E442", "#D55E00"})},
                    {"arrow", json::array({"Arrow"})},
                    {"arrowColor", "#E69F00"}};
    return json::array({level, arrow, {{"name", "Comfort"}, {"components", {palette}}}});
  };
  auto hex = [](const char* h) { return platform::Color::FromHex(h); };
  // The tolerance is just under one step of an 8-bit channel (1/255 is about 0.0039), so it
  // forgives rounding but still tells neighbouring values apart. Alpha is not compared.
  auto same = [](platform::Color a, platform::Color b) {
    return std::fabs(a.r - b.r) < 0.003f && std::fabs(a.g - b.g) < 0.003f && std::fabs(a.b - b.b) < 0.003f;
  };
  // The scene is loaded afresh for each setting, so the second pass starts from the authored
  // colours.
  for (int on : {0, 1}) {
    SCOPED_TRACE(on ? "palette on" : "palette off");
    store().SetInt("colorBlind", on);
    Load(scene());
    EXPECT_TRUE(same(ColourOf("Level/Ring"), hex(on ? "#F0E442" : "#FFD23F")));  // also in a level not shown
    EXPECT_TRUE(same(ColourOf("Level/Boat"), hex(on ? "#D55E00" : "#E4572E")));
    EXPECT_TRUE(same(ColourOf("Level/Tree"), hex("#3E8E41")));
    EXPECT_TRUE(same(ColourOf("Arrow"), hex(on ? "#E69F00" : "#FFD23F")));
    EXPECT_TRUE(same(ColourOf("Arrow/Head"), hex(on ? "#E69F00" : "#FFD23F")));
    EXPECT_EQ(Active("Level/Ring/ColorBlindCue"), on == 1);
    EXPECT_EQ(Active("Arrow/ColorBlindCue"), on == 1);
    EXPECT_TRUE(same(ColourOf("Arrow/ColorBlindCue"), hex("#FFFFFF")));  // the cues keep their colours
    EXPECT_TRUE(same(ColourOf("Level/Ring/ColorBlindCue"), hex("#1E1E24")));
  }
}

}  // namespace
}  // namespace play
