// The self-running loops of the parachute and balloon promo scenes.
#include <gtest/gtest.h>

#include "platform/core/Vector3.h"
#include "presentation/PromoCatchBalloons.h"
#include "presentation/PromoParachuteLanding.h"
#include "tests/play/PlayTestScene.h"

namespace presentation {
namespace {

using platform::GameObject;
using play::test::json;

class PromoParachuteLandingTest : public play::test::PlayTestScene {
 protected:
  // The level number goes into the store before the scene loads, so the promo finds it there
  // whenever it first looks. Promo itself starts inactive, which lets each test choose the moment
  // its clock begins.
  void Start(int level) {
    store().SetInt("LevelNoOpen", level);
    Load({{{"name", "CargoCamera"}},
          {{"name", "Jumper"},
           {"active", false},
           {"tag", "jumper"},
           {"position", {5, 200, 7}},
           {"children", {{{"name", "JumperCamera"}, {"active", false}}}}},
          {{"name", "Promo"},
           {"active", false},
           {"components",
            {{{"type", "PromoParachuteLanding"}, {"parachute", "Jumper"}, {"cargoCamera", "CargoCamera"}}}}}});
  }
  // The template carries the same tag as the jumpers made from it but stays switched off, so the
  // activeSelf test keeps it out and only jumpers in the air are counted.
  std::vector<GameObject*> Jumpers() {
    return engine.activeScene().FindAll([](GameObject& g) { return g.CompareTag("jumper") && g.activeSelf(); });
  }
};

TEST_F(PromoParachuteLandingTest, Level8DropsThreeJumpersAndCutsToEach) {
  Start(8);
  Object("Promo").SetActive(true);
  Run(3.4f);
  EXPECT_TRUE(Jumpers().empty());
  Run(0.2f);  // 3.6 s: the first jump, at the template's place, still seen from the cargo camera
  ASSERT_EQ(Jumpers().size(), 1u);
  // This reference is used only up to 4.1 s, while the jumper is still up; by 10.1 s the search no
  // longer finds it.
  GameObject& first = *Jumpers()[0];
  EXPECT_NEAR(first.transform().position().y, 200.0f, 1e-3f);
  EXPECT_TRUE(Active("CargoCamera"));
  Run(0.5f);  // 4.1 s: the jumper's own camera
  EXPECT_FALSE(Active("CargoCamera"));
  EXPECT_TRUE(first.transform().children().front()->gameObject().activeSelf());
  EXPECT_FALSE(Object("Jumper/JumperCamera").activeSelf());  // the template keeps its camera off
  Run(6.0f);  // 10.1 s: the cargo view is back, the jumper gone
  EXPECT_TRUE(Active("CargoCamera"));
  EXPECT_TRUE(Jumpers().empty());
  int spawned = 1;
  // The loop runs from 10.1 s to 45.1 s in one-second windows, and spawned begins at 1 for the
  // jumper already seen. A jump shows as a rise in the count: 13.5 s falls in the window from 13.1
  // to 14.1 s, and 23.5 s in the one from 23.1 to 24.1 s.
  for (int second = 11; second <= 45; ++second) {
    const std::size_t before = Jumpers().size();
    Run(1.0f);
    if (Jumpers().size() > before) ++spawned;
  }
  EXPECT_EQ(spawned, 3);  // at 3.5, 13.5 and 23.5 s, then no more
  EXPECT_EQ(Object("Promo").GetComponent<PromoParachuteLanding>()->counter, -2);
}

TEST_F(PromoParachuteLandingTest, OtherLevelsOnlyBringTheCargoCameraBack) {
  Start(9);
  Object("Promo").SetActive(true);
  // The camera is switched off by hand so that its return can be seen: still off at 9.9 s, on
  // again at 10.1 s.
  Object("CargoCamera").SetActive(false);
  Run(9.9f);
  EXPECT_FALSE(Active("CargoCamera"));
  Run(0.2f);
  EXPECT_TRUE(Active("CargoCamera"));
  // Switching it off a second time shows that the loop repeats, since it is back by 20.1 s.
  Object("CargoCamera").SetActive(false);
  Run(10.0f);
  EXPECT_TRUE(Active("CargoCamera"));
  EXPECT_TRUE(Jumpers().empty());
}

// The catching craft of the balloon promo, touched by hand.
class PromoCatchBalloonsTest : public play::test::PlayTestScene {
 protected:
  void SetUp() override {
    PlayTestScene::SetUp();
    // One component list serves all three objects. The boxes reach 5 units from their centres, so
    // at z 0, 50 and 90 they stay apart.
    json trigger = {{{"type", "BoxCollider"}, {"isTrigger", true}, {"size", {10, 10, 10}}}};
    Load({{{"name", "Balloon"}, {"tag", "cutsceneenemy"}, {"components", trigger}},
          {{"name", "Other"}, {"tag", "cutsceneenemy"}, {"position", {0, 0, 50}}, {"components", trigger}},
          {{"name", "Cloud"}, {"tag", "stunt"}, {"position", {0, 0, 90}}, {"components", trigger}},
          {{"name", "Craft"}, {"components", {{{"type", "PromoCatchBalloons"}, {"balloon", "Balloon"}}}}}});
  }
  // Calls the handler directly, so a touch needs no movement or physics step and no time passes
  // unless Run is called.
  void Touch(const std::string& path) {
    Object("Craft").GetComponent<PromoCatchBalloons>()->OnTriggerEnter(*Object(path).GetComponent<platform::Collider>());
  }
};

TEST_F(PromoCatchBalloonsTest, ACaughtBalloonComesBackASecondLaterAndCatchesWaitForIt) {
  Touch("Cloud");  // not a target
  EXPECT_TRUE(Active("Cloud"));
  Touch("Balloon");
  EXPECT_FALSE(Active("Balloon"));
  Touch("Other");  // within the second: ignored
  EXPECT_TRUE(Active("Other"));
  Run(0.95f);
  EXPECT_FALSE(Active("Balloon"));
  Run(0.1f);
  EXPECT_TRUE(Active("Balloon"));
  // With Balloon back, the same touch now counts. Other is caught although the craft's balloon
  // field names Balloon, so the field does not limit what can be caught.
  Touch("Other");
  EXPECT_FALSE(Active("Other"));
}

}  // namespace
}  // namespace presentation
