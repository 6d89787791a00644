#pragma once
// The throttle bar of the flight HUD. Its value (0..1) becomes the throttle axis (2 * value - 0.3,
// so the bar at 0 winds the throttle down and at 0.15 holds it). While it is at zero on or near
// the ground the craft is held still; raising it releases the craft. It publishes the level-wide
// throttle flags and turns the craft's propeller animation on and off.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/ComponentType.h"
#include "state/FlightState.h"

namespace platform {
class Animator;
class Rigidbody;
class Scrollbar;
}  // namespace platform

namespace flight {

class InputAxisScrollbar : public platform::Component {
  COMPONENT(InputAxisScrollbar)
 public:
  // Level-wide throttle flags; their home is state::FlightState.
  static inline bool& animStartPause = state::FlightState::animStartPause;  // the bar is at zero
  static inline bool& infoAboutTrottleValueForallLevel = state::FlightState::infoAboutTrottleValueForallLevel;  // above zero
  static inline bool& ignoreInputAxisBarControl = state::FlightState::ignoreInputAxisBarControl;  // above zero since start
  static inline bool& gameFinishUpdate = state::FlightState::gameFinishUpdate;  // the level has ended

  // Below this world height a bar at zero parks the craft.
  static constexpr float kParkHeight = 80.9f;

  platform::Ref<platform::GameObject> fastShowWindOff;
  platform::Ref<platform::Scrollbar> scrolBar;
  std::string axis = "Vertical";
  platform::Ref<platform::GameObject> player;
  platform::Ref<platform::Rigidbody> rigidBody;
  bool controlUpdate = false;
  platform::Ref<platform::GameObject> propeller1, propeller3, propeller4, propeller5a, propeller5b, propeller8a,
      propeller8b;
  platform::Ref<platform::Animator> anim1, anim3, anim4, anim5a, anim5b, anim8a, anim8b;

  void Start() override;
  void Update() override;
  // Runs whenever the bar's value changes (the component listens to its bar itself).
  void HandleInput(float value);

 private:
  void SetPropellerBool(bool on);
  void Freeze();
  float BarValue() const;
};

}  // namespace flight
