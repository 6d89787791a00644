#pragma once
// The 3-2-1-Go start of the races (levels 3 and 15-18): the throttle bar stays covered and dimmed
// until the count has run, and the opponents start 2 s after it.
//
// Scene: `countDownForGoText` is the large countdown label, `inputAxisScrollBar` the throttle
// bar's image, `panelControlBarUptoRaceGo` the panel covering the bar. A control of the scene
// (the briefing's accept button) calls StartCountingButton.
#include "platform/core/Component.h"
#include "platform/core/ComponentType.h"
#include "state/LevelState.h"
#include "platform/core/Routine.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace play {

class ThreeTwoOneGoRace : public platform::Component {
  COMPONENT(ThreeTwoOneGoRace)
 public:
  // The race has started; the opponents wait for it.
  static inline bool& goForRace = state::LevelState::goForRace;

  platform::Ref<platform::Text> countDownForGoText;
  platform::Ref<platform::Image> inputAxisScrollBar;
  platform::Ref<platform::GameObject> panelControlBarUptoRaceGo;
  int levelNoOpen = 0;

  void Start() override;
  // Starts the count in the race levels; does nothing in any other level.
  void StartCountingButton();
  platform::Routine Countdown(int seconds);
  void StartGame();
  void Go();
  void RemoveTextGo();

  // The levels that start with the 3-2-1 count.
  static bool RaceLevel(int level);

 private:
  void SetBarOpacity(float alpha);
  void Show(const char* text);
};

}  // namespace play
