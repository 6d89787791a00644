#pragma once
// The hangar's browsing: one craft model on the stand at a time, with its tick mark when it is in
// use, its button's highlight, its name, price text and four performance bars.
//
// Sits on the craft display, which is live when the menu scene loads (so its start sees the
// main-menu screen) and is shown again whenever the hangar comes back after Use (so the tick moves
// to the new craft in use); `craft`, `tickMarkPlaneInUse` and `pressedbuttonImages` hold thirteen entries (the
// twelve crafts and the empty slot; the empty slot's tick mark may be unset).
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/ComponentType.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace hangar {

class StoreManager;

class SelectionOfCraftShowRoom : public platform::Component {
  COMPONENT(SelectionOfCraftShowRoom)
 public:
  std::vector<platform::Ref<platform::GameObject>> craft;
  std::vector<platform::Ref<platform::GameObject>> tickMarkPlaneInUse;
  std::vector<platform::Ref<platform::GameObject>> pressedbuttonImages;
  platform::Ref<platform::Image> enginePower, acceleration, brakingpower, durability;
  platform::Ref<platform::Text> nameofCrafts, priceOfCrafts;
  int coins = 0;
  int planeInUse = 0;
  platform::Ref<StoreManager> _storeManagerScript;
  platform::Ref<platform::Button> btnBuy, btnUse;

  // The slot shown now (0..12), read by StoreManager; lives as long as the program.
  static inline int _counter = 0;

  // Bound to the hangar's craft buttons, the slot number as argument.
  void SelectionFromHanger(int craftNo);

  void OnEnable() override;
  void Start() override;

 private:
  void ShowOnly(int slot);
  void ShowTick(int craftInUse);
  void ShowSpecs(int craft, bool picked);
};

}  // namespace hangar
