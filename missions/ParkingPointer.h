#pragma once
// The parking bay of a parking level: its finish and the pointer over it stay hidden while boats
// are still to be rescued, so the guidance arrow (which lets a finish have the last word) leads to
// the boats first; once every rescue is done the bay shows itself and the arrow turns to it.
//
// Scene: on the bay object of levels 28-30; `parkingSpot` is the authored-off child that holds
// the trigger tagged "Finish" and the pointer.
#include "platform/core/Component.h"
#include "platform/core/ComponentType.h"

namespace missions {

class ParkingPointer : public platform::Component {
  COMPONENT(ParkingPointer)
 public:
  platform::Ref<platform::GameObject> parkingSpot;

  void Update() override;
};

}  // namespace missions
