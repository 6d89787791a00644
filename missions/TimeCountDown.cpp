/*
 * Runs the level clock from one shared float. Start reads the level number and only then loads its
 * limit; after that Update first steps the clock through UpdCountDown and then judges the new
 * value for time-out and the final-seconds warning. Because the float outlives the component, an
 * untimed level still holds the former value, and the Untimed tests keep that value from failing
 * the level.
 */
#include "missions/TimeCountDown.h"

#include <cmath>

#include "platform/core/Color.h"
#include "platform/core/Log.h"
#include "platform/core/Mathf.h"
#include "platform/core/NumberFormat.h"
#include "platform/core/Time.h"
#include "platform/store/SaveStore.h"
#include "play/AllCraftCollisionControls.h"
#include "state/LevelState.h"
#include "progress/LevelTable.h"
#include "progress/StoreKeys.h"
#include "services/Constant.h"

namespace missions {

using play::AllCraftCollisionControls;

REGISTER_COMPONENT(TimeCountDown) {
  t.Field("countDownText", &TimeCountDown::countDownText)
      .Field("_scallingText", &TimeCountDown::_scallingText)
      .Field("levelNoOpen", &TimeCountDown::levelNoOpen)
      .Field("controlUpdate", &TimeCountDown::controlUpdate)
      .Method("TimeForEachLevel", &TimeCountDown::TimeForEachLevel)
      .Method("UpdCountDown", &TimeCountDown::UpdCountDown)
      .Method("AddTime", &TimeCountDown::AddTime);
}

void TimeCountDown::Start() {
  controlUpdate = false;
  levelNoOpen = platform::SaveStore::Get().GetInt(progress::keys::LevelNoOpen);
  TimeForEachLevel();
}

bool TimeCountDown::Timed(int level) {
  const progress::LevelRow* row = progress::LevelTable::Row(level);
  return row && row->timed();
}

// Not the opposite of Timed: for a level with no row both are false.
bool TimeCountDown::Untimed(int level) {
  const progress::LevelRow* row = progress::LevelTable::Row(level);
  return row && !row->timed();
}

void TimeCountDown::TimeForEachLevel() {
  if (!Timed(levelNoOpen)) return;
  const progress::LevelRow* row = progress::LevelTable::Row(levelNoOpen);
  if (row && row->timeLimit) _countDownTimeLeft = *row->timeLimit;
}

std::string TimeCountDown::ClockLabel(float t) {
  // With 119.8 s left, minutes floor to 1 and 59.8 s rounds to 60, which becomes "02:00" rather
  // than "01:60".
  int minutes = platform::Mathf::FloorToInt(t / 60.0f);
  int seconds = platform::Mathf::RoundToInt(std::fmod(t, 60.0f));
  if (seconds == 60) {
    minutes += 1;
    seconds = 0;
  }
  return platform::NumberFormat::Custom(minutes, "00") + ":" + platform::NumberFormat::Custom(seconds, "00");
}

void TimeCountDown::UpdCountDown() {
  const float t = _countDownTimeLeft;
  if (Untimed(levelNoOpen)) {
    if (countDownText) countDownText->text = "--:--";
    return;
  }
  // The negated comparison also stops the clock on NaN, which t <= 0 would let through.
  if (!(t > 0) || !Timed(levelNoOpen)) return;
  // The clock stops with the level (finished, failed, or the craft down).
  if (state::LevelState::LevelOver()) return;
  _countDownTimeLeft = t - platform::Time::deltaTime();
  // The label shows the time as it stood before this frame's step.
  if (countDownText) countDownText->text = ClockLabel(t);
}

void TimeCountDown::Update() {
  UpdCountDown();
  // Judged after the step above, so the frame that takes the clock to zero or below also declares
  // the failure; controlUpdate keeps it to one declaration per start.
  if (!AllCraftCollisionControls::levelFinished && _countDownTimeLeft <= 0 && !controlUpdate && !Untimed(levelNoOpen)) {
    state::LevelState::NoteFailure(state::FailureCause::TimeOut);
    AllCraftCollisionControls::levelFailed = true;
    AllCraftCollisionControls::infoCrashOfCraft = true;
    controlUpdate = true;
  }
  if (_countDownTimeLeft <= 29 && !Untimed(levelNoOpen)) {
    // Never set back: a label that turned red stays red, also after time is bought.
    if (countDownText) countDownText->color = platform::Color::red();
    if (_scallingText) _scallingText->Play();
  } else if (_scallingText) {
    _scallingText->Pause();
  }
}

void TimeCountDown::AddTime(float time) {
  services::Constant* bridge = services::Constant::instance;
  if (!bridge) return;
  // Captures only the seconds: the clock is static, so the callback does not touch this component
  // and can run after it is gone.
  bridge->openVideo([time] {
    _countDownTimeLeft += time;
    platform::Log::Error("加时间");
  });
}

}  // namespace missions
