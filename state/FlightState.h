#pragma once
// The class-wide fields of flight control: the throttle-bar flags (InputAxisScrollbar), the brake
// button (ButtonHandler), the speed mode (SpeedUpToggle) and the steering limits
// (AeroplaneUserControl4Axis). The classes publish them under their own names as references.
namespace state {

struct FlightState {
  static inline bool animStartPause = false;                    // the bar is at zero
  static inline bool infoAboutTrottleValueForallLevel = false;  // the bar is above zero
  static inline bool ignoreInputAxisBarControl = false;         // the bar has been above zero since it started
  static inline bool gameFinishUpdate = false;                  // the level has ended
  static inline bool infoBreak = false;                         // the brake button is held
  static inline bool singleSpeed = false;
  static inline bool doubleSpeed = false;
  // Degrees; the sensitivity setting writes both (they last for the run, not saved).
  static constexpr float kDefaultMaxAngle = 80;
  static inline float maxRollAngle = kDefaultMaxAngle;
  static inline float maxPitchAngle = kDefaultMaxAngle;

  static void Reset();
};

}  // namespace state
