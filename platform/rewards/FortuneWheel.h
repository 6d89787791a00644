#pragma once
// A wheel of fortune that spends turns. The turns held live in the save store under turnsKey;
// the class-wide freeTurnAvailable marks a free turn besides them. The turn button is usable
// only while a turn exists (and drawn at unusableAlpha otherwise). A turn draws a sector by
// weight (WeightedDraw), takes one turn, spins `wheel` clockwise over spinDuration seconds by at
// least fullTurns whole turns, easing in and out, until the drawn sector's centre is under the
// pointer at the top, and then runs that sector's reward. Every turn restarts the free-turn
// timer: freeTurnSeconds after the last turn (stored as WallClock ticks under lastFreeTurnKey)
// one turn is added, freeTurnAvailable is set and timerText reads readyText; until then it
// counts down in timerFormat (CountdownText). The time is read from the WallClock, so the timer
// runs while the game is closed; a clock set back before the last turn restarts the wait from
// now rather than paying early, and a free turn is paid once however often the game restarts
// (freeTurnReadyKey remembers that it was).
//
// Sectors are laid out clockwise from the top in the order of `sectors`: sector i is centred at
// -i * 360 / n degrees about the wheel's z axis. The wheel is closed half-way through a spin only
// by hiding it, which completes the spin at once.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/ComponentType.h"
#include "platform/core/Random.h"
#include "platform/rewards/FortuneWheelSector.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"

namespace platform {

class FortuneWheel : public Component {
  COMPONENT(FortuneWheel)
 public:
  static inline bool freeTurnAvailable = false;

  Ref<Transform> wheel;  // turns about its z axis
  std::vector<Ref<FortuneWheelSector>> sectors;
  float spinDuration = 4;
  int fullTurns = 5;
  Ref<Button> turnButton;
  Ref<CanvasGroup> turnButtonGroup;  // faded while no turn is there
  float unusableAlpha = 0.5f;
  Ref<Text> turnsText;  // the turns held
  Ref<Text> timerText;  // the free-turn countdown, or readyText
  std::string readyText = "Ready!";
  std::string timerFormat = "{0:00}:{1:00}:{2:00}";
  int freeTurnSeconds = 3 * 3600;
  std::string turnsKey = "fortunewheel";
  std::string lastFreeTurnKey = "LastFreeTurnTimeTicks";
  std::string freeTurnReadyKey = "FortuneWheelFreeTurnReady";

  void Awake() override;
  void OnDisable() override;
  void Update() override;

  // The turn button: spins when a turn is there and the wheel stands still; nothing otherwise.
  void TurnWheel();

  bool CanTurn() const;
  bool spinning() const { return spinning_; }
  int turns() const;
  // The sector of the spin under way or of the last one; -1 before the first.
  int drawnSector() const { return drawn_; }
  // Seconds until the next free turn; 0 while one is waiting.
  double SecondsToFreeTurn() const;
  // The source of the draws (the process-wide one unless a test gives its own).
  void SetRandom(RandomSource* random) { random_ = random; }
  // The wheel's angle that puts a sector under the pointer, in 0..360.
  float SectorAngle(int sector) const;

 private:
  void CheckFreeTurn();
  void Land();
  void Refresh();
  std::int64_t LastTurnTicks() const;

  RandomSource* random_ = nullptr;
  bool spinning_ = false;
  int drawn_ = -1;
  float elapsed_ = 0;
  float startAngle_ = 0;
  float endAngle_ = 0;
};

}  // namespace platform
