// The advertising placements: raised by the buttons and panels that carry adsController and
// GameOverAd, and taken by the advertising layer one raise at a time.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/store/SaveStore.h"
#include "services/AdvertPlacements.h"
#include "services/adsController.h"

using namespace platform;

namespace {

class AdvertPlacementsTest : public ::testing::Test {
 protected:
  // The store is shared by the whole process, so each test opens an empty one in memory; otherwise
  // flags raised by one test would still read 1 in the next.
  void SetUp() override { SaveStore::Get().OpenMemory(); }
  SaveStore& store() { return SaveStore::Get(); }
  Engine engine;
};

TEST_F(AdvertPlacementsTest, EachOperationRaisesItsOwnFlag) {
  ASSERT_TRUE(engine.scenes().LoadNowFromText(R"({"objects": [{"name": "Ads", "components": [{"type": "adsController"}]}]})",
                                              "ads.json"));
  engine.RunFrame(0.1f);
  auto* ads = GameObject::Find("Ads")->GetComponent<services::adsController>();
  // The two lists run in parallel: the operation at an index must raise the flag at the same
  // index.
  const std::vector<std::string> flags = {"adss_pause", "adss_clear", "adss_gameover", "adss_rewardVideo"};
  const std::vector<std::function<void()>> ops = {[ads] { ads->pauseAd(); }, [ads] { ads->levelClear(); },
                                                  [ads] { ads->gameOver(); }, [ads] { ads->rewardVideo(); }};
  for (size_t i = 0; i < flags.size(); ++i) {
    ops[i]();
    // Flags stay up until they are taken, so they add up: after gameOver, at index 2, the first
    // three read 1 and adss_rewardVideo still reads 0.
    for (size_t j = 0; j < flags.size(); ++j) EXPECT_EQ(store().GetInt(flags[j]), j <= i ? 1 : 0) << flags[i];
  }
  EXPECT_EQ(store().GetInt("MenuAdss"), 0);
}

TEST_F(AdvertPlacementsTest, TheLevelEndPanelRaisesTheClearFlagWhenItComesUp) {
  ASSERT_TRUE(engine.scenes().LoadNowFromText(
      R"({"objects": [{"name": "Panel", "active": false, "components": [{"type": "GameOverAd"}]}]})", "panel.json"));
  engine.RunFrame(0.1f);
  EXPECT_EQ(store().GetInt("adss_clear"), 0) << "not while the panel is hidden";
  // The panel was loaded inactive, so its component has raised nothing yet; switching it on and
  // running one frame is enough.
  engine.activeScene().FindPath("Panel")->SetActive(true);
  engine.RunFrame(0.1f);
  EXPECT_EQ(store().GetInt("adss_clear"), 1);
}

TEST_F(AdvertPlacementsTest, TheLayerTakesEachRaisedFlagOnceAndLeavesTheMenuSettingAlone) {
  store().SetInt("adss_clear", 1);
  store().SetInt("adss_pause", 1);
  store().SetInt("adss_gameover", 2);  // not a raise
  store().SetInt("MenuAdss", 1);
  const auto taken = services::AdvertPlacements::TakeRaised(store());
  // The result does not follow the order of raising: clear was set first, yet pause comes first.
  EXPECT_EQ(std::vector<std::string>(taken.begin(), taken.end()), (std::vector<std::string>{"adss_pause", "adss_clear"}));
  EXPECT_EQ(store().GetInt("adss_clear"), 0);
  EXPECT_EQ(store().GetInt("adss_pause"), 0);
  EXPECT_EQ(store().GetInt("adss_gameover"), 2);
  EXPECT_EQ(store().GetInt("MenuAdss"), 1);
  // A second call finds nothing, because taking a flag set it back to 0. The 2 in adss_gameover
  // and the 1 in MenuAdss are still stored but do not count.
  EXPECT_TRUE(services::AdvertPlacements::TakeRaised(store()).empty());
}

}  // namespace
