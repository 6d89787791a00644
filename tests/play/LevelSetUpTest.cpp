/*
 * Loads a scene for each level and compares the result with tables of what the level should place
 * and switch. SetUpScene builds the objects, PropRules and kMarkers hold the expected outcome, and
 * Load runs the first frame, in which the component reads the store and does its work. Store
 * values must therefore be written before Load, and the checks can follow it directly. The
 * remaining tests cover level numbers out of range, the random choice of craft, the mass of each
 * craft and the values read at start-up.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/core/Random.h"
#include "platform/physics/Rigidbody.h"
#include "play/CheckForLevelsInPlay.h"
#include "tests/play/PlayTestScene.h"

namespace play::test {
namespace {

// Both ends are included, so Range(11, 14) holds 11, 12, 13 and 14.
std::set<int> Range(int first, int last) {
  std::set<int> s;
  for (int i = first; i <= last; ++i) s.insert(i);
  return s;
}
std::set<int> Join(std::initializer_list<std::set<int>> parts) {
  std::set<int> s;
  for (const auto& p : parts) s.insert(p.begin(), p.end());
  return s;
}

// What each level switches, written per prop.
struct PropRule {
  const char* name;
  // Levels that must turn the prop on. A level in neither set must leave the prop as the scene
  // authored it.
  std::set<int> on;
  std::set<int> off;
};

// SetUpScene also creates one object per rule from this table, so a new rule needs a field in the
// Setup declaration that names its object.
const std::vector<PropRule>& PropRules() {
  static const std::vector<PropRule> rules = {
      {"Text321", {3, 15, 16, 17, 18}, {}},
      {"HideBar", {3, 15, 16, 17, 18}, {}},
      {"Missile", Join({{4}, Range(11, 14)}), {}},
      {"Water", Join({{5}, Range(19, 22)}), {}},
      {"Rain", {}, Join({{5}, Range(19, 22)})},
      {"CockpitRain", {}, Join({{5}, Range(19, 22)})},
      {"OrbitRain", {}, Join({{5}, Range(19, 22)})},
      {"Smoke7", Join({{7}, Range(31, 34)}), {}},
      {"Terrain", {8}, Join({Range(15, 22), Range(25, 30), Range(35, 40)})},
      {"Parking", Join({{8}, Range(15, 19), {21, 22}, Range(25, 30), {37, 38}}), {}},
      {"Sea", Join({Range(19, 22), Range(27, 30), {35, 36, 39, 40}}), {}},
      {"Jump", {8}, {}},
      {"Fuel", {10}, {}},
  };
  return rules;
}

// Index into the markers by level, with entry 0 unused. Level 17, for example, starts at marker 8,
// which MarkerPosition puts at 80, 80, -40.
constexpr int kMarkers[41] = {-1, 0, 0, 1, 1, 1, 1, 0, 3, 0, 1, 0, 0, 0, 0, 3, 3, 8, 8, 7, 7, 11,
                              11, 1, 1, 12, 12, 7, 7, 7, 7, 1, 0, 1, 1, 7, 7, 3, 3, 7, 7};

// Each marker gets a position of its own, so a craft placed at the wrong one is noticed.
platform::Vector3 MarkerPosition(int i) { return {10.0f * i, 80, -5.0f * i}; }

// The default mass of 2 differs from every mass the craft table expects, so a mass that was never
// set fails the test.
json SetUpScene(bool propsActive, float sceneMass = 2.0f) {
  json objects = json::array();
  objects.push_back({{"name", "Player"},
                     {"tag", "Player"},
                     {"components", {{{"type", "Rigidbody"}, {"mass", sceneMass}, {"useGravity", false}}}}});
  objects.push_back({{"name", "Rig"}, {"children", {{{"name", "Pivot"}, {"tag", "CameraPivot"}}}}});
  json markers = json::array(), roots = json::array(), setA = json::array(), setB = json::array();
  for (int i = 0; i < 13; ++i) {
    const platform::Vector3 p = MarkerPosition(i);
    // The turn differs per marker too, which lets the test check the rotation separately from the
    // position.
    objects.push_back({{"name", "P" + std::to_string(i)}, {"position", {p.x, p.y, p.z}}, {"rotation", {0, 7.0 * i, 0}}});
    markers.push_back("P" + std::to_string(i));
  }
  for (int i = 1; i <= 40; ++i) {
    // Even levels start switched on and odd ones off, so the setup has to turn its own level on
    // and also turn the others off.
    objects.push_back({{"name", "L" + std::to_string(i)}, {"active", i % 2 == 0}});
    roots.push_back("L" + std::to_string(i));
  }
  for (int i = 0; i < 10; ++i) {
    // The first set starts fully on and the second fully off. A race must then reduce one and pick
    // from the other, and a level without a race must leave both alone.
    objects.push_back({{"name", "A" + std::to_string(i)}, {"active", true}});
    objects.push_back({{"name", "B" + std::to_string(i)}, {"active", false}});
    setA.push_back("A" + std::to_string(i));
    setB.push_back("B" + std::to_string(i));
  }
  for (const PropRule& rule : PropRules()) objects.push_back({{"name", rule.name}, {"active", propsActive}});
  objects.push_back({{"name", "Craft1"}, {"position", {1, 2, 3}}});
  objects.push_back({{"name", "Craft2"}, {"position", {4, 5, 6}}});
  objects.push_back({{"name", "ShowBar"}});
  objects.push_back(
      {{"name", "Setup"},
       {"components",
        {{{"type", "CheckForLevelsInPlay"},
          {"pos", markers},
          {"levelToBeLoaded", roots},
          {"_text_321_Go", "Text321"},
          {"_panelHideInputAxisControlBar", "HideBar"},
          {"missileButton", "Missile"},
          {"level5_19_22ButtonThrowWater", "Water"},
          {"level5_19_22RainStopForFire", "Rain"},
          {"cockpitCamRain", "CockpitRain"},
          {"OrbitCamRain", "OrbitRain"},
          {"level7ColorSmoke", "Smoke7"},
          {"TerrainLevel19", "Terrain"},
          {"parkingEnv", "Parking"},
          {"SeaCarrierEnv", "Sea"},
          {"jumpButton", "Jump"},
          {"imageFuel", "Fuel"},
          {"_1st_chainedCraftsChapter2", setA},
          {"_2nd_chainedCraftsChapter2", setB},
          {"craft1", "Craft1"},
          {"craft2", "Craft2"},
          {"ShowBarDollarRank", "ShowBar"}}}}});
  return objects;
}

class LevelSetUpTest : public PlayTestScene {};

TEST_F(LevelSetUpTest, EveryLevelPlacesTheCraftAndSwitchesItsProps) {
  for (int level = 1; level <= 40; ++level) {
    // Loading with the props on and then off separates a prop that the level switches from one
    // that merely kept its authored state.
    for (bool authored : {true, false}) {
      SCOPED_TRACE("level " + std::to_string(level) + (authored ? ", props authored on" : ", props authored off"));
      store().SetInt("LevelNoOpen", level);
      Load(SetUpScene(authored));

      const platform::Transform& craft = Object("Player").transform();
      EXPECT_EQ(craft.position(), MarkerPosition(kMarkers[level]));
      EXPECT_EQ(craft.rotation(), Object("P" + std::to_string(kMarkers[level])).transform().rotation());

      for (const PropRule& rule : PropRules()) {
        // A level listed under on expects true, one listed under off expects false, and otherwise
        // the authored state must survive.
        const bool expected = rule.on.count(level) ? true : rule.off.count(level) ? false : authored;
        EXPECT_EQ(Active(rule.name), expected) << rule.name;
      }
      for (int root = 1; root <= 40; ++root) EXPECT_EQ(Active("L" + std::to_string(root)), root == level) << root;

      int activeA = 0, activeB = 0;
      for (int i = 0; i < 10; ++i) {
        activeA += Active("A" + std::to_string(i));
        activeB += Active("B" + std::to_string(i));
      }
      // Levels 15 to 18 leave one craft of each set active; elsewhere the authored ten and zero
      // remain.
      const bool race = level >= 15 && level <= 18;
      EXPECT_EQ(activeA, race ? 1 : 10);
      EXPECT_EQ(activeB, race ? 1 : 0);

      // Only levels 17 and 18 move the two extra craft, to markers 9 and 10, next to the player's
      // marker 8.
      const bool placed = level == 17 || level == 18;
      const platform::Vector3 home1{1, 2, 3}, home2{4, 5, 6};
      EXPECT_EQ(Object("Craft1").transform().position(), placed ? MarkerPosition(9) : home1);
      EXPECT_EQ(Object("Craft2").transform().position(), placed ? MarkerPosition(10) : home2);
      EXPECT_FALSE(Active("ShowBar"));
    }
  }
}

TEST_F(LevelSetUpTest, LevelOutsideTheRangeLeavesTheSceneAsAuthored) {
  // The nearest numbers on either side of the valid range 1 to 40.
  for (int level : {0, 41}) {
    store().SetInt("LevelNoOpen", level);
    Load(SetUpScene(true));
    EXPECT_EQ(Object("Player").transform().position(), platform::Vector3::zero());
    for (int root = 1; root <= 40; ++root) EXPECT_EQ(Active("L" + std::to_string(root)), root % 2 == 0);
    EXPECT_TRUE(Active("Terrain"));
  }
}

TEST_F(LevelSetUpTest, CraftSetsAreDrawnAfreshOnEachEntry) {
  std::set<std::string> chosen;
  for (int entry = 0; entry < 12; ++entry) {
    store().SetInt("LevelNoOpen", 15);
    Load(SetUpScene(true));
    for (int i = 0; i < 10; ++i) {
      if (Active("A" + std::to_string(i))) chosen.insert("A" + std::to_string(i));
    }
  }
  // With ten equally likely craft, twelve equal draws in a row have a chance of about one in
  // 10^11, so a single name here means that the choice is not being drawn anew.
  EXPECT_GT(chosen.size(), 1u);
}

TEST_F(LevelSetUpTest, CraftMassFollowsTheCraftNumber) {
  // Indexed by craft number: 0 to 2 weigh 0.9, craft 3 weighs 1.0, craft 9 weighs 0.8 and the
  // others 0.94.
  const float expected[] = {0.9f, 0.9f, 0.9f, 1.0f, 0.94f, 0.94f, 0.94f, 0.94f, 0.94f, 0.8f, 0.94f, 0.94f};
  for (int craft = 0; craft < 12; ++craft) {
    store().SetInt("PlaneInUse", craft);
    store().SetInt("LevelNoOpen", 1);
    Load(SetUpScene(true));
    EXPECT_FLOAT_EQ(Object("Player").GetComponent<platform::Rigidbody>()->mass, expected[craft]) << craft;
  }
  // No craft has the number -1, so the mass authored in the scene must be kept.
  store().SetInt("PlaneInUse", -1);
  Load(SetUpScene(true, 2.5f));
  EXPECT_FLOAT_EQ(Object("Player").GetComponent<platform::Rigidbody>()->mass, 2.5f);
}

TEST_F(LevelSetUpTest, StartUpReadsTheStoreAndRunsAtFullSpeed) {
  store().SetInt("LevelNoOpen", 4);
  store().SetInt("Coins", 1234);
  store().SetInt("rank", 9);
  store().SetInt("rankonshoulder", 2);
  // Stands for a game left paused by the previous scene; the start-up must set the time running
  // again.
  platform::Time::SetTimeScale(0);
  Load(SetUpScene(true));
  const CheckForLevelsInPlay& setup = *Object("Setup").GetComponent<CheckForLevelsInPlay>();
  EXPECT_EQ(platform::Time::timeScale(), 1);
  EXPECT_EQ(setup.levelNo, 4);
  EXPECT_EQ(setup.previous_Amount_Of_Coins, 1234);
  EXPECT_EQ(setup.rank, 9);
  EXPECT_EQ(setup.rankonShoulder, 2);
  // No field of the Setup declaration names the pivot, so the component has to find it in the
  // scene by itself.
  EXPECT_EQ(setup.camPivot.get(), Find("Rig/Pivot"));
  EXPECT_FALSE(setup.controlUpdate);
}

}  // namespace
}  // namespace play::test
