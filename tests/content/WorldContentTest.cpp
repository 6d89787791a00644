// The gameplay scene's world and the courses of levels 1, 2, 3 and 6, loaded with the real engine:
// the heights the rules depend on, the target counts the contact rules expect, and whether a
// craft can fly each course in the order the guidance arrow leads.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <limits>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include <sys/wait.h>

#include "flight/InputAxisScrollbar.h"
#include "missions/EnemyCraftRacing.h"
#include "missions/TimeCountDown.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/HeightFieldCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Scrollbar.h"
#include "play/AllCraftCollisionControls.h"
#include "play/CheckForLevelsInPlay.h"
#include "play/FadeInFadeOutForLevels.h"
#include "play/ThreeTwoOneGoRace.h"
#include "presentation/AllCutScenesScript.h"
#include "presentation/CutSceneCraftStunt.h"
#include "presentation/CutScenesMissileMove.h"
#include "presentation/CutSceneTimeout.h"
#include "progress/LevelCatalogue.h"
#include "progress/LevelTable.h"
#include "progress/instructionsForUsers.h"

namespace {

using platform::BoxCollider;
using platform::GameObject;
using platform::HeightFieldCollider;
using platform::Vector3;

// World height of the surfaces a craft stands on. Changing it here moves the expectation for the
// runways, the carrier deck, the markers and the terrain limit in the landing box together.
constexpr float kDeck = 80;
constexpr float kPi = 3.14159265f;

// An axis-aligned box that starts inside out, so the first point added becomes both its minimum
// and its maximum. Left empty it overlaps no area, which the level 39 check relies on to pass over
// objects with nothing to measure.
struct Bounds {
  Vector3 min{std::numeric_limits<float>::max(), std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
  Vector3 max{-std::numeric_limits<float>::max(), -std::numeric_limits<float>::max(), -std::numeric_limits<float>::max()};
  void Add(Vector3 p) {
    min = Vector3::Min(min, p);
    max = Vector3::Max(max, p);
  }
  // Height plays no part, and boxes that merely touch at an edge count as overlapping.
  bool OverlapsXZ(float x0, float x1, float z0, float z1) const {
    return max.x >= x0 && min.x <= x1 && max.z >= z0 && min.z <= z1;
  }
  bool InsideXZ(float x0, float x1, float z0, float z1) const {
    return min.x >= x0 && max.x <= x1 && min.z >= z0 && max.z <= z1;
  }
};

// World bounds of a local box (centre, size) of an object.
Bounds WorldBox(const GameObject& g, Vector3 center, Vector3 size) {
  Bounds b;
  // The three low bits of i pick the sign on x, y and z: i = 5 is binary 101, so the corner at +x,
  // -y, +z. All eight are needed because a turned object can have its extreme points at different
  // corners. The result encloses the turned box and can be larger: a 10 by 10 square turned by 45
  // degrees gives about 14.1 by 14.1.
  for (int i = 0; i < 8; ++i) {
    Vector3 corner{(i & 1 ? 0.5f : -0.5f) * size.x, (i & 2 ? 0.5f : -0.5f) * size.y, (i & 4 ? 0.5f : -0.5f) * size.z};
    b.Add(g.transform().TransformPoint(center + corner));
  }
  return b;
}

Bounds ColliderBounds(const BoxCollider& c) { return WorldBox(c.gameObject(), c.center, c.size); }

bool Under(const GameObject& g, const std::string& prefix) {
  const std::string path = g.Path();
  // The slash keeps a sibling with a longer name out: Levels/Level39 is not under Levels/Level3.
  // Searching backwards from position 0 can match at the start of the path alone.
  return path == prefix || path.rfind(prefix + "/", 0) == 0;
}

// Degrees from +z towards +x: (0, 0, 1) gives 0 and (1, 0, 0) gives 90. FlyTo moves by sine on x
// and cosine on z to match this convention.
float Yaw(Vector3 forward) { return std::atan2(forward.x, forward.z) * 180 / kPi; }

// Brings an angle into the range above -180 up to and including 180, so a difference of headings
// is the short way round: 350 becomes -10, and -180 becomes 180.
float Wrap(float degrees) {
  while (degrees > 180) degrees -= 360;
  while (degrees <= -180) degrees += 360;
  return degrees;
}

// One loaded scene shared by the whole suite. The tests read it and neither run frames nor switch
// objects, so the active flags they check are those the scene has straight after loading. A test
// that changed something here would affect those that follow it.
class WorldContentTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    engine_ = new platform::Engine;
    // Has to exist before the load to catch what loading reports. The text is copied to log_
    // because the capture ends with this function, while the result is judged in a test of its
    // own.
    platform::LogCapture capture;
    loaded_ = engine_->scenes().LoadNow("SceneGamePlayLevels");
    log_ = capture.Text();
    // Collected once, because Ground is called for many thousands of points. The pointers belong
    // to the scene and are valid while engine_ lives.
    fields_ = All([](GameObject& o) { return o.GetComponent<HeightFieldCollider>() != nullptr; });
  }
  static void TearDownTestSuite() {
    delete engine_;
    engine_ = nullptr;
  }

  static platform::Scene& scene() { return engine_->activeScene(); }
  static GameObject& Get(const std::string& path) {
    GameObject* g = scene().FindPath(path);
    // Throwing makes a wrong path fail the running test with the path in the message, and lets
    // callers use the reference without a check.
    if (!g) throw std::runtime_error("no object " + path);
    return *g;
  }
  static std::vector<GameObject*> All(const std::function<bool(GameObject&)>& pred) { return scene().FindAll(pred); }

  // Terrain height at (x, z): the highest of the height fields that are switched on in a level
  // (the base terrain, and level 8's peaks when asked for).
  static float Ground(float x, float z, bool withLevel8Peaks = false) {
    // Stays the answer for a point that lies on none of the fields. It is lower than any height,
    // so an upper limit holds there and a clearance above ground comes out huge.
    float best = -std::numeric_limits<float>::max();
    for (GameObject* g : fields_) {
      if (!withLevel8Peaks && Under(*g, "TerrainLevel19")) continue;
      const auto* field = g->GetComponent<HeightFieldCollider>();
      const Vector3 origin = g->transform().position();
      // The object's position is the field's corner with the lowest x and z, and its size reaches
      // from there along +x and +z. Points on the border still belong to the field.
      if (x < origin.x || z < origin.z || x > origin.x + field->size.x || z > origin.z + field->size.z) continue;
      // The sample is relative to the object, so the object's own height is added. Where fields
      // overlap the highest wins, since that is what a craft would meet first from above.
      best = std::max(best, origin.y + field->SampleHeight(Vector3{x, 0, z}));
    }
    return best;
  }

  // The level's targets in the order the guidance arrow meets them: it turns to the first active
  // object carrying the tag, so hierarchy order is flying order. A target is the tagged object
  // itself or, where the rule removes the parent, the parent.
  static std::vector<GameObject*> Targets(int level, const std::string& tag, bool parentIsTarget) {
    std::vector<GameObject*> out;
    const std::string root = "Levels/Level" + std::to_string(level);
    for (GameObject* g : All([&](GameObject& o) { return o.TagContains(tag) && Under(o, root); })) {
      // The parent exists for each match: the path begins with Levels/LevelN, so even the level's
      // root has Levels above it.
      GameObject* target = parentIsTarget ? &g->transform().parent()->gameObject() : g;
      // Several tagged pieces under one parent are one target. The linear search keeps the order
      // of first appearance, which a sorted set would lose along with the flying order.
      if (std::find(out.begin(), out.end(), target) == out.end()) out.push_back(target);
    }
    return out;
  }

  static platform::Engine* engine_;
  static bool loaded_;
  static std::string log_;
  static std::vector<GameObject*> fields_;
};

platform::Engine* WorldContentTest::engine_ = nullptr;
bool WorldContentTest::loaded_ = false;
std::string WorldContentTest::log_;
std::vector<GameObject*> WorldContentTest::fields_;

// Stands outside the fixture, as it compares files and needs no loaded scene. It does need python3
// on the machine.
TEST(WorldGenerator, CommittedSceneIsWhatTheGeneratorWrites) {
  // The command changes to the source directory first, because the script is given by a relative
  // path and the test may be started from elsewhere. The quotes keep a directory name with spaces
  // in one piece.
  const std::string command = std::string("cd '") + CONTRAIL_SOURCE_DIR + "' && python3 tools/worldgen/generate.py --check";
  const int status = std::system(command.c_str());
  ASSERT_NE(status, -1);
  // The status is not the exit code itself: it also tells how the process ended. A script stopped
  // by a signal therefore fails here just as one that reports a difference.
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
      << "content/scenes/SceneGamePlayLevels.json differs from a fresh run of tools/worldgen/generate.py";
}

TEST_F(WorldContentTest, LoadsWithoutAReportedProblem) {
  ASSERT_TRUE(loaded_);
  // A plain, case-sensitive search in the text captured during the load; on failure the whole text
  // is printed.
  EXPECT_EQ(log_.find("error"), std::string::npos) << log_;
  EXPECT_EQ(log_.find("warning"), std::string::npos) << log_;
}

TEST_F(WorldContentTest, RunwaysAndCarrierDeckLieAtWorldHeight80) {
  for (const char* path : {"World/HomeAirfield/Runway", "World/HomeAirfield/ParallelStrip",
                           "parkingEnv/ParkingRunway", "SeaCarrierEnv/CarrierHull"}) {
    SCOPED_TRACE(path);
    const auto* box = Get(path).GetComponent<BoxCollider>();
    ASSERT_NE(box, nullptr);
    // The top face is what counts, wherever the box has its centre and however thick it is.
    EXPECT_NEAR(ColliderBounds(*box).max.y, kDeck, 0.05f);
  }
  EXPECT_TRUE(Get("parkingEnv/ParkingRunway").CompareTag("runway"));
}

TEST_F(WorldContentTest, EveryStartMarkerStandsJustAboveASurfaceAt80) {
  const auto setUp = All([](GameObject& o) { return o.GetComponent<play::CheckForLevelsInPlay>() != nullptr; });
  ASSERT_EQ(setUp.size(), 1u);
  const auto& markers = setUp[0]->GetComponent<play::CheckForLevelsInPlay>()->pos;
  ASSERT_EQ(markers.size(), 13u);
  std::vector<BoxCollider*> solids;
  for (GameObject* g : All([](GameObject& o) { return o.GetComponent<BoxCollider>() != nullptr; }))
    if (!g->GetComponent<BoxCollider>()->isTrigger && !Under(*g, "Levels")) solids.push_back(g->GetComponent<BoxCollider>());
  for (size_t i = 0; i < markers.size(); ++i) {
    SCOPED_TRACE("pos" + std::to_string(i));
    ASSERT_TRUE(markers[i]);
    EXPECT_EQ(markers[i]->name(), "pos" + std::to_string(i));
    const Vector3 p = markers[i]->transform().position();
    // Far below the deck, so a marker with no solid box under it fails the comparison with 80
    // instead of passing unnoticed.
    float top = -1000;
    for (BoxCollider* c : solids) {
      const Bounds b = ColliderBounds(*c);
      // Tops above the marker are left out, so a roof or a tower over it is not taken for the
      // ground. Of the rest the highest is the surface the craft rests on.
      if (p.x >= b.min.x && p.x <= b.max.x && p.z >= b.min.z && p.z <= b.max.z && b.max.y <= p.y) top = std::max(top, b.max.y);
    }
    EXPECT_NEAR(top, kDeck, 0.1f);
    EXPECT_GT(p.y - top, 0.2f);
    // With the surface at 80, a marker at 80.5 is 0.5 above it and passes, while one at 81 would
    // start the craft over the height at which a cut throttle parks it.
    EXPECT_LT(p.y - top, 0.9f) << "a craft placed here is above the throttle bar's freeze height of 80.9";
    EXPECT_NEAR(markers[i]->transform().up().y, 1.0f, 1e-3f) << "a marker stands level";
  }
}

TEST_F(WorldContentTest, FortyLevelRootsAuthoredOffAndTheSwitchedEnvironments) {
  const auto setUp = All([](GameObject& o) { return o.GetComponent<play::CheckForLevelsInPlay>() != nullptr; });
  ASSERT_EQ(setUp.size(), 1u);
  const auto& c = *setUp[0]->GetComponent<play::CheckForLevelsInPlay>();
  ASSERT_EQ(c.levelToBeLoaded.size(), 40u);
  for (int n = 1; n <= 40; ++n) {
    ASSERT_TRUE(c.levelToBeLoaded[n - 1]) << n;
    // Entry n - 1 must be level n, since the list is addressed by position. Two swapped entries
    // would load the wrong level without an error.
    EXPECT_EQ(c.levelToBeLoaded[n - 1]->Path(), "Levels/Level" + std::to_string(n));
    EXPECT_FALSE(c.levelToBeLoaded[n - 1]->activeSelf()) << "set-up switches on the one level played";
  }
  // Compares addresses, not names: the component has to point at these very objects for its
  // switching to reach them.
  EXPECT_EQ(c.TerrainLevel19.get(), &Get("TerrainLevel19"));
  EXPECT_EQ(c.SeaCarrierEnv.get(), &Get("SeaCarrierEnv"));
  EXPECT_EQ(c.parkingEnv.get(), &Get("parkingEnv"));
  EXPECT_FALSE(Get("TerrainLevel19").activeSelf()) << "only level 8 switches the mountain route on";
}

TEST_F(WorldContentTest, LandingBoxHoldsTheHomeAirfieldAndNothingElseLowAndFlat) {
  // The limits in x and z of the landing box and the height up to which a surface counts as low.
  // The home runway has to lie wholly inside.
  constexpr float x0 = -225, x1 = 525, z0 = -432, z1 = 350, top = 85;
  EXPECT_TRUE(ColliderBounds(*Get("World/HomeAirfield/Runway").GetComponent<BoxCollider>()).InsideXZ(x0, x1, z0, z1));
  for (GameObject* g : All([](GameObject& o) { return o.GetComponent<BoxCollider>() != nullptr; })) {
    const auto* box = g->GetComponent<BoxCollider>();
    const Bounds b = ColliderBounds(*box);
    // Leaves out what cannot pass for a landing surface: triggers, boxes outside the area, boxes
    // whose top is above 85, and the player's craft, which is not part of the ground. What remains
    // has to belong to the airfield.
    if (box->isTrigger || !b.OverlapsXZ(x0, x1, z0, z1) || b.max.y > top || Under(*g, "Player")) continue;
    EXPECT_TRUE(Under(*g, "World/HomeAirfield")) << g->Path() << " is low inside the landing box";
  }
  // A grid of 25 units. Terrain above 80 would stick out through the runway's level, so the first
  // such point ends the test and is named in the message.
  for (float x = x0; x <= x1; x += 25)
    for (float z = z0; z <= z1; z += 25) ASSERT_LE(Ground(x, z), kDeck) << x << ", " << z;
}

TEST_F(WorldContentTest, NothingInTheFreeFlightRectangleReachesCheckpointHeight) {
  constexpr float x0 = -2000, x1 = 1999, z0 = -1500, z1 = 1499;
  float highestHill = 0;
  // 31.25 units between samples gives 128 by 96 points. The limits stop one unit short of 2000 and
  // 1500.
  for (float x = x0; x <= x1; x += 31.25f)
    for (float z = z0; z <= z1; z += 31.25f) highestHill = std::max(highestHill, Ground(x, z));
  EXPECT_LT(highestHill, 250) << "hills inside the rectangle";
  // What level 39 shows: everything but the other levels' roots and level 8's mountain route;
  // it has no intro and is never won, so no cut-scene or promo scene appears either.
  // The level's own checkpoint is what is flown to, at 290 itself.
  auto shownInLevel39 = [](const GameObject& g) {
    // The last condition keeps objects outside Levels and, within it, those of level 39. The
    // trailing part of the path matters here too: Under does not take Levels/Level3 for level 39.
    return !Under(g, "TerrainLevel19") && !Under(g, "CutScenes") && !Under(g, "PromoScenes") &&
           !Under(g, "Levels/Level39/Checkpoint") && (!Under(g, "Levels") || Under(g, "Levels/Level39"));
  };
  int checked = 0;
  for (GameObject* g : All([](GameObject& o) { return o.GetComponent<BoxCollider>() || o.GetComponent<platform::MeshRenderer>(); })) {
    // Terrain is left out here because its hills were measured point by point above; its bounds
    // would include the high mountains outside the rectangle.
    if (!shownInLevel39(*g) || g->GetComponent<HeightFieldCollider>()) continue;
    // Grows to hold the collider and the drawn mesh, so neither can stick out unnoticed. For an
    // object that is just water without a box it stays empty, and the overlap check then skips it.
    Bounds b;
    if (const auto* box = g->GetComponent<BoxCollider>()) b = ColliderBounds(*box);
    if (auto* renderer = g->GetComponent<platform::MeshRenderer>();
        renderer && renderer->description().shape != platform::MeshDescription::Shape::Water) {
      const auto& mesh = renderer->mesh();
      ASSERT_TRUE(mesh) << g->Path();
      // The mesh gives its lowest and highest corners, while WorldBox wants centre and size: from
      // -1 to 3 becomes centre 1 and size 4.
      const Bounds m = WorldBox(*g, (mesh->boundsMin() + mesh->boundsMax()) * 0.5f, mesh->boundsMax() - mesh->boundsMin());
      b.Add(m.min);
      b.Add(m.max);
    }
    if (!b.OverlapsXZ(x0, x1, z0, z1)) continue;
    ++checked;
    EXPECT_LT(b.max.y, 290) << g->Path();
  }
  // Guards the loop itself: a filter that dropped nearly everything would otherwise let the test
  // pass without looking at much.
  EXPECT_GT(checked, 50);
}

TEST_F(WorldContentTest, MountainsOutsideTheRectangleCloseTheWorld) {
  const auto& terrain = *Get("World/Terrain").GetComponent<HeightFieldCollider>();
  const Vector3 origin = Get("World/Terrain").transform().position();
  // There is one gap fewer than there are samples: 5 samples across 400 units stand 100 apart. The
  // same step is used along z, so the cells are taken to be square.
  const float step = terrain.size.x / static_cast<float>(terrain.resolutionX - 1);
  float highest = 0, lowestEdge = 1e9f;
  for (int iz = 0; iz < terrain.resolutionZ; ++iz)
    for (int ix = 0; ix < terrain.resolutionX; ++ix) {
      const float x = origin.x + ix * step, z = origin.z + iz * step;
      const float h = Ground(x, z);
      const bool inside = x >= -2000 && x <= 2000 && z >= -1500 && z <= 1500;
      if (!inside) highest = std::max(highest, h);
      // The two outermost rows of samples on each side. The lowest of them counts, as a single gap
      // in the rim would show the end of the world.
      const bool edge = ix < 2 || iz < 2 || ix >= terrain.resolutionX - 2 || iz >= terrain.resolutionZ - 2;
      if (edge) lowestEdge = std::min(lowestEdge, h);
    }
  EXPECT_GE(highest, 800);
  EXPECT_LE(highest, 900);
  EXPECT_GE(lowestEdge, 350) << "the rim of the map is a wall of mountains";
}

TEST_F(WorldContentTest, SeaAt60EastOfTheCoastIsAGroundTarget) {
  const auto tagged = All([](GameObject& o) { return o.CompareTag("lb_groundTarget"); });
  ASSERT_EQ(tagged.size(), 1u);
  const auto* box = tagged[0]->GetComponent<BoxCollider>();
  ASSERT_NE(box, nullptr);
  EXPECT_FALSE(box->isTrigger) << "the craft crashes into the water";
  const Bounds b = ColliderBounds(*box);
  EXPECT_NEAR(b.max.y, 60, 0.01f);
  EXPECT_GT(b.min.x, 525) << "the sea stays out of the landing box";
  // Together with the check before it, this puts the western edge of the water between 525 and
  // 760, beyond the landing box and before x 800, from where the ground must lie under water.
  EXPECT_LT(b.min.x, 760);
  for (float z = -3400; z <= 3400; z += 100) {
    // Ground below 60 is covered by the sea surface. With the land check at x 560, this fixes the
    // coast between 560 and 800 for z from -1500 to 1500.
    for (float x = 800; x <= 3100; x += 100) ASSERT_LT(Ground(x, z), 60) << x << ", " << z << " should be sea";
    if (std::abs(z) <= 1500) {
      ASSERT_GT(Ground(560, z), 60) << "land west of the coast at z " << z;
    }
  }
}

// Components that find their objects by name, or that switch a layer on and off around others,
// depend on where the scene puts things; a wrong place fails silently in play.
TEST_F(WorldContentTest, IntroAndHudSitWhereTheirComponentsExpectThem) {
  for (const char* name : {"HeightText", "ImageFillFlyHeightCraft", "ImagePerfectEarly"}) {
    const auto named = All([&](GameObject& o) { return o.name() == name; });
    // Exactly one, because a lookup by name could return either of two objects that share it.
    ASSERT_EQ(named.size(), 1u) << name;
    EXPECT_TRUE(named[0]->activeInHierarchy()) << name << " is looked up among active objects";
  }
  const auto intros = All([](GameObject& o) { return o.GetComponent<play::FadeInFadeOutForLevels>() != nullptr; });
  ASSERT_EQ(intros.size(), 1u);
  const auto& intro = *intros[0]->GetComponent<play::FadeInFadeOutForLevels>();
  const auto maps = All([](GameObject& o) { return o.name() == play::AllCraftCollisionControls::kMiniMapName; });
  ASSERT_EQ(maps.size(), 1u) << "the rules hide the mini-map by this name";
  // The intro and the collision rules reach the map in different ways, one through a reference and
  // one by name; both must end at the same object.
  EXPECT_EQ(intro._hudmanangerOnOff.get(), maps[0]);

  ASSERT_TRUE(intro.screenScenData && intro.panelAcceptInstructions && intro.timeArea && intro.fadeImage);
  const std::string layer = intro.screenScenData->Path();
  const auto briefings = All([](GameObject& o) { return o.GetComponent<progress::instructionsForUsers>() != nullptr; });
  ASSERT_EQ(briefings.size(), 1u);
  // The hints must be inside the layer and the briefing outside it. Swapped, the hints would miss
  // their start and the briefing would be hidden together with the layer.
  EXPECT_TRUE(Under(*briefings[0], layer)) << "the hints start when the layer is switched on again";
  EXPECT_FALSE(Under(*intro.panelAcceptInstructions, layer)) << "the briefing shows while the layer is off";
  const auto clocks = All([](GameObject& o) { return o.GetComponent<missions::TimeCountDown>() != nullptr; });
  ASSERT_EQ(clocks.size(), 1u);
  EXPECT_TRUE(Under(*clocks[0], intro.timeArea->Path())) << "the clock runs once the briefing is accepted";
  const GameObject& canvas = intro.fadeImage->gameObject().transform().parent()->gameObject();
  // Later siblings are drawn over earlier ones, so the fade has to be the last child of its
  // parent. Adding a new element behind it in the list would leave that element visible during a
  // fade.
  EXPECT_EQ(canvas.transform().children().back(), &intro.fadeImage->gameObject().transform()) << "the fade covers all";
  for (const auto* group : {&intro.tiltControls, &intro.slidingControls, &intro.joyStickControls}) {
    ASSERT_TRUE(*group);
    EXPECT_FALSE((*group)->activeSelf()) << (*group)->Path() << " waits for the briefing";
  }

  // Gathers the method names from all buttons under the briefing panel, as the two calls may sit
  // on one button or on several.
  std::set<std::string> accepted;
  for (GameObject* g : All([&](GameObject& o) { return Under(o, intro.panelAcceptInstructions->Path()); }))
    if (const auto* b = g->GetComponent<platform::Button>())
      for (const auto& a : b->onClick) accepted.insert(a.method);
  EXPECT_TRUE(accepted.count("AcceptInstructions"));
  EXPECT_TRUE(accepted.count("StartCountingButton")) << "the race countdown starts with the accepted briefing";

  const auto bars = All([](GameObject& o) { return o.GetComponent<flight::InputAxisScrollbar>() != nullptr; });
  ASSERT_EQ(bars.size(), 1u);
  const auto* bar = bars[0]->GetComponent<platform::Scrollbar>();
  ASSERT_NE(bar, nullptr);
  // Both the target and the method are compared: the same method wired to another object would
  // leave this bar without its rule.
  EXPECT_TRUE(std::any_of(bar->onValueChanged.begin(), bar->onValueChanged.end(), [&](const platform::SceneAction& a) {
    return a.target.get() == bars[0] && a.method == "HandleInput";
  })) << "the bar's own throttle rule runs whenever it moves";
}

TEST_F(WorldContentTest, RaceStartAndIntroCutScenesAreWired) {
  const auto setUps = All([](GameObject& o) { return o.GetComponent<play::CheckForLevelsInPlay>() != nullptr; });
  const auto starts = All([](GameObject& o) { return o.GetComponent<play::ThreeTwoOneGoRace>() != nullptr; });
  ASSERT_EQ(setUps.size(), 1u);
  ASSERT_EQ(starts.size(), 1u);
  const auto& setUp = *setUps[0]->GetComponent<play::CheckForLevelsInPlay>();
  const auto& start = *starts[0]->GetComponent<play::ThreeTwoOneGoRace>();
  // Set-up shows the countdown text and the throttle cover in level 3; the countdown writes and
  // removes the same two.
  ASSERT_TRUE(setUp._text_321_Go && setUp._panelHideInputAxisControlBar);
  ASSERT_TRUE(start.countDownForGoText && start.panelControlBarUptoRaceGo && start.inputAxisScrollBar);
  // The two components hold different kinds of reference, one to the text component and one to its
  // object, so the comparison goes through the text's object.
  EXPECT_EQ(&start.countDownForGoText->gameObject(), setUp._text_321_Go.get());
  EXPECT_EQ(start.panelControlBarUptoRaceGo.get(), setUp._panelHideInputAxisControlBar.get());
  EXPECT_FALSE(setUp._text_321_Go->activeSelf());
  EXPECT_FALSE(setUp._panelHideInputAxisControlBar->activeSelf());
  EXPECT_NE(start.inputAxisScrollBar->gameObject().GetComponent<flight::InputAxisScrollbar>(), nullptr)
      << "the countdown dims the throttle bar itself";

  // An intro that nothing ends would keep the briefing away for good.
  const auto intros = All([](GameObject& o) { return o.GetComponent<play::FadeInFadeOutForLevels>() != nullptr; });
  ASSERT_EQ(intros.size(), 1u);
  const auto& intro = *intros[0]->GetComponent<play::FadeInFadeOutForLevels>();
  // Pointers to the members, so that the loop inspects the intro's own references.
  for (const auto* cut : {&intro.level_11_15_CutScenData, &intro.level_19_22_CutScenData, &intro.level_23_26_CutScenData,
                          &intro.level_31_34_CutScenData, &intro.level_35_38_CutScenData,
                          &intro.level_27_30_CutScenData_Part_1, &intro.level_27_30_CutScenData_Part_2}) {
    ASSERT_TRUE(*cut);
    SCOPED_TRACE((*cut)->Path());
    EXPECT_FALSE((*cut)->activeSelf());
    // Ended by a timeout, by a cut-scene craft meeting its target (played in
    // tests/content/IntroCutScenesContentTest), or by the projectile its director launches at its
    // target.
    const auto* director = (*cut)->GetComponentInChildren<presentation::AllCutScenesScript>(true);
    // The argument true includes inactive objects, which is needed because the cut-scenes are
    // switched off. A scene with a director ends by its projectile; one without needs a timeout or
    // a stunt craft to end it.
    if (!director) {
      EXPECT_TRUE((*cut)->GetComponentInChildren<presentation::CutSceneTimeout>(true) ||
                  (*cut)->GetComponentInChildren<presentation::CutSceneCraftStunt>(true));
      continue;
    }
    EXPECT_EQ((*cut)->GetComponentInChildren<presentation::CutSceneTimeout>(true), nullptr)
        << "a second end would turn the fade back to black";
    for (const GameObject* projectile : {director->missile.get(), director->water.get()}) {
      ASSERT_NE(projectile, nullptr);
      EXPECT_NE(projectile->GetComponent<presentation::CutScenesMissileMove>(), nullptr);
    }
    const GameObject& scene = **cut;
    // The search covers the whole world and then keeps what hangs below this cut-scene. An enemy
    // in another cut-scene would not help, since that one is off while this one plays.
    EXPECT_FALSE(All([&scene](GameObject& o) {
                   return o.CompareTag("cutsceneenemy") && o.GetComponent<BoxCollider>() &&
                          o.transform().IsChildOf(scene.transform());
                 }).empty())
        << "nothing for the projectile to hit";
  }
}

// Every level that has content holds what its row of the level table names: each placed target
// tag exists under the level's root as a trigger box, as many times as the row says.
TEST_F(WorldContentTest, LevelsHoldTheTargetsTheirRowsName) {
  using progress::TargetRule;
  int checked = 0;
  for (const progress::LevelRow& row : progress::LevelTable::Rows()) {
    const std::string root = "Levels/Level" + std::to_string(row.number);
    if (Get(root).transform().childCount() == 0) continue;  // not built yet
    SCOPED_TRACE("level " + std::to_string(row.number));
    ++checked;
    for (const TargetRule& rule : row.targets) {
      // A rule may name a tag that the level does not place in the scene; there is nothing to look
      // for then.
      if (rule.placed == TargetRule::kNotPlaced) continue;
      SCOPED_TRACE(std::string(rule.tag));
      const auto targets = Targets(row.number, std::string(rule.tag), rule.destroyParent);
      EXPECT_FALSE(targets.empty()) << "no object tagged " << rule.tag << " under " << root;
      // The row's number is either a count or a marker that refers to the level's starting
      // counter. When the outcome is not positive, no exact count is demanded and one target is
      // enough.
      const int expected = rule.placed == TargetRule::kCounterStart ? row.counterStart : rule.placed;
      if (expected > 0) {
        EXPECT_EQ(targets.size(), static_cast<size_t>(expected));
      }
      // Goes over the tagged objects themselves, not the parents that Targets may return, because
      // the contact is made by the collider that carries the tag.
      for (GameObject* g : All([&](GameObject& o) { return o.TagContains(rule.tag) && Under(o, root); })) {
        const auto* box = g->GetComponent<BoxCollider>();
        ASSERT_NE(box, nullptr) << g->Path();
        EXPECT_TRUE(box->isTrigger) << g->Path();
      }
    }
  }
  EXPECT_GE(checked, 5) << "levels 1, 2, 3, 6 and 8 have content";
}

TEST_F(WorldContentTest, Level8RingsFloatBetween720And800FarAboveThePeaks) {
  const auto rings = All([](GameObject& o) { return o.TagContains("stunt") && Under(o, "Levels/Level8"); });
  ASSERT_EQ(rings.size(), 3u);
  for (GameObject* g : rings) {
    const Bounds b = ColliderBounds(*g->GetComponent<BoxCollider>());
    const Vector3 c = g->transform().position();
    EXPECT_GE(c.y, 720) << g->Path();
    EXPECT_LE(c.y, 800) << g->Path();
    // Measured at the lower edge of the trigger, not at its centre: a ring centred at 720 may
    // reach down 20 units at most.
    EXPECT_GE(b.min.y, 700) << "a craft touching the ring is above 700";
    // Asks for the ground with level 8's peaks included. A ring at 750 needs it below 650 at that
    // spot.
    EXPECT_LT(Ground(c.x, c.z, true), c.y - 100) << g->Path();
  }
}

// Flies from a pose towards a target as a player following the arrow would: a level turn of the
// given radius until the nose points at the target, then straight on.
struct Leg {
  float arrivalYaw = 0;
  float straight = 0;
  float length = 0;
  std::vector<Vector3> path;  // x, z and the height flown (a straight climb between the ends)
};

Leg FlyTo(Vector3 from, float yaw, Vector3 to, float radius) {
  Leg leg;
  float x = from.x, z = from.z, turned = 0, arc = 0;
  const float step = 0.5f;
  // Worked out afresh at each use, because the bearing to the target changes as the craft moves
  // through the turn.
  auto want = [&] { return std::atan2(to.x - x, to.z - z) * 180 / kPi; };
  // The side is chosen once, the shorter way round, and kept. A craft that chose again at each
  // step could swing back and forth.
  const float side = Wrap(want() - yaw) > 0 ? 1.0f : -1.0f;
  std::vector<std::pair<float, float>> flat{{x, z}};
  // The limit ends the turn for a target inside the turning circle, which the nose might never
  // reach. A leg that gives up this way still gets a straight part, and the caller's checks decide
  // about it.
  while (turned < 350) {
    const float error = Wrap(want() - yaw);
    // Done when the nose is within half a degree, or when the step before has carried it past the
    // target.
    if (std::abs(error) <= step || (error > 0) != (side > 0)) break;
    yaw += side * step;
    turned += step;
    // Arc length of one step: at radius 300 half a degree is about 2.6 units, so a quarter turn
    // takes 180 steps and about 471 units.
    const float d = radius * step * kPi / 180;
    x += std::sin(yaw * kPi / 180) * d;
    z += std::cos(yaw * kPi / 180) * d;
    arc += d;
    flat.emplace_back(x, z);
  }
  leg.arrivalYaw = want();
  leg.straight = std::hypot(to.x - x, to.z - z);
  for (int i = 1; i <= 40; ++i) flat.emplace_back(x + (to.x - x) * i / 40.0f, z + (to.z - z) * i / 40.0f);
  // Ground distance and height difference as the two short sides of a right triangle: 400 along
  // the ground with 300 of climb makes 500.
  leg.length = std::hypot(arc + leg.straight, to.y - from.y);
  for (size_t i = 0; i < flat.size(); ++i)
    leg.path.push_back({flat[i].first, from.y + (to.y - from.y) * i / static_cast<float>(flat.size() - 1), flat[i].second});
  return leg;
}

// One course to fly: marker is the number in the name of the start marker, while tag and
// parentIsTarget are handed to Targets as they are.
struct Course {
  int level;
  int marker;
  const char* tag;
  bool parentIsTarget;
  float landing;  // seconds from the last target to the landing (level 6)
};

TEST_F(WorldContentTest, CoursesCanBeFlownInTheArrowsOrderWithinTheClock) {
  const Course courses[] = {{1, 0, "RingsCheckPoints", false, 0}, {2, 0, "stunt", true, 0}, {6, 1, "stunt", true, 30}};
  for (const auto& course : courses) {
    SCOPED_TRACE("level " + std::to_string(course.level));
    const auto targets = Targets(course.level, course.tag, course.parentIsTarget);
    ASSERT_FALSE(targets.empty());
    const GameObject& marker = Get("StartMarkers/pos" + std::to_string(course.marker));
    float nominalLength = 0;
    // A player may turn tighter or wider than the layout assumes (craft turn rates at 100-160 units/s).
    for (float radius : {150.0f, 300.0f, 450.0f}) {
      SCOPED_TRACE("turn radius " + std::to_string(radius));
      const Vector3 start = marker.transform().position();
      Vector3 at = start;
      float yaw = Yaw(marker.transform().forward());
      float total = 0;
      for (GameObject* target : targets) {
        SCOPED_TRACE(target->Path());
        const Vector3 to = target->transform().position();
        const Leg leg = FlyTo(at, yaw, to, radius);
        const float axis = Yaw(target->transform().forward());
        // The target's forward axis is the way through it. Coming in at 95 degrees to an opening
        // that faces 80 is 15 off and passes; 105 would not.
        EXPECT_LT(std::abs(Wrap(leg.arrivalYaw - axis)), 20) << "arrives across the opening";
        EXPECT_GT(leg.straight, 150) << "room to line up";
        // The slope is taken over the length of the whole leg: 170 up in 1000 is about 9.7 degrees
        // and just passes.
        EXPECT_LT(std::atan2(std::abs(to.y - at.y), leg.length) * 180 / kPi, 10) << "climb";
        for (const Vector3& p : leg.path) {
          // The take-off run and the first climb happen over the airfield.
          if (std::hypot(p.x - start.x, p.z - start.z) < 900) continue;
          ASSERT_GT(p.y - Ground(p.x, p.z), 35) << "terrain in the way at " << p.x << ", " << p.z;
        }
        total += leg.length;
        at = to;
        // The next leg starts along the opening's axis rather than at the arrival heading, as the
        // craft is taken to leave the target straight through.
        yaw = axis;
      }
      // The clock is judged on the middle radius, while the other two serve to check the geometry.
      if (radius == 300) nominalLength = total;
    }
    const float limit = *progress::LevelCatalogue::Find(course.level)->timeLimit;
    // A good player (150 units/s, 15 s for the take-off) keeps the 60 s that three stars need,
    // with room to spare; a beginner (a third longer path at 90 units/s) still finishes.
    const float good = 15 + nominalLength / 150 + course.landing;
    const float beginner = 25 + nominalLength * 1.35f / 90 + course.landing * 1.5f;
    EXPECT_LE(good, limit - 60 - 20) << "course " << nominalLength << " m";
    EXPECT_LE(beginner, limit - 10) << "course " << nominalLength << " m";
  }
}

TEST_F(WorldContentTest, RaceCourseLeadsToAFinishTheOpponentReachesAfterAGoodPlayer) {
  // The at call throws when the level has no finish, which fails the test before the reference is
  // used.
  const GameObject& finish = *Targets(3, "Finish", false).at(0);
  const Bounds gate = ColliderBounds(*finish.GetComponent<BoxCollider>());
  const Vector3 start = Get("StartMarkers/pos1").transform().position();
  const Vector3 goal = finish.transform().position();
  const float direct = Vector3::Distance(start, goal);
  // The arrow points at the finish throughout the race, so the finish lies far from the start.
  EXPECT_GT(direct, 3500);
  // Bounded on both sides: the length also sets the good player's time below, about 38 s at 3500
  // units and 48 s at 5000.
  EXPECT_LT(direct, 5000);
  for (int i = 0; i <= 100; ++i) {
    const Vector3 p = Vector3::Lerp(start, goal, i / 100.0f);
    ASSERT_LT(Ground(p.x, p.z), 100) << "the straight line to the finish runs over fields and sea";
  }
  for (GameObject* ring : Targets(3, "stunt", false)) {
    const Vector3 r = ring->transform().position();
    const Vector3 d = (goal - start) / direct;
    // Removes the part along the line and leaves the sideways distance, up and down included. With
    // d along x, a ring 1000 along and 50 to the side leaves 50 and passes. This works because d
    // was divided by its own length.
    const Vector3 off = (r - start) - d * Vector3::Dot(r - start, d);
    EXPECT_LT(off.magnitude(), 60) << ring->Path() << " marks the line the arrow shows";
    EXPECT_GT(r.y - Ground(r.x, r.z), 60) << ring->Path();
  }

  const auto racers = All([](GameObject& o) { return o.CompareTag("racer") && Under(o, "Levels/Level3"); });
  ASSERT_EQ(racers.size(), 1u);
  const GameObject& opponent = *racers[0];
  const auto* mover = opponent.GetComponent<missions::EnemyCraftRacing>();
  ASSERT_NE(mover, nullptr);
  ASSERT_TRUE(opponent.GetComponent<BoxCollider>() && opponent.GetComponent<BoxCollider>()->isTrigger);
  ASSERT_TRUE(opponent.GetComponent<platform::Rigidbody>() && opponent.GetComponent<platform::Rigidbody>()->isKinematic)
      << "a moving trigger needs a kinematic body to meet the finish";
  ASSERT_GE(mover->wayPoints.size(), 2u);
  // Along its path up to the point where it passes through the finish trigger.
  Vector3 at = opponent.transform().position();
  float travelled = 0;
  bool crossed = false;
  for (const auto& wp : mover->wayPoints) {
    ASSERT_TRUE(wp);
    const Vector3 next = wp->transform().position();
    // Walks each stretch in 50 steps, so a stretch of 1000 units is probed every 20. The gate has
    // to be deep enough along the path for one of these points to fall inside.
    for (int i = 1; i <= 50 && !crossed; ++i) {
      const Vector3 p = Vector3::Lerp(at, next, i / 50.0f);
      if (p.x >= gate.min.x && p.x <= gate.max.x && p.y >= gate.min.y && p.y <= gate.max.y && p.z >= gate.min.z && p.z <= gate.max.z) {
        // Counts just the part of this stretch up to the gate; the full stretches before it have
        // been added already, and the break below keeps this one from being added in full.
        travelled += Vector3::Distance(at, p);
        crossed = true;
      }
    }
    if (crossed) break;
    travelled += Vector3::Distance(at, next);
    at = next;
  }
  ASSERT_TRUE(crossed) << "the opponent's path runs through the finish";
  const float limit = *progress::LevelCatalogue::Find(3)->timeLimit;
  // The throttle is free 3 s after the count starts, the opponent leaves 2 s later.
  const float opponentTime = 5 + travelled / mover->speed;
  // The 12 s stand on top of the count for getting up to speed. A direct line of 4500 gives 15 +
  // 30 = 45 s, so the limit must be at least 60 and the opponent may not arrive before 51. A
  // faster opponent or a shorter path for it narrows that margin.
  const float goodPlayer = 3 + 12 + direct / 150;
  EXPECT_LE(goodPlayer, limit - 15) << "three stars stay within reach";
  EXPECT_GE(opponentTime, goodPlayer + 6) << "a good player beats the opponent";
  EXPECT_LE(opponentTime, limit - 4) << "the opponent finishes before the clock runs out";
}

}  // namespace
