#include "missions/ParkingPointer.h"

#include "platform/core/GameObject.h"
#include "play/AllCraftCollisionControls.h"

namespace missions {

REGISTER_COMPONENT(ParkingPointer) { t.Field("parkingSpot", &ParkingPointer::parkingSpot); }

void ParkingPointer::Update() {
  // Every start runs before the first update, so the rescue count is this level's by now.
  if (play::AllCraftCollisionControls::_stuntConter > 0 || !parkingSpot) return;
  if (!parkingSpot->activeSelf()) parkingSpot->SetActive(true);
  SetEnabled(false);
}

}  // namespace missions
