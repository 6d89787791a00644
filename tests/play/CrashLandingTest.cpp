/*
 * Checks how a flight ends: by a crash, by a landing in level 6, by an empty fuel gauge or by lost
 * balloons. Tests choose the level before Load, then strike objects or set the static counters and
 * the craft's position directly. Time is then run past the delays that separate a crash or landing
 * from its result. Hit is used for solid colliders and Touch for triggers.
 */
#include <gtest/gtest.h>

#include "platform/audio/AudioListener.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/play/PlayTestScene.h"

namespace play::test {
namespace {

using A = AllCraftCollisionControls;

class CrashLandingTest : public PlayTestScene {
 protected:
  int Explosions() {
    return static_cast<int>(engine.activeScene()
                                .FindAll([](platform::GameObject& g) { return g.CompareTag("explosion") && g.activeSelf(); })
                                .size());
  }
  json Ground() {
    return {{"name", "Ground"}, {"tag", "lb_groundTarget"}, {"components", {{{"type", "BoxCollider"}}}}};
  }
};

TEST_F(CrashLandingTest, TwoGroundContactsMakeOneCrash) {
  store().SetInt("LevelNoOpen", 1);
  Load(With(World(), {Craft(), Ground()}));
  Hit("Ground");
  Hit("Ground");
  EXPECT_EQ(Explosions(), 1);
  EXPECT_TRUE(A::infoCrashOfCraft);
  EXPECT_FALSE(Active("Main"));
  EXPECT_FALSE(Active("Orbit"));
  EXPECT_FALSE(Active("Player/Cockpit"));
  ASSERT_NE(Find("CrashCam"), nullptr);  // left behind at the scene root
  EXPECT_TRUE(Active("CrashCam"));
  EXPECT_FALSE(A::levelFailed);

  Run(2.05f);  // the craft freezes, the sound goes and the explosion is cleared away
  EXPECT_EQ(Object("Player").GetComponent<platform::Rigidbody>()->constraints, platform::RigidbodyConstraints::FreezeAll);
  EXPECT_EQ(platform::AudioListener::volume, 0);
  EXPECT_EQ(Explosions(), 0);
  EXPECT_FALSE(A::levelFailed);
  // 3.05 s after the crash: the failure comes about 1 s after the explosion is cleared.
  Run(1.0f);
  EXPECT_TRUE(A::levelFailed);
}

TEST_F(CrashLandingTest, NoCrashAfterTheLevelIsWon) {
  store().SetInt("LevelNoOpen", 2);
  Load(With(World(), {Craft(), {{"name", "Hangar"}, {"tag", "environment"}, {"components", {{{"type", "BoxCollider"}}}}},
                      {{"name", "Rival"}, {"tag", "racer"}, {"components", {{{"type", "BoxCollider"}, {"isTrigger", true}}}}}}));
  A::levelFinished = true;
  Hit("Hangar");
  EXPECT_EQ(Explosions(), 0);
  EXPECT_FALSE(A::infoCrashOfCraft);
  // An opponent still blows the craft up, but the won level does not fail.
  Touch("Rival");
  EXPECT_EQ(Explosions(), 1);
  // A crash fails an open level after about 3 s, so 3.5 s is long enough for a failure to show.
  Run(3.5f);
  EXPECT_FALSE(A::levelFailed);
}

TEST_F(CrashLandingTest, OpponentTagMustBeExact) {
  store().SetInt("LevelNoOpen", 3);
  Load(With(World(), {Craft(), {{"name", "Fan"}, {"tag", "racers"}, {"components", {{{"type", "BoxCollider"}, {"isTrigger", true}}}}},
                      {{"name", "Rival"}, {"tag", "racer"}, {"components", {{{"type", "BoxCollider"}, {"isTrigger", true}}}}}}));
  // The tag racers contains racer, so a prefix or substring match would crash the craft here.
  Touch("Fan");
  EXPECT_FALSE(A::infoCrashOfCraft);
  Touch("Rival");
  EXPECT_TRUE(A::infoCrashOfCraft);
  Touch("Rival");
  EXPECT_EQ(Explosions(), 1);
  Run(3.1f);
  EXPECT_TRUE(A::levelFailed);
}

struct LandingCase {
  platform::Vector3 position;
  bool lands;
};

// Adds a LandingCase to the crash fixture, so each case runs as its own test with the same
// helpers.
class LandingBoxTest : public CrashLandingTest, public ::testing::WithParamInterface<LandingCase> {};

TEST_P(LandingBoxTest, BoundsAreInclusive) {
  store().SetInt("LevelNoOpen", 6);
  missions::TimeCountDown::_countDownTimeLeft = 65;
  Load(With(World(), {Craft({{"level6FinishLandingFlag", "Flag"}}), {{"name", "Flag"}}}));
  // Set after Load, which puts 5 here for level 6; with stunts left, no landing is accepted.
  A::_stuntConter = 0;  // every tunnel flown
  Object("Player").transform().SetPosition(GetParam().position);
  Frame();
  // controlUpdate is set in the first frame inside the box, while the level gets 4.1 s to finish.
  EXPECT_EQ(craft().controlUpdate, GetParam().lands);
  Run(4.1f);
  EXPECT_EQ(A::levelFinished, GetParam().lands);
  EXPECT_EQ(Find("Flag") == nullptr, GetParam().lands);
  if (GetParam().lands) {
    EXPECT_EQ(store().GetInt("starl6"), 3);
    EXPECT_EQ(store().GetInt("chap1LevelsLockImages"), 6);
    EXPECT_EQ(Object("Canvas/Landing").GetComponent<platform::Text>()->text, " You are safe now!");
    EXPECT_FALSE(Find("MiniMapDisplay")->activeSelf());
  }
}

// The box runs from -225 to 525 in x and from -432 to 350 in z, with 85 as its top. The first two
// cases lie exactly on these limits and the third inside. Each failing case is 0.5 beyond one
// limit and within the others, so a failure points to one comparison.
INSTANTIATE_TEST_SUITE_P(Box, LandingBoxTest,
                         ::testing::Values(LandingCase{{525, 85, -432}, true}, LandingCase{{-225, 80, 350}, true},
                                           LandingCase{{100, 80.5f, 0}, true}, LandingCase{{525.5f, 80, 0}, false},
                                           LandingCase{{0, 85.5f, 0}, false}, LandingCase{{0, 80, 350.5f}, false},
                                           LandingCase{{-225.5f, 80, 0}, false}, LandingCase{{0, 80, -432.5f}, false}));

TEST_F(CrashLandingTest, HoveringOverTheAirfieldBeforeTheLastTunnelDoesNotLand) {
  store().SetInt("LevelNoOpen", 6);
  Load(With(World(), {Craft({}, {100, 80, 0})}));
  A::_stuntConter = 1;
  // The position is inside the landing box and 5 s is longer than a landing takes, so only the
  // stunt still left prevents it.
  Run(5.0f);
  EXPECT_FALSE(A::levelFinished);
  EXPECT_FALSE(craft().controlUpdate);
}

TEST_F(CrashLandingTest, FuelDrainsOnlyWithTheThrottleOpen) {
  store().SetInt("LevelNoOpen", 40);
  Load(With(World(), {Craft()}));
  platform::Image& gauge = *Object("Canvas/Fuel").GetComponent<platform::Image>();
  Run(10.0f);
  EXPECT_FLOAT_EQ(gauge.fillAmount, 1.0f);
  flight::InputAxisScrollbar::infoAboutTrottleValueForallLevel = true;
  // An open throttle burns 0.01 a second, so 10 s take 0.1 from the full gauge.
  Run(10.0f, 0.1f);
  EXPECT_NEAR(gauge.fillAmount, 0.9f, 1e-3f);
  gauge.fillAmount = 0.0005f;
  // 0.1 s burns 0.001, more than the 0.0005 left, so the gauge must stop at 0 and not go negative.
  Run(0.1f, 0.1f);
  EXPECT_EQ(gauge.fillAmount, 0.0f);
  EXPECT_TRUE(A::levelFailed);
}

TEST_F(CrashLandingTest, TenLostBalloonsFailLevel9Once) {
  store().SetInt("LevelNoOpen", 9);
  Load(With(World(), {Craft()}));
  // The flag is a message for one frame: the frame has to clear it and take one from the 10 that
  // Load set. Nine losses leave 1, and the tenth fails the level.
  for (int i = 0; i < 9; ++i) {
    missions::DestroySelf::parachuteWasted = true;
    Frame();
    EXPECT_FALSE(missions::DestroySelf::parachuteWasted);
  }
  EXPECT_EQ(A::_parachuteWasted, 1);
  EXPECT_FALSE(A::levelFailed);
  missions::DestroySelf::parachuteWasted = true;
  Frame();
  EXPECT_TRUE(A::levelFailed);
  EXPECT_TRUE(craft().controlUpdate);
}

TEST_F(CrashLandingTest, LostBalloonsAfterTheTenthCatchDoNotFail) {
  store().SetInt("LevelNoOpen", 9);
  Load(With(World(), {Craft()}));
  A::levelFinished = true;
  A::_parachuteWasted = 0;
  // The counter already stands at 0, but a finished level must not fail; controlUpdate is still
  // set.
  Frame();
  EXPECT_FALSE(A::levelFailed);
  EXPECT_TRUE(craft().controlUpdate);
}

}  // namespace
}  // namespace play::test
