/*
 * Builds small scenes from JSON and plays them frame by frame to pin down the missile levels: the
 * sight that arms the launch button, the homing missile, and a forward sensor that blows up what
 * its sweep meets. A launch copies an inactive template, the hit lowers a static counter, and the
 * last hit writes progress to the store. Flags and counters are static and outlive a scene, so
 * tests set them on purpose before the step that reads them. Some hits come from real flight;
 * others are handed straight to the collision handler so that time and order stay exact.
 */
#include "missions/MissileMove.h"

#include <gtest/gtest.h>

#include "missions/ShootandDestroyLevel4_11_14.h"
#include "missions/SpikeBallKillersFourthLevel.h"
#include "platform/ui/Button.h"
#include "tests/play/PlayTestScene.h"

namespace missions {
namespace {

using platform::GameObject;
using platform::Vector3;
using play::AllCraftCollisionControls;
using play::test::json;

// Used as a plain index on the bodies but as a bit in the sensor's mask, where 1 << 10 = 1024.
// Both uses must change together or the sensor stops meeting the targets.
constexpr int kTargetLayer = 10;

// A target: a parent holding the body (tagged "enemy", on the target layer) and its detection
// volume (a sphere trigger tagged "SpikeBall").
json Target(const std::string& name, const Vector3& at, bool active = true) {
  // The position sits on the parent, so moving the parent carries body and volume along. Seen from
  // the origin, a target at z has its volume's near side at z - 40 and its body's near face at z -
  // 6; the distances in the tests rest on these two numbers.
  return {{"name", name},
          {"active", active},
          {"position", {at.x, at.y, at.z}},
          {"children",
           {{{"name", "Body"},
             {"tag", "enemy"},
             {"layer", kTargetLayer},
             {"components", {{{"type", "BoxCollider"}, {"size", {12, 12, 12}}}}}},
            {{"name", "Volume"},
             {"tag", "SpikeBall"},
             {"components", {{{"type", "SphereCollider"}, {"radius", 40}, {"isTrigger", true}}}}}}}};
}

class MissileStrikeTest : public play::test::PlayTestScene {
 protected:

  // The craft at the origin looking along +z with its sight and launcher, a HUD with the missile
  // button and the marker, a missile template and the given targets.
  void Start(int level, std::vector<json> targets) {
    // Stored before Load, so the level number is in place when the scene's components start.
    store().SetInt("LevelNoOpen", level);
    json objects = json::array();
    objects.push_back({{"name", "Cam"}, {"tag", "MainCamera"}, {"position", {0, 5, -20}},
                       {"components", {{{"type", "Camera"}}}}});
    // The button starts disabled and the marker and panel start hidden, so finding one of them on
    // shows that the sight switched it on.
    objects.push_back({{"name", "Canvas"},
                       {"components", {{{"type", "Canvas"}}}},
                       {"children",
                        {{{"name", "Missile"}, {"components", {{{"type", "Image"}}, {{"type", "Button"}, {"interactable", false}}}}},
                         {{"name", "Marker"}, {"active", false}, {"components", {{{"type", "RectTransform"}}, {{"type", "Image"}}}}},
                         {{"name", "Panel"}, {"active", false}, {"children", {{{"name", "Text"}, {"components", {{{"type", "Text"}}}}}}}}}}});
    // The template is inactive but carries the "missile" tag, so its copies can be counted by tag
    // while it stays out of the count. Its box lies ahead of the pivot, from 14 - 6 = 8 to 14 + 6
    // = 20, and therefore touches a target before the pivot gets there.
    objects.push_back({{"name", "MissileTemplate"},
                       {"active", false},
                       {"tag", "missile"},
                       {"components",
                        {{{"type", "Rigidbody"}, {"useGravity", false}, {"mass", 0.05}},
                         {{"type", "BoxCollider"}, {"size", {1, 1, 12}}, {"center", {0, 0, 14}}},
                         {{"type", "MissileMove"}, {"blast", "Blast"}}}}});
    objects.push_back({{"name", "Blast"}, {"active", false}, {"tag", "blast"}});
    objects.push_back({{"name", "MiniMapDisplay"}});
    objects.push_back({{"name", "Player"},
                       {"tag", "Player"},
                       {"components",
                        {{{"type", "AudioSource"}, {"playOnAwake", false}},
                         {{"type", "ShootandDestroyLevel4_11_14"},
                          {"missileButton", "Canvas/Missile"},
                          {"imageHighlighted", "generated:ring"},
                          {"imageSimple", "generated:circle"},
                          {"imageOfDetection", "Canvas/Marker"},
                          {"FireItem", {"MissileTemplate"}},
                          {"soundOfMissile", "missile_launch"},
                          {"alarmingTune", "alarm"},
                          {"_instruction_Text", "Canvas/Panel/Text"},
                          {"panelInstructions", "Canvas/Panel"}}}}});
    for (auto& t : targets) objects.push_back(t);
    Load(objects);
  }
  // Looked up afresh on each call because a test may call Start more than once, and a reference
  // kept from the earlier scene would no longer belong to the current one.
  ShootandDestroyLevel4_11_14& sight() { return *Object("Player").GetComponent<ShootandDestroyLevel4_11_14>(); }
  bool armed() { return Object("Canvas/Missile").GetComponent<platform::Button>()->interactable; }
  // FindAll also returns inactive objects, so the activeSelf test is what keeps the templates out
  // of the number.
  int Count(const char* tag) {
    return static_cast<int>(
        engine.activeScene().FindAll([tag](GameObject& g) { return g.CompareTag(tag) && g.activeSelf(); }).size());
  }
  // Fills in just the object that was hit and calls the handler directly. This gives one contact
  // at a known moment without waiting for the missile to fly there.
  void Collide(GameObject& missile, const std::string& path) {
    platform::Collision c;
    c.gameObject = &Object(path);
    missile.GetComponent<MissileMove>()->OnCollisionEnter(c);
  }
  // The template shares the tag, so the activeSelf test matters here too. With several missiles in
  // flight the last one found is returned.
  GameObject& Launched() {
    auto all = engine.activeScene().FindAll([](GameObject& g) { return g.CompareTag("missile") && g.activeSelf(); });
    if (all.empty()) ADD_FAILURE() << "no missile in flight";
    return *all.back();
  }
};

// Reach is measured to the volume's surface and not to the target's centre: at 1330 the near side
// is at 1290 and arms, at 1400 it is at 1360 and does not. The target 150 to the side still passes
// 150 - 40 = 110 clear of the line of sight.
TEST_F(MissileStrikeTest, SightArmsOnlyForADetectionVolumeInLineWithin1300) {
  struct Case {
    Vector3 at;
    bool armed;
  } cases[] = {
      {{0, 0, 1200}, true},    // ahead, the volume's near side at 1160
      {{0, 0, 1330}, true},    // the near side at 1290: still within reach
      {{0, 0, 1400}, false},   // out of reach
      {{150, 0, 600}, false},  // within reach but off the line
      {{0, 0, -300}, false},   // behind
  };
  for (const Case& c : cases) {
    // The z values differ in all five cases, so z alone names the failing one.
    SCOPED_TRACE(c.at.z);
    Start(11, {Target("Boat", c.at)});
    Frame();
    // Button and marker must agree after a single frame; a change that updates one without the
    // other fails here.
    EXPECT_EQ(armed(), c.armed);
    EXPECT_EQ(Active("Canvas/Marker"), c.armed);
  }
}

TEST_F(MissileStrikeTest, SightIsBlindOutsideTheMissileLevelsAndKeepsItsStateForOtherHits) {
  // The near side is at 560, well within reach and straight ahead, so the level number is what
  // keeps the button off.
  Start(5, {Target("Boat", {0, 0, 600})});
  Frame();
  EXPECT_FALSE(armed());

  // Something else in line (a hill) leaves button and marker as they were.
  Start(4, {Target("Post", {0, 0, 600}),
            {{"name", "Hill"}, {"position", {0, 0, 300}}, {"components", {{{"type", "BoxCollider"}, {"size", {50, 50, 5}}}}}}});
  // The hill's 50 by 50 face covers the line at 300, in front of the target at 600. The sight
  // meets the hill first and the button keeps its disabled start state.
  Frame();
  EXPECT_FALSE(armed());
  Object("Hill").transform().SetPosition({0, 0, -2000});
  Frame();
  EXPECT_TRUE(armed());
  // The same hill now returns after the sight has armed. Taken together with the first half, this
  // shows that a foreign hit neither arms nor disarms.
  Object("Hill").transform().SetPosition({0, 0, 300});
  Frame();
  EXPECT_TRUE(armed());
  EXPECT_TRUE(Active("Canvas/Marker"));
}

TEST_F(MissileStrikeTest, TheFireHintShowsOncePerOpeningOfThePanel) {
  Start(4, {Target("Post", {0, 0, 600})});
  // The target stays in line throughout, so the hint can return without the test moving anything.
  // The second run ends at 1.0 + 4.5 = 5.5 s, half a second after the panel was hidden.
  Run(1.0f);
  EXPECT_TRUE(Active("Canvas/Panel"));
  EXPECT_EQ(sight().count, 0);
  Run(4.5f);  // hidden 5 s after the hint: the next frame in line shows it again
  EXPECT_EQ(sight().count, 0);
  EXPECT_EQ(sight()._instruction_Text->text, "Tap missile button to destroy the target..");
}

TEST_F(MissileStrikeTest, OneMissilePerPressAndAtMostOneEveryTwoSeconds) {
  // At 3000 the target is too far for the first missile to arrive during the test, so both
  // missiles are still in flight when two are expected.
  Start(12, {Target("Boat", {0, 0, 3000})});
  sight().FireMissile("fire");
  sight().FireMissile("fire");
  sight().FireMissile("missile");
  // Launches are counted after a frame. Three calls before that frame, with two different strings,
  // still give one missile.
  Frame();
  EXPECT_EQ(Count("missile"), 1);
  Run(1.0f);
  sight().FireMissile("fire");
  Frame();
  EXPECT_EQ(Count("missile"), 1);
  // This press comes a little over 2.1 s after the launch. The refused press at 1 s must not
  // restart the wait, or this one would be refused as well.
  Run(1.1f);
  sight().FireMissile("fire");
  Frame();
  EXPECT_EQ(Count("missile"), 2);

  // Level 6 has a target and a press like level 12, yet no missile may appear.
  Start(6, {Target("Boat", {0, 0, 3000})});
  sight().FireMissile("fire");
  Frame();
  EXPECT_EQ(Count("missile"), 0);
}

TEST_F(MissileStrikeTest, MissileHomesOnTheTargetAndItsHitCountsOnce) {
  // The counter is static and loading the scene leaves it alone, so it can be set before Start.
  // One hit takes it from 3 to 2, which is short of finishing the level.
  AllCraftCollisionControls::missileHitCounter = 3;
  Start(4, {Target("Post1", {300, 0, 700}), Target("Post2", {0, 0, 3000})});
  sight().FireMissile("fire");
  // Post1 lies about 23 degrees off the nose and some 760 units away. For the missile to be gone
  // at 2.5 s, with half a second between hit and removal, it must strike within about 2 s.
  Run(2.5f);  // off the nose at first: it turns in and flies into the body
  EXPECT_EQ(Find("Post1"), nullptr);
  // An ASSERT, because the later contacts look up Post2/Body and have no meaning without it.
  ASSERT_NE(Find("Post2"), nullptr);
  EXPECT_EQ(AllCraftCollisionControls::missileHitCounter, 2);
  EXPECT_TRUE(AllCraftCollisionControls::misswaterinfoFireThrow);
  EXPECT_EQ(Count("blast"), 1);
  EXPECT_EQ(Count("missile"), 0);  // gone 0.5 s after its hit
  EXPECT_FALSE(AllCraftCollisionControls::levelFinished);

  // A second contact of one missile, or another missile while the hit is handled, counts nothing;
  // a missile launched later counts again.
  Run(1.0f);
  // The first launch is 3.5 s old by now, so the two-second spacing has passed and this press does
  // launch.
  sight().FireMissile("fire");
  Frame();
  GameObject& first = Launched();
  Collide(first, "Post2/Body");
  // The repeated contact must leave the counter at 1. Counting it would bring the counter to 0,
  // the value that completes the level.
  Collide(first, "Post2/Body");
  EXPECT_EQ(AllCraftCollisionControls::missileHitCounter, 1);
  Run(2.1f);
  // The target outlives its hit for a while, so its removal is checked 2.1 s later and not
  // straight after the contact.
  ASSERT_TRUE(Find("Post2") == nullptr);
}

TEST_F(MissileStrikeTest, MissileWithoutTargetStaysAndIsGoneAfterSixSeconds) {
  Start(11, {});
  sight().FireMissile("fire");
  Frame();
  // Kept as a copy, since the later check compares it with where the missile is 5.8 s on.
  const Vector3 start = Launched().transform().position();
  Run(5.8f);
  EXPECT_EQ(Launched().transform().position(), start);
  // The two runs bracket the lifetime: the missile is still there after one frame and 5.8 s, and
  // gone after another 0.3 s, just past 6 s.
  Run(0.3f);
  EXPECT_EQ(Count("missile"), 0);
}

// Stars follow the seconds left on the clock: 60 and 70 expect three, 35 two and 20 one, while 45
// expects no entry.
TEST_F(MissileStrikeTest, LastHitCompletesWithStarsByRuleA) {
  struct Case {
    int level;
    float timeLeft;
    int stars;  // 0: none written
  } cases[] = {{4, 70, 3}, {11, 35, 2}, {13, 20, 1}, {4, 45, 0}, {14, 60, 3}};
  for (const Case& c : cases) {
    // Level and time are both in the trace because level 4 appears twice: 4070 and 4045 tell the
    // two cases apart.
    SCOPED_TRACE(c.level * 1000 + c.timeLeft);
    // GoogleTest calls SetUp once per test, not once per case. Without this call the second level
    // 4 case, which expects no stars, would still find the three written by the first.
    PlayTestScene::SetUp();
    // With one hit left, the next contact is the completing one.
    AllCraftCollisionControls::missileHitCounter = 1;
    Start(c.level, {Target("T", {0, 0, 2000})});
    // This scene has no clock component to count down, so the value set here still holds when the
    // hit arrives.
    TimeCountDown::_countDownTimeLeft = c.timeLeft;
    sight().FireMissile("fire");
    Frame();
    Collide(Launched(), "T/Body");
    EXPECT_TRUE(AllCraftCollisionControls::levelFinished);
    EXPECT_FALSE(Active("MiniMapDisplay"));
    EXPECT_EQ(store().GetInt("starl" + std::to_string(c.level)), c.stars);
    // Level 4 records its progress under a key of its own. The other levels here share one key and
    // store their place in the group: 11 gives 1, 13 gives 3 and 14 gives 4.
    if (c.level == 4) {
      EXPECT_EQ(store().GetInt("chap1LevelsLockImages"), 4);
    } else {
      EXPECT_EQ(store().GetInt("destroylevels"), c.level - 10);
    }
  }
}

// Level 12 stands for category step 2. A stored completion of 1 rises to 2, and a 2 or 3 stays.
// The unlock counter goes up by one but not past 2, and a completion of 3, already beyond this
// level, leaves it at 0.
TEST_F(MissileStrikeTest, CompletionRecordsCategoryProgressUpwardOnlyAndNeverFinishesAFailedLevel) {
  struct Case {
    int completion, chapUnlock;
    int completionAfter, chapUnlockAfter;
  } cases[] = {{1, 0, 2, 1}, {2, 1, 2, 2}, {2, 2, 2, 2}, {3, 0, 3, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.completion * 10 + c.chapUnlock);
    PlayTestScene::SetUp();
    store().SetInt("destroycompletion", c.completion);
    store().SetInt("chapUnlockcounter", c.chapUnlock);
    AllCraftCollisionControls::missileHitCounter = 1;
    // A failure declared before the last hit does not stop progress and stars from being written;
    // what it blocks is levelFinished.
    AllCraftCollisionControls::levelFailed = true;
    Start(12, {Target("T", {0, 0, 2000})});
    TimeCountDown::_countDownTimeLeft = 100;
    sight().FireMissile("fire");
    Frame();
    Collide(Launched(), "T/Body");
    EXPECT_EQ(store().GetInt("destroycompletion"), c.completionAfter);
    EXPECT_EQ(store().GetInt("chapUnlockcounter"), c.chapUnlockAfter);
    EXPECT_EQ(store().GetInt("starl12"), 3);
    EXPECT_FALSE(AllCraftCollisionControls::levelFinished);
  }
}

// ---- The forward sensor.

class SpikeBallSensorTest : public MissileStrikeTest {
 protected:
  // The sensor has a separate target list for each level, so the caller names the field to fill.
  // It must be the list that belongs to the level, since that is where the next target comes from.
  void StartSensor(int level, std::vector<json> targets, const std::string& arrayField, std::vector<std::string> order) {
    store().SetInt("LevelNoOpen", level);
    json objects = json::array();
    objects.push_back({{"name", "MiniMapDisplay"}});
    objects.push_back({{"name", "Flash"}, {"active", false}, {"tag", "blast"}});
    objects.push_back({{"name", "Wreck"}, {"active", false}, {"tag", "wreck"}});
    // The mask admits layer 10 alone, so the sweep meets a target's body but not its volume, which
    // has no layer set.
    objects.push_back({{"name", "Sensor"},
                       {"components",
                        {{{"type", "SpikeBallKillersFourthLevel"},
                          {"sphereRadius", 4},
                          {"maxDistance", 50},
                          {"layerMask", 1 << kTargetLayer},
                          {"blastParticles", "Flash"},
                          {"destroyedBlastItem", "Wreck"},
                          {arrayField, order}}}}});
    for (auto& t : targets) objects.push_back(t);
    Load(objects);
  }
  // At 30 the body's near face is at 24, within the sweep's reach of 50. Moving the parent brings
  // the whole target.
  void Bring(const std::string& target) { Object(target).transform().SetPosition({0, 0, 30}); }
};

TEST_F(SpikeBallSensorTest, BlowsUpTheTargetAheadAndSwitchesOnTheNextInTheLevelsOrder) {
  std::vector<json> boats;
  std::vector<std::string> order;
  for (int i = 0; i < 6; ++i) {
    // Parked from 5000 on, far beyond the sweep, with just the first one active. Each target is
    // then met when the test brings it in, not earlier.
    boats.push_back(Target("Boat" + std::to_string(i), {0, 0, 5000.0f + 100 * i}, i == 0));
    order.push_back("Boat" + std::to_string(i));
  }
  StartSensor(14, boats, "levelFourteenththItems", order);
  EXPECT_EQ(SpikeBallKillersFourthLevel::spikeBallCounter, 6);
  Bring("Boat0");
  Frame();
  EXPECT_EQ(SpikeBallKillersFourthLevel::spikeBallCounter, 5);
  EXPECT_EQ(Count("blast"), 1);
  EXPECT_EQ(Count("wreck"), 1);
  Run(1.0f);  // still in the sweep, but a detection is being handled
  EXPECT_EQ(SpikeBallKillersFourthLevel::spikeBallCounter, 5);
  // The frame and 1.6 s together outlast the handling of a detection: the target and its blast are
  // gone and the next target is on.
  Run(0.6f);
  EXPECT_EQ(Find("Boat0"), nullptr);  // the parent of the body
  EXPECT_EQ(Count("blast"), 0);
  // The list is walked from its end. The counter left after a hit is the index of the next entry:
  // 5 left switches on Boat5, then 4 left Boat4, down to Boat1.
  EXPECT_TRUE(Active("Boat5"));
  EXPECT_FALSE(Active("Boat1"));
  // Four more: entries 4, 3, 2, 1 come on in turn; the sixth hit switches on nothing.
  for (int entry : {5, 4, 3, 2}) {
    Bring("Boat" + std::to_string(entry));
    // Waiting 1.6 s lets the current detection finish before the next target arrives; a target
    // brought in sooner would meet a sensor that is still busy.
    Run(1.6f);
    EXPECT_TRUE(Active("Boat" + std::to_string(entry - 1))) << entry;
  }
  EXPECT_EQ(SpikeBallKillersFourthLevel::spikeBallCounter, 1);
  EXPECT_FALSE(AllCraftCollisionControls::levelFinished);
  AllCraftCollisionControls::levelFailed = true;
  Bring("Boat1");
  Frame();
  // The sensor finishes the level without looking at a failure, and writes no stars.
  EXPECT_TRUE(AllCraftCollisionControls::levelFinished);
  EXPECT_FALSE(Active("MiniMapDisplay"));
  EXPECT_EQ(store().GetInt("destroycompletion"), 4);
  EXPECT_EQ(store().GetInt("starl14"), 0);
}

TEST_F(SpikeBallSensorTest, InLevel4TheBodyItselfIsRemovedAndOnlyEnemiesCount) {
  StartSensor(4, {Target("Post", {0, 0, 3000}), {{"name", "Rock"}, {"layer", kTargetLayer}, {"position", {0, 0, 3000}},
                                                   {"components", {{{"type", "BoxCollider"}, {"size", {10, 10, 10}}}}}}},
              "levelFourthItems", {"Post"});
  // The rock is on the target layer and in the sweep but has no "enemy" tag. After 2 s the counter
  // is still 3, so the layer alone does not make a hit.
  Bring("Rock");
  Run(2.0f);
  EXPECT_EQ(SpikeBallKillersFourthLevel::spikeBallCounter, 3);
  // Taken out of the way first, because the post is about to be placed at the same spot.
  Object("Rock").transform().SetPosition({0, 0, 3000});
  Bring("Post");
  Run(1.6f);
  EXPECT_EQ(SpikeBallKillersFourthLevel::spikeBallCounter, 2);
  // The parent survives here and loses its body, whereas in level 14 the parent itself is removed.
  ASSERT_NE(Find("Post"), nullptr);
  EXPECT_EQ(Find("Post/Body"), nullptr);
}

}  // namespace
}  // namespace missions
