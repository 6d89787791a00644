#pragma once
// The level clock: loads the level's time limit, counts it down every frame, shows it as mm:ss,
// turns the label red and pulses it in the last 29 seconds, and fails the level at zero unless it
// is already finished. Levels 39 and 40 are untimed and show "--:--".
//
// Scene: sits in the level clock display (`timeArea`), which is switched on when the briefing
// is accepted, so the clock runs with play. `countDownText` is the clock label, `_scallingText`
// the looping pulse tween of the label. The add-time button calls AddTime(seconds).
#include <string>

#include "platform/core/Component.h"
#include "platform/core/ComponentType.h"
#include "platform/core/Tween.h"
#include "platform/ui/Text.h"
#include "state/MissionState.h"

namespace missions {

class TimeCountDown : public platform::Component {
  COMPONENT(TimeCountDown)
 public:
  // Seconds left; one per running game and kept across scene loads. Only the start of a timed
  // level sets it; the star rules read it when a level is completed.
  static inline float& _countDownTimeLeft = state::MissionState::TimeCountDown::_countDownTimeLeft;

  platform::Ref<platform::Text> countDownText;
  platform::Ref<platform::Tween> _scallingText;
  int levelNoOpen = 0;
  bool controlUpdate = false;  // the time-out failure has been declared

  void Start() override;
  void Update() override;

  // Sets the clock to the level's time limit (levels 1..38 only).
  void TimeForEachLevel();
  // Advances the clock and writes the label.
  void UpdCountDown();
  // Adds seconds when the rewarded video is watched to its end.
  void AddTime(float time);

  // The label of t seconds left: minutes and seconds rounded half to even, "00" padded; a
  // rounding to 60 seconds carries into the minutes (59.6 -> "01:00").
  static std::string ClockLabel(float t);
  // Levels with a time limit; untimed are the levels without one (free flight, coins grab).
  static bool Timed(int level);
  static bool Untimed(int level);
};

}  // namespace missions
