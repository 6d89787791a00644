/*
 * Turns the events of one on-screen button into writes to the virtual input called Name, and keeps
 * the brake flag that all instances share.
 */
#include "flight/ButtonHandler.h"

#include "platform/input/Input.h"

namespace flight {

using platform::Input;


REGISTER_COMPONENT(ButtonHandler) {
  t.Field("Name", &ButtonHandler::Name)
      .Method("SetDownState", &ButtonHandler::SetDownState)
      .Method("SetUpState", &ButtonHandler::SetUpState)
      .Method("SetAxisPositiveState", &ButtonHandler::SetAxisPositiveState)
      .Method("SetAxisNegativeState", &ButtonHandler::SetAxisNegativeState)
      .Method("SetAxisNeutralState", &ButtonHandler::SetAxisNeutralState)
      .Method("SetAxisBreakState", &ButtonHandler::SetAxisBreakState);
}

// The flag is static and outlives this object, so a brake still held when a level ended would
// otherwise carry over into the next.
void ButtonHandler::Start() { infoBreak = false; }
void ButtonHandler::SetDownState() { Input::PressButton(Name); }
void ButtonHandler::SetUpState() { Input::ReleaseButton(Name); }
void ButtonHandler::SetAxisPositiveState() { Input::SetAxisPositive(Name); }
void ButtonHandler::SetAxisNegativeState() { Input::SetAxisNegative(Name); }
// Doubles as the brake's release: apart from Start, nothing else in this class clears the flag.
void ButtonHandler::SetAxisNeutralState() {
  Input::SetAxisZero(Name);
  infoBreak = false;
}
void ButtonHandler::SetAxisBreakState() { infoBreak = true; }

}  // namespace flight
