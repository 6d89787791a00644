/*
 * Shows one hangar slot at a time by switching parallel object lists and filling in the craft's
 * bars, name and price. OnEnable marks the craft in use, Start opens the stand on it, and
 * SelectionFromHanger browses to another slot without changing which craft is in use. The shown
 * slot is published in the static _counter, which StoreManager reads when buying or using, so code
 * that changes the model must set it too.
 */
#include "hangar/SelectionOfCraftShowRoom.h"

#include "hangar/CraftCatalogue.h"
#include "hangar/StoreManager.h"
#include "platform/core/GameObject.h"
#include "platform/store/SaveStore.h"
#include "progress/StoreKeys.h"
#include "state/FrontendState.h"

namespace hangar {

namespace keys = progress::keys;
using C = SelectionOfCraftShowRoom;

REGISTER_COMPONENT(SelectionOfCraftShowRoom) {
  t.Field("craft", &C::craft)
      .Field("tickMarkPlaneInUse", &C::tickMarkPlaneInUse)
      .Field("pressedbuttonImages", &C::pressedbuttonImages)
      .Field("enginePower", &C::enginePower)
      .Field("acceleration", &C::acceleration)
      .Field("brakingpower", &C::brakingpower)
      .Field("durability", &C::durability)
      .Field("nameofCrafts", &C::nameofCrafts)
      .Field("priceOfCrafts", &C::priceOfCrafts)
      .Field("_storeManagerScript", &C::_storeManagerScript)
      .Field("btnBuy", &C::btnBuy)
      .Field("btnUse", &C::btnUse)
      .Method("SelectionFromHanger", &C::SelectionFromHanger);
}

namespace {

void SetAll(const std::vector<platform::Ref<platform::GameObject>>& objects, bool shown) {
  for (const auto& object : objects) {
    if (object) object->SetActive(shown);
  }
}

void SetOne(const std::vector<platform::Ref<platform::GameObject>>& objects, int index, bool shown) {
  // An index beyond a short list, or an unset entry, is skipped, so the lists may differ in
  // length.
  if (index >= 0 && index < static_cast<int>(objects.size()) && objects[index]) objects[index]->SetActive(shown);
}

void Fill(const platform::Ref<platform::Image>& image, float value) {
  if (image) image->fillAmount = value;
}

// A stored number outside 0..11 falls back to craft 0, which keeps the result a valid index into
// kCrafts.
int CraftInUse() {
  const int craft = platform::SaveStore::Get().GetInt(keys::PlaneInUse);
  return craft >= 0 && craft < kCraftCount ? craft : 0;
}

}  // namespace

// Refreshes only the tick; the model on the stand and _counter stay as browsing left them.
void C::OnEnable() {
  planeInUse = CraftInUse();
  ShowTick(planeInUse);
}

void C::Start() {
  platform::SaveStore& store = platform::SaveStore::Get();
  coins = store.GetInt(keys::Coins);
  planeInUse = CraftInUse();
  // In other menu states the stand and _counter are left alone; only the coins and the craft in
  // use have been read.
  if (state::FrontendState::currentState != state::MainMenuState::MainMenuScreen) return;
  ShowOnly(planeInUse);
  ShowTick(planeInUse);
  _counter = planeInUse;
  ShowSpecs(planeInUse, false);
}

void C::SelectionFromHanger(int craftNo) {
  if (craftNo < 0 || craftNo > kEmptySlot) return;
  coins = platform::SaveStore::Get().GetInt(keys::Coins);
  ShowOnly(craftNo);
  _counter = craftNo;
  if (craftNo < kCraftCount) {
    ShowSpecs(craftNo, true);
  } else {
    // The empty slot has no figures to show: name, price and bars are cleared.
    if (nameofCrafts) nameofCrafts->text.clear();
    if (priceOfCrafts) priceOfCrafts->text.clear();
    for (auto* bar : {&enginePower, &acceleration, &brakingpower, &durability}) Fill(*bar, 0);
  }
}

// Switching everything off first means at most one slot stays lit, whatever was shown before.
void C::ShowOnly(int slot) {
  SetAll(craft, false);
  SetAll(pressedbuttonImages, false);
  SetOne(craft, slot, true);
  SetOne(pressedbuttonImages, slot, true);
}

void C::ShowTick(int craftInUse) {
  SetAll(tickMarkPlaneInUse, false);
  SetOne(tickMarkPlaneInUse, craftInUse, true);
}

// The index is not checked here and must be 0..11: Start gets it from CraftInUse, and
// SelectionFromHanger tests it against kCraftCount. The language is read on each call, so a change
// of language appears the next time a craft is shown.
void C::ShowSpecs(int index, bool picked) {
  const CraftSpec& shown = kCrafts[index];
  const std::string lang = platform::SaveStore::Get().GetString(keys::lang);
  Fill(enginePower, shown.enginePower);
  Fill(acceleration, shown.acceleration);
  Fill(brakingpower, shown.brakingPower);
  Fill(durability, shown.durability);
  if (nameofCrafts) nameofCrafts->text = std::string((picked ? shown.pickedName : shown.openName).Pick(lang));
  if (priceOfCrafts) priceOfCrafts->text = std::string(shown.priceText);
}

}  // namespace hangar
