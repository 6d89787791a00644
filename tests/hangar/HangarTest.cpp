// The hangar of the menu scene as the game ships it: browsing, Buy (paid, by video, never twice),
// Use (owned crafts only), and the level-end craft offer on a small fixture scene.
#include <memory>
#include <string>

#include "hangar/CraftCatalogue.h"
#include "hangar/RecomendationCraft.h"
#include "hangar/SelectionOfCraftShowRoom.h"
#include "platform/host/DesktopHost.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progress/PlayerTexts.h"
#include "tests/frontend/MenuTestScene.h"

namespace hangar {
namespace {

using nlohmann::json;

// Each test seeds the saved store, opens a scene and taps objects by path, then checks the effect
// in the store, in labels and in which objects are shown. The fixture's helpers turn a slot number
// or a short name into a scene path, so the tests share one picture of the panel's layout. The
// store has to be filled before the scene opens. A craft has two numberings: list slots and
// PlaneInUse count from 0, while the ownership flags count from 1, so slot 4 is owned through
// BoughtCraft5.
constexpr const char* kHangar = "Canvas/PanelHangar";
// Ends in the middle of a name so that a slot number completes it: kList + "4/Tick" is the tick of
// slot 4.
const std::string kList = std::string(kHangar) + "/CraftList/Craft";
const std::string kSpecs = std::string(kHangar) + "/Specs/";

class HangarTest : public frontend::test::MenuTestScene {
 protected:
  // A returning player with coins, the hangar open.
  void OpenHangar(int coins, const std::string& lang = "en") {
    // These keys are written before OpenMenu, so a test that needs others, such as PlaneInUse,
    // sets them before calling this helper.
    store().SetInt("start", 2);
    store().SetInt("ShowPrivacyPanel", 1);
    store().SetInt("Coins", coins);
    store().SetString("lang", lang);
    OpenMenu();
    Tap("Canvas/MainMenu/ButtonHangar");
  }
  void Pick(int slot) { Tap(kList + std::to_string(slot)); }
  // The component is dereferenced unchecked, so the path must name an object that carries a Text.
  std::string Label(const std::string& path) { return Object(path).GetComponent<platform::Text>()->text; }
  float Bar(const std::string& name) { return Object(kSpecs + name + "/Fill").GetComponent<platform::Image>()->fillAmount; }
  bool Interactable(const std::string& name) {
    return Object(std::string(kHangar) + "/" + name).GetComponent<platform::Button>()->interactable;
  }
  std::string Notice() { return Label(std::string(kHangar) + "/ImageNotification/Notif"); }
  int Coins() { return store().GetInt("Coins"); }
  // The models sit under their own root, outside the panel's canvas, so showing the panel and
  // showing a model are separate checks.
  bool ModelShown(const std::string& name) { return Shown("StoreCrafts/" + name); }
};

TEST_F(HangarTest, EveryCraftHasBothNamesInBothLanguagesAndAscendingPrices) {
  for (int k = 0; k < kCraftCount; ++k) {
    SCOPED_TRACE(k);
    EXPECT_TRUE(progress::PlayerTexts::Has(kCrafts[k].openName.key));
    EXPECT_TRUE(progress::PlayerTexts::Has(kCrafts[k].pickedName.key));
    // Strictly greater, so two equal prices fail as well; craft 0 has no predecessor to compare
    // with.
    if (k > 0) {
      EXPECT_GT(kCrafts[k].price, kCrafts[k - 1].price);
    }
  }
  EXPECT_EQ(kCrafts[2].openName.Pick("en"), "Small Passenger Seaplane");
  EXPECT_EQ(kCrafts[2].pickedName.Pick("zh"), "德哈维兰");
}

TEST_F(HangarTest, OpensOnTheCraftInUseAndPickingShowsTheOtherNameAndTheBars) {
  // Slot 4 in use needs flag 5 to count as owned.
  store().SetInt("PlaneInUse", 4);
  store().SetInt("BoughtCraft5", 1);
  OpenHangar(0);
  EXPECT_TRUE(ModelShown("Craft4"));
  EXPECT_FALSE(ModelShown("Craft0"));
  EXPECT_TRUE(Shown(kList + "4/Tick"));
  EXPECT_TRUE(Shown(kList + "4/Highlight"));
  EXPECT_EQ(Label(kSpecs + "NameText"), "DeHavilland");
  EXPECT_EQ(Label(kSpecs + "PriceText"), "25000 $");

  Pick(2);
  EXPECT_TRUE(ModelShown("Craft2"));
  EXPECT_FALSE(ModelShown("Craft4"));
  EXPECT_FALSE(Shown(kList + "4/Highlight"));
  EXPECT_TRUE(Shown(kList + "4/Tick"));  // the tick stays on the craft in use
  // The same text as before the pick, but from another entry: slot 4's opening name and slot 2's
  // picked name are both "DeHavilland". Slot 4 shows "Sea Plane" once it is picked itself.
  EXPECT_EQ(Label(kSpecs + "NameText"), "DeHavilland");
  EXPECT_EQ(Label(kSpecs + "PriceText"), "8000 $");
  EXPECT_FLOAT_EQ(Bar("EnginePower"), 0.59f);
  EXPECT_FLOAT_EQ(Bar("Durability"), 0.7f);
  // Buy stays pressable with 0 coins against a price of 8000, because a press without enough coins
  // offers a video instead.
  EXPECT_TRUE(Interactable("ButtonBuy"));
  EXPECT_FALSE(Interactable("ButtonUse"));

  Pick(4);  // owned: Use, no Buy
  EXPECT_EQ(Label(kSpecs + "NameText"), "Sea Plane");
  EXPECT_FALSE(Interactable("ButtonBuy"));
  EXPECT_TRUE(Interactable("ButtonUse"));

  Pick(12);  // the empty slot: its crate, nothing to buy
  EXPECT_TRUE(ModelShown("EmptySlot"));
  EXPECT_FALSE(ModelShown("Craft4"));
  EXPECT_EQ(SelectionOfCraftShowRoom::_counter, 12);
  EXPECT_FALSE(Interactable("ButtonBuy"));
  // Use is pressable on the empty slot, unlike on a craft not owned; UseChoosesOnlyOwnedCrafts
  // checks that pressing it changes nothing.
  EXPECT_TRUE(Interactable("ButtonUse"));
}

TEST_F(HangarTest, BuyPaysThePriceOnceAndShowsTheMessageInTheLanguage) {
  struct Case {
    int coins, craft;
    std::string lang, message;
  };
  // The Chinese message depends on the craft: craft 1 has an exclamation mark and craft 3 has
  // none. 5000 coins are exactly craft 1's price, so a balance equal to the price must be enough
  // and leaves 0.
  const Case cases[] = {{5000, 1, "en", "Bought!"}, {5000, 1, "zh", "购买成功!"}, {15000, 3, "zh", "购买成功"},
                        {600000, 11, "en", "Bought!"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.craft);
    SCOPED_TRACE(c.lang);
    // Starts from an empty store; otherwise the second case would find craft 1 already bought by
    // the first.
    store().OpenMemory();
    OpenHangar(c.coins, c.lang);
    Pick(c.craft);
    Tap(std::string(kHangar) + "/ButtonBuy");
    EXPECT_EQ(Coins(), c.coins - kCrafts[c.craft].price);
    EXPECT_EQ(store().GetInt("BoughtCraft" + std::to_string(c.craft + 1)), 1);
    EXPECT_EQ(Notice(), c.message);
    EXPECT_TRUE(Shown(std::string(kHangar) + "/ImageNotification"));
    EXPECT_EQ(Label("Canvas/TopBar/CoinBox/CoinsText"), std::to_string(Coins()));
    EXPECT_TRUE(Interactable("ButtonUse"));

    // A second press pays nothing, also when it comes before the buttons' refresh.
    const int left = Coins();
    // Enabling the button by hand lets the tap through, so the purchase code itself has to notice
    // that the craft is owned.
    Object(std::string(kHangar) + "/ButtonBuy").GetComponent<platform::Button>()->interactable = true;
    Tap(std::string(kHangar) + "/ButtonBuy");
    EXPECT_EQ(Coins(), left);

    Run(2.1f);
    EXPECT_EQ(Notice(), "");
    EXPECT_FALSE(Shown(std::string(kHangar) + "/ImageNotification"));
  }
}

TEST_F(HangarTest, OneCoinShortOffersAVideoThatGrantsTheCraftWithoutTakingCoins) {
  // This host plays a video that takes time, which separates the press from the reward. It is
  // installed before the menu opens, and one second of video ends well inside Run(1.5f).
  auto& host = UseHost(std::make_unique<platform::DesktopHost>());
  host.videoSeconds = 1;
  OpenHangar(4999);
  Pick(1);
  Tap(std::string(kHangar) + "/ButtonBuy");
  EXPECT_EQ(store().GetInt("BoughtCraft2"), 0);  // not before the video has been watched
  EXPECT_EQ(Coins(), 4999);

  Run(1.5f);
  EXPECT_EQ(store().GetInt("BoughtCraft2"), 1);
  EXPECT_EQ(Coins(), 4999);
  EXPECT_EQ(Notice(), "Bought!");

  // A video closed early grants nothing.
  Pick(2);
  Tap(std::string(kHangar) + "/ButtonBuy");
  host.overlay().Close();
  // Runs past the moment the video would have ended, so a late grant would show up too.
  Run(1.5f);
  EXPECT_EQ(store().GetInt("BoughtCraft3"), 0);
  EXPECT_EQ(Coins(), 4999);
}

TEST_F(HangarTest, FreeCoinsPayForAWatchedVideoOnly) {
  auto& host = UseHost(std::make_unique<platform::DesktopHost>());
  host.videoSeconds = 1;
  OpenHangar(20);
  const std::string button = std::string(kHangar) + "/ButtonFreeCoins";
  Tap(button);
  host.overlay().Close();
  Run(1.5f);
  EXPECT_EQ(Coins(), 20) << "a video closed early pays nothing";
  Tap(button);
  Run(1.5f);
  // 20 + 500 for the one video watched to its end; the earlier closed one neither paid nor blocked
  // this one.
  EXPECT_EQ(Coins(), 520);
  EXPECT_EQ(Label("Canvas/TopBar/CoinBox/CoinsText"), "520");
}

TEST_F(HangarTest, UseChoosesOnlyOwnedCrafts) {
  store().SetInt("PlaneInUse", 0);
  // Flag 4 belongs to slot 3, the one craft here that was bought.
  store().SetInt("BoughtCraft4", 1);
  OpenHangar(0);
  for (int slot : {2, 12}) {  // not owned; the empty slot
    SCOPED_TRACE(slot);
    Pick(slot);
    Tap(std::string(kHangar) + "/ButtonUse");
    EXPECT_EQ(store().GetInt("PlaneInUse"), 0);
    EXPECT_TRUE(Shown(kHangar));
    EXPECT_FALSE(Shown("Canvas/PanelModes"));
  }
  Pick(3);
  Tap(std::string(kHangar) + "/ButtonUse");
  EXPECT_EQ(store().GetInt("PlaneInUse"), 3);
  EXPECT_FALSE(Shown(kHangar));
  // The models and their camera are not children of the panel, so leaving the hangar has to hide
  // them separately.
  EXPECT_FALSE(Shown("StoreCrafts"));
  EXPECT_FALSE(Shown("HangarCamera"));
  EXPECT_TRUE(Shown("Canvas/PanelModes"));
  EXPECT_EQ(Back(), "panelModes");
  EXPECT_EQ(frontend::MainMenu::currentState, frontend::MainMenuState::ModeSelection);

  // Back in the hangar the tick has moved to the new craft.
  Escape();
  EXPECT_TRUE(Shown(kHangar));
  EXPECT_TRUE(Shown(kList + "3/Tick"));
  EXPECT_FALSE(Shown(kList + "0/Tick"));
}

TEST_F(HangarTest, UsingTheFreeCraftMarksTheHint) {
  store().SetInt("PlaneInUse", 0);
  OpenHangar(0);
  // No pick and no ownership flag: the hangar opens on craft 0, which can be used without being
  // bought.
  Tap(std::string(kHangar) + "/ButtonUse");
  EXPECT_EQ(store().GetInt("tutorial2"), 1);
  EXPECT_TRUE(Shown("Canvas/PanelModes"));
}

// The level-end offer on a fixture: the panel, its picture and its price label.
TEST_F(HangarTest, TheOfferIsTheFirstAffordableCraftNotOwnedAndBuysAndSelectsIt) {
  struct Case {
    int coins;
    std::vector<int> owned;  // crafts 1..11, flags "BoughtCraft" + (k + 1)
    int offered;             // -1: none
  };
  // With 60000 coins and crafts 1 and 2 owned, craft 3 is offered although craft 4 at 25000 is
  // affordable too: the lowest slot wins. 20000 coins with 1 to 3 owned fall short of craft 4, so
  // nothing is offered.
  const Case cases[] = {{60000, {1, 2}, 3}, {5000, {}, 1}, {4999, {}, -1}, {20000, {1, 2, 3}, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.coins);
    store().OpenMemory();
    store().SetInt("Coins", c.coins);
    store().SetInt("PlaneInUse", 0);
    for (int k : c.owned) store().SetInt("BoughtCraft" + std::to_string(k + 1), 1);
    json sprites = json::array();
    // Starts at 1, so the first picture belongs to craft 1 and craft 0 has none.
    for (int k = 1; k < kCraftCount; ++k) sprites.push_back("generated:circle");
    Load(json::array({
        {{"name", "Offer"},
         {"components",
          {{{"type", "RecomendationCraft"}, {"_craftImage", "Offer/Picture"}, {"_priceOfCraft", "Offer/Price"},
            {"imagesRecomendedCrafts", sprites}}}},
         {"children",
          {{{"name", "Picture"}, {"components", {{{"type", "Image"}}}}},
           {{"name", "Price"}, {"components", {{{"type", "Text"}, {"text", "-"}}}}}}}},
    }));
    auto& offer = *Object("Offer").GetComponent<RecomendationCraft>();
    // The fixture's "-" stays when there is no offer, which also keeps -1 from being used as an
    // index into kCrafts.
    EXPECT_EQ(Object("Offer/Price").GetComponent<platform::Text>()->text,
              c.offered < 0 ? "-" : std::string(kCrafts[c.offered].priceText));
    // Called directly, as the fixture has no button. It closes the panel even without an offer,
    // and then leaves PlaneInUse at 0 and the coins untouched.
    offer.ButtonUse();
    EXPECT_FALSE(Active("Offer"));
    EXPECT_EQ(store().GetInt("PlaneInUse"), c.offered < 0 ? 0 : c.offered);
    EXPECT_EQ(Coins(), c.offered < 0 ? c.coins : c.coins - kCrafts[c.offered].price);
    if (c.offered >= 0) {
      EXPECT_EQ(store().GetInt("BoughtCraft" + std::to_string(c.offered + 1)), 1);
    }
  }
}

}  // namespace
}  // namespace hangar
