/*
 * Checks when and where coins and fuel cans appear ahead of the craft, and that an empty fuel
 * gauge fails levels 10 and 40. Each scene holds inactive templates that LevelCoinsCollection
 * copies on a timer while the throttle is open and the craft has not crashed. The tests therefore
 * load first, set those two static flags, and then step time across the spawn moments.
 */
#include <gtest/gtest.h>

#include "missions/LevelCoinsCollection.h"
#include "platform/ui/Image.h"
#include "tests/play/PlayTestScene.h"

namespace missions {
namespace {

using play::AllCraftCollisionControls;
using play::test::json;
using play::test::With;

class CoinLevelsTest : public play::test::PlayTestScene {
 protected:
  // The templates list names what may be spawned. Passing only "Fuel" makes every spawned item a
  // can, whichever entry is chosen.
  void CoinLevel(int level, json templates = json::array({"Coin", "Fuel"})) {
    store().SetInt("LevelNoOpen", level);
    json craft = play::test::Craft();
    craft["rotation"] = {0, -90, 0};  // heading -x
    craft["components"].push_back({{"type", "LevelCoinsCollection"}, {"fuelCoinsBird", templates}});
    json trigger = {{{"type", "BoxCollider"}, {"isTrigger", true}}, {{"type", "DestroySelf"}}};
    Load(With(play::test::World(),
              {craft, {{"name", "Coin"}, {"tag", "stunt"}, {"active", false}, {"components", trigger}},
               {{"name", "Fuel"}, {"tag", "fuel"}, {"active", false}, {"components", trigger}}}));
  }
  // Spawned copies share their tags with the templates, and only the active flag tells them apart.
  std::vector<platform::GameObject*> Spawned() {
    return engine.activeScene().FindAll([](platform::GameObject& g) {
      return (g.CompareTag("stunt") || g.CompareTag("fuel")) && g.activeSelf();
    });
  }
  platform::Image& gauge() { return *Object("Canvas/Fuel").GetComponent<platform::Image>(); }
};

TEST_F(CoinLevelsTest, CoinsAndFuelAppearAheadOfTheCraftEveryTenSeconds) {
  for (const auto& [level, ahead] : {std::pair{10, 300.0f}, std::pair{40, 450.0f}}) {
    SCOPED_TRACE(level);
    CoinLevel(level);
    flight::InputAxisScrollbar::infoAboutTrottleValueForallLevel = true;
    Run(19.9f, 0.1f);
    EXPECT_TRUE(Spawned().empty());
    Run(0.2f, 0.1f);
    auto items = Spawned();
    ASSERT_EQ(items.size(), 1u);
    const platform::Vector3 at = items[0]->transform().position();
    EXPECT_NEAR(at.x, -ahead, 0.1f);
    EXPECT_NEAR(at.y, 100, 0.1f);
    EXPECT_NEAR(at.z, 0, 0.1f);
    EXPECT_NEAR(items[0]->transform().eulerAngles().y, 270, 0.1f);  // turned as the craft is
    Run(10.0f, 0.1f);  // the next one; the first has lived its 10 s in level 10, 15 s in level 40
    EXPECT_EQ(Spawned().size(), level == 10 ? 1u : 2u);
  }
}

TEST_F(CoinLevelsTest, NothingAppearsWithTheThrottleClosedAfterACrashOrElsewhere) {
  CoinLevel(10);
  // The throttle was not opened after loading, and this run crosses the spawn times at 20 s and 30
  // s. The crash case below then crosses the one at 40 s.
  Run(30.1f, 0.1f);
  EXPECT_TRUE(Spawned().empty());
  flight::InputAxisScrollbar::infoAboutTrottleValueForallLevel = true;
  AllCraftCollisionControls::infoCrashOfCraft = true;
  Run(10.0f, 0.1f);
  EXPECT_TRUE(Spawned().empty());
  CoinLevel(39);
  flight::InputAxisScrollbar::infoAboutTrottleValueForallLevel = true;
  Run(30.1f, 0.1f);
  EXPECT_TRUE(Spawned().empty());
}

TEST_F(CoinLevelsTest, RunningDryFailsBothCoinLevelsUnlessAFuelCanIsTaken) {
  for (int level : {10, 40}) {
    SCOPED_TRACE(level);
    CoinLevel(level, json::array({"Fuel"}));
    flight::InputAxisScrollbar::infoAboutTrottleValueForallLevel = true;
    Run(20.1f, 0.1f);  // the first can appears ahead
    ASSERT_EQ(Spawned().size(), 1u);
    Run(50.0f, 0.1f);
    // About 70 s of flight leaves 0.3 of the gauge, so a full tank lasts 100 s.
    EXPECT_NEAR(gauge().fillAmount, 0.3f, 0.01f);
    platform::Collider& can = *Spawned()[0]->GetComponent<platform::Collider>();
    for (auto& c : Object("Player").components()) c->OnTriggerEnter(can);
    EXPECT_EQ(gauge().fillAmount, 1.0f);
    AllCraftCollisionControls::infoCrashOfCraft = true;  // no more cans from here on
    // The refill restarts the 100 s: after 99 s the level still stands, and at 100.1 s it has
    // failed.
    Run(99.0f, 0.1f);
    EXPECT_FALSE(AllCraftCollisionControls::levelFailed);
    Run(1.1f, 0.1f);
    EXPECT_TRUE(AllCraftCollisionControls::levelFailed);
  }
}

}  // namespace
}  // namespace missions
