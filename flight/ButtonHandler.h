#pragma once
// An on-screen button's press and release: writes the virtual button or axis `Name`, or the
// brake flag that makes the flight model's drag grow while the brake is held.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/ComponentType.h"
#include "state/FlightState.h"

namespace flight {

class ButtonHandler : public platform::Component {
  COMPONENT(ButtonHandler)
 public:
  static inline bool& infoBreak = state::FlightState::infoBreak;  // the brake button is held

  std::string Name;

  void Start() override;
  void SetDownState();
  void SetUpState();
  void SetAxisPositiveState();
  void SetAxisNegativeState();
  void SetAxisNeutralState();
  void SetAxisBreakState();
};

}  // namespace flight
