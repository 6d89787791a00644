/*
 * Checks which parts of a craft the cockpit camera hides and how instrument readings become needle
 * angles. The first test loads a craft, switches the cockpit camera's object on and off, and reads
 * the renderers and the instrument panel straight after each switch. No frame runs in between, so
 * the changes have to happen during the activation itself. The second test needs no scene and
 * calls the needle functions directly from a table.
 */
#include <gtest/gtest.h>

#include "flight/FlightInstruments.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Text.h"

using namespace platform;

namespace {

// A craft whose cabin (a 2 m box scaled from a unit cube) holds the eye, with a thin windscreen
// 0.5 m ahead of it, a nose 3 m ahead, a hidden second model that also has a cabin, and a map
// marker that is no part of the craft; the cockpit camera sits at the eye.
constexpr const char* kCraft = R"({"objects": [
  {"name": "Player", "children": [
    {"name": "Craft0", "children": [
      {"name": "Cabin", "scale": [1.2, 1.4, 2], "components": [{"type": "MeshRenderer", "mesh": {"shape": "box", "size": [1, 1, 1]}}]},
      {"name": "Windscreen", "position": [0, 0.3, 0.7], "scale": [1, 0.6, 0.05],
       "components": [{"type": "MeshRenderer", "mesh": {"shape": "box", "size": [1, 1, 1]}}]},
      {"name": "Nose", "position": [0, 0, 3.5], "components": [{"type": "MeshRenderer", "mesh": {"shape": "box", "size": [1, 1, 1]}}]}]},
    {"name": "Craft1", "active": false, "children": [
      {"name": "Cabin", "components": [{"type": "MeshRenderer", "mesh": {"shape": "box", "size": [1, 1, 1]}}]}]},
    {"name": "MapMarker", "scale": [80, 100, 80], "components": [{"type": "MeshRenderer", "mesh": {"shape": "box", "size": [1, 1, 1]}}]},
    {"name": "CockpitCamera", "active": false, "position": [0, 0.2, 0.2],
     "components": [{"type": "CockpitView", "craft": "Player", "instruments": "Panel"}]}]},
  {"name": "Panel", "active": false}
]})";

TEST(CockpitView, HidesWhatSurroundsTheEyeWhileShownAndBringsItBack) {
  Engine engine;
  ASSERT_TRUE(engine.scenes().LoadNowFromText(kCraft, "craft.json"));
  engine.RunFrame(0);
  Scene& scene = engine.activeScene();
  // Reads the renderer's own flag, which does not depend on active parents. That is why the cabin
  // of the inactive Craft1 can still count as drawn.
  auto drawn = [&](const char* path) { return scene.FindPath(path)->GetComponent<MeshRenderer>()->enabled(); };

  scene.FindPath("Player/CockpitCamera")->SetActive(true);
  // The eye at (0, 0.2, 0.2) is inside the cabin, which extends 0.6, 0.7 and 1 m to either side of
  // its centre.
  EXPECT_FALSE(drawn("Player/Craft0/Cabin"));
  EXPECT_FALSE(drawn("Player/Craft0/Windscreen")) << "0.5 m before the eye";
  // The nose begins at z = 3, which is 2.8 m ahead of the eye and too far away to be hidden.
  EXPECT_TRUE(drawn("Player/Craft0/Nose"));
  EXPECT_TRUE(drawn("Player/Craft1/Cabin")) << "a model not flown";
  // The scaled marker encloses the eye as well, but it is not under the flown model, so enclosing
  // the eye alone must not hide a part.
  EXPECT_TRUE(drawn("Player/MapMarker"));
  EXPECT_TRUE(scene.FindPath("Panel")->activeSelf());

  scene.FindPath("Player/CockpitCamera")->SetActive(false);
  EXPECT_TRUE(drawn("Player/Craft0/Cabin"));
  EXPECT_TRUE(drawn("Player/Craft0/Windscreen"));
  EXPECT_FALSE(scene.FindPath("Panel")->activeSelf());
}

TEST(FlightInstruments, NeedlesSweepTheirScales) {
  using flight::FlightInstruments;
  struct Case {
    float (*needle)(float);
    float reading, turn;
  };
  // Speed and throttle needles sweep from -135 to 135 degrees and stay at the ends for readings
  // outside the scale, such as -20 or 1.7. The altitude needle goes round instead: 250 and 1250
  // both give 90 degrees, one turn per 1000.
  const Case cases[] = {
      {FlightInstruments::SpeedNeedle, 0, -135},     {FlightInstruments::SpeedNeedle, 300, 0},
      {FlightInstruments::SpeedNeedle, 900, 135},    {FlightInstruments::SpeedNeedle, -20, -135},
      {FlightInstruments::AltitudeNeedle, 250, 90},  {FlightInstruments::AltitudeNeedle, 1250, 90},
      {FlightInstruments::ThrottleNeedle, 0.5f, 0},  {FlightInstruments::ThrottleNeedle, 1.7f, 135},
  };
  for (const Case& c : cases) EXPECT_NEAR(c.needle(c.reading), c.turn, 1e-3f) << c.reading;
}

}  // namespace
