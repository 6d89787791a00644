/*
 * Turns the hangar's button presses into changes of coins, ownership and craft in use, for the
 * slot held in SelectionOfCraftShowRoom::_counter. The save store is the authority;
 * unlockedAirCraft is a copy that lets Update decide each frame which button can be pressed. A
 * purchase ends in MarkOwned and ShowBought, either at once against coins or later from a video
 * callback. ChooseCraft stores the selection and swaps the hangar for the mode panel.
 */
#include "hangar/StoreManager.h"

#include <string>

#include "frontend/PanelHelpers.h"
#include "hangar/CraftCatalogue.h"
#include "hangar/SelectionOfCraftShowRoom.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/store/SaveStore.h"
#include "progress/PlayerTexts.h"
#include "progress/StoreKeys.h"
#include "services/Constant.h"
#include "state/FrontendState.h"

namespace hangar {

namespace keys = progress::keys;
using frontend::panels::SetActive;

REGISTER_COMPONENT(StoreManager) {
  t.Field("btnBuy", &StoreManager::btnBuy)
      .Field("btnUse", &StoreManager::btnUse)
      .Field("panelHangerStoreSelection", &StoreManager::panelHangerStoreSelection)
      .Field("panelChapterModeSelection", &StoreManager::panelChapterModeSelection)
      .Field("storeCrafts", &StoreManager::storeCrafts)
      .Field("_coins_Text", &StoreManager::_coins_Text)
      .Field("Notif", &StoreManager::Notif)
      .Field("ImageNotification", &StoreManager::ImageNotification)
      .Field("mainMenu", &StoreManager::mainMenu)
      .Field("buttonSoundPlay", &StoreManager::buttonSoundPlay)
      .Method("BuyCraft", &StoreManager::BuyCraft)
      .Method("UseCraft", &StoreManager::UseCraft)
      .Method("AddCoins", &StoreManager::AddCoins)
      .Method("setCoins", &StoreManager::setCoins)
      .Method("TextRemoved", &StoreManager::TextRemoved);
}

namespace {

bool InMenuScene() { return platform::SceneManager::GetActiveScene().name() == StoreManager::kMenuScene; }

void SetInteractable(const platform::Ref<platform::Button>& button, bool on) {
  if (button) button->interactable = on;
}

// Slot 0 is the free craft and slot 12 is empty, which leaves 1..11 for sale.
bool Purchasable(int slot) { return slot >= 1 && slot < kCraftCount; }

}  // namespace

void StoreManager::Start() {
  if (!InMenuScene()) return;
  Source = GetComponent<platform::AudioSource>();
  // Buy stays off until the first Update has worked out whether the shown slot can be bought.
  SetInteractable(btnBuy, false);
  ReadFlags();
  planeInUse = platform::SaveStore::Get().GetInt(keys::PlaneInUse);
  setCoins();
}

void StoreManager::Update() {
  if (InMenuScene()) ReadFlags();
  UpdateButtons();
}

void StoreManager::ReadFlags() {
  for (int k = 0; k < kCraftCount; ++k) unlockedAirCraft[k] = Owned(k) ? 1 : 0;
}

void StoreManager::UpdateButtons() {
  const int slot = SelectionOfCraftShowRoom::_counter;
  // The range test must come first: slot 12 lies past the end of the twelve-entry array.
  const bool buyable = Purchasable(slot) && unlockedAirCraft[slot] != 1;
  SetInteractable(btnBuy, buyable);
  // Use is on whenever Buy is off, including on the empty slot; UseCraft sorts out what the press
  // may do.
  SetInteractable(btnUse, !buyable);
}

void StoreManager::Click() {
  if (Source && buttonSoundPlay) Source->PlayOneShot(buttonSoundPlay, platform::SaveStore::Get().GetFloat(keys::sound));
}

void StoreManager::BuyCraft() {
  setCoins();
  Click();
  const int k = SelectionOfCraftShowRoom::_counter;
  if (!Purchasable(k)) return;
  platform::SaveStore& store = platform::SaveStore::Get();
  const int coins = store.GetInt(keys::Coins);
  const int price = kCrafts[k].price;
  if (Owned(k)) return;  // nothing is sold twice, even when Buy is pressed before the frame's refresh
  // With 9000 coins craft 2, at 8000, is bought and 1000 remain; with 7000 the video is offered
  // instead.
  if (coins < price) {
    services::Constant* bridge = services::Constant::instance;
    if (!bridge) return;
    // The callback keeps its own copy of k, so the craft granted is the one shown at the press
    // even if the player has browsed on since.
    platform::Ref<StoreManager> self(this);
    // Runs only when the host reports a watched video; the craft is granted, no coins are taken.
    bridge->openVideo([self, k] {
      if (!self) return;
      self->MarkOwned(k);
      self->ShowBought(k);
    });
    return;
  }
  MarkOwned(k);
  store.SetInt(keys::Coins, coins - price);
  setCoins();
  ShowBought(k);
}

// Changes the store, the copy and both buttons together, so they agree before the next Update. The
// craft number must be 0..11, since it indexes the array unchecked.
void StoreManager::MarkOwned(int craft) {
  SetOwned(craft);
  unlockedAirCraft[craft] = 1;
  SetInteractable(btnUse, true);
  SetInteractable(btnBuy, false);
}

void StoreManager::ShowBought(int craft) {
  const std::string lang = platform::SaveStore::Get().GetString(keys::lang);
  const char* key = craft <= 2 ? "hangar_bought" : "hangar_bought_plain";
  if (Notif) Notif->text = std::string(progress::PlayerTexts::Get(key).Pick(lang));
  SetActive(ImageNotification, true);
  // Drops the removal still pending from an earlier message. Otherwise a second purchase 1.5
  // seconds after the first would lose its message after 0.5 seconds instead of 2.
  CancelInvoke(&StoreManager::TextRemoved);
  Invoke(&StoreManager::TextRemoved, kMessageSeconds);
}

void StoreManager::UseCraft() {
  Click();
  frontend::panels::SetBack("panelModes");
  platform::SaveStore& store = platform::SaveStore::Get();
  const int k = SelectionOfCraftShowRoom::_counter;
  // Craft 0 is free, so it is chosen without an ownership test, and using it also completes the
  // hint stored under tutorial2.
  if (k == 0) {
    if (store.GetInt(keys::tutorial2) != 1) store.SetInt(keys::tutorial2, 1);
    ChooseCraft(0);
  } else if (Purchasable(k) && Owned(k)) {
    ChooseCraft(k);
  } else {
    // For the empty slot or a craft not owned, the hangar stays open and the craft already in use
    // is written back.
    store.SetInt(keys::PlaneInUse, planeInUse);
  }
}

// Does not test ownership; UseCraft has to do so first. The member is updated with the store
// because UseCraft writes it back when a later choice is refused.
void StoreManager::ChooseCraft(int craft) {
  platform::SaveStore::Get().SetInt(keys::PlaneInUse, craft);
  planeInUse = craft;
  state::FrontendState::currentState = state::MainMenuState::ModeSelection;
  SetActive(panelHangerStoreSelection, false);
  SetActive(storeCrafts, false);
  if (mainMenu) mainMenu->HangarView(false);
  SetActive(panelChapterModeSelection, true);
}

void StoreManager::AddCoins(int value) {
  services::Constant* bridge = services::Constant::instance;
  if (!bridge) return;
  platform::Ref<StoreManager> self(this);
  bridge->openVideo([self, value] {
    // The balance is read when the callback runs, so coins gained or spent in the meantime are
    // kept. The credit does not depend on this component still existing; only the display does.
    platform::SaveStore& store = platform::SaveStore::Get();
    store.SetInt(keys::Coins, store.GetInt(keys::Coins) + value);
    if (self) self->setCoins();
  });
}

void StoreManager::setCoins() {
  if (_coins_Text) _coins_Text->text = std::to_string(platform::SaveStore::Get().GetInt(keys::Coins));
}

void StoreManager::TextRemoved() {
  SetActive(ImageNotification, false);
  if (Notif) Notif->text.clear();
}

}  // namespace hangar
