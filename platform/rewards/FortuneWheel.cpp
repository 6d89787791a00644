/*
 * Runs a wheel from button press to payout and keeps its free-turn timer. TurnWheel draws the
 * sector and spends the turn before anything moves; Update only animates towards that result, and
 * Land settles the wheel and runs the reward. The turn count, the timer's start and the ready flag
 * live in the save store, while freeTurnAvailable is shared by all wheels in the process.
 */
#include "platform/rewards/FortuneWheel.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/Mathf.h"
#include "platform/core/Time.h"
#include "platform/core/WallClock.h"
#include "platform/rewards/CountdownText.h"
#include "platform/rewards/WeightedDraw.h"
#include "platform/store/SaveStore.h"

namespace platform {

REGISTER_COMPONENT(FortuneWheel) {
  t.Field("wheel", &FortuneWheel::wheel)
      .Field("sectors", &FortuneWheel::sectors)
      .Field("spinDuration", &FortuneWheel::spinDuration)
      .Field("fullTurns", &FortuneWheel::fullTurns)
      .Field("turnButton", &FortuneWheel::turnButton)
      .Field("turnButtonGroup", &FortuneWheel::turnButtonGroup)
      .Field("unusableAlpha", &FortuneWheel::unusableAlpha)
      .Field("turnsText", &FortuneWheel::turnsText)
      .Field("timerText", &FortuneWheel::timerText)
      .Field("readyText", &FortuneWheel::readyText)
      .Field("timerFormat", &FortuneWheel::timerFormat)
      .Field("freeTurnSeconds", &FortuneWheel::freeTurnSeconds)
      .Field("turnsKey", &FortuneWheel::turnsKey)
      .Field("lastFreeTurnKey", &FortuneWheel::lastFreeTurnKey)
      .Field("freeTurnReadyKey", &FortuneWheel::freeTurnReadyKey)
      .Method("TurnWheel", &FortuneWheel::TurnWheel);
}

namespace {

// fmod keeps the sign of its argument, so -90 stays -90 and needs the added turn to become 270.
float Wrap360(float degrees) {
  float a = std::fmod(degrees, 360.0f);
  if (a < 0) a += 360.0f;
  return a;
}

// Slow start, fast middle, slow stop.
float EaseInOut(float t) {
  // The last frame usually overshoots 1, so t is clamped. Both halves give 0.5 at t = 0.5, so the
  // motion has no jump.
  t = Mathf::Clamp01(t);
  return t < 0.5f ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3.0f) / 2;
}

}  // namespace

void FortuneWheel::Awake() {
  SaveStore& store = SaveStore::Get();
  // A first visit starts the wait for the first free turn now.
  if (!WallClock::Parse(store.GetString(lastFreeTurnKey)))
    store.SetString(lastFreeTurnKey, WallClock::Format(WallClock::NowTicks()));
  // A free turn paid before a restart is still there, but is not paid again.
  if (store.GetInt(freeTurnReadyKey) == 1) freeTurnAvailable = true;
  // Pays a turn that fell due while the game was closed.
  CheckFreeTurn();
  Refresh();
}

void FortuneWheel::OnDisable() {
  // Leaving half-way through a spin still pays what was drawn.
  if (spinning_) Land();
}

std::int64_t FortuneWheel::LastTurnTicks() const {
  // A missing or unparsable time counts as now, so no waiting time has passed.
  return WallClock::Parse(SaveStore::Get().GetString(lastFreeTurnKey)).value_or(WallClock::NowTicks());
}

int FortuneWheel::turns() const { return SaveStore::Get().GetInt(turnsKey); }

bool FortuneWheel::CanTurn() const { return !spinning_ && (freeTurnAvailable || turns() >= 1); }

double FortuneWheel::SecondsToFreeTurn() const {
  if (SaveStore::Get().GetInt(freeTurnReadyKey) == 1) return 0;
  const double waited = static_cast<double>(WallClock::NowTicks() - LastTurnTicks()) / WallClock::kTicksPerSecond;
  return std::max(0.0, freeTurnSeconds - waited);
}

void FortuneWheel::CheckFreeTurn() {
  SaveStore& store = SaveStore::Get();
  // Until a turn clears this flag no further free turn is paid, however long the player waits.
  if (store.GetInt(freeTurnReadyKey) == 1) return;
  const std::int64_t now = WallClock::NowTicks();
  if (now < LastTurnTicks()) {
    // The clock went back past the last turn: the wait starts again from now.
    store.SetString(lastFreeTurnKey, WallClock::Format(now));
    return;
  }
  if (SecondsToFreeTurn() > 0) return;
  store.SetInt(turnsKey, store.GetInt(turnsKey) + 1);
  store.SetInt(freeTurnReadyKey, 1);
  freeTurnAvailable = true;
}

float FortuneWheel::SectorAngle(int sector) const {
  const int n = std::max<int>(1, static_cast<int>(sectors.size()));
  // With 8 sectors, sector 2 lies at -90 degrees, so turning the wheel to 90 brings it to the top.
  // The minimum of 1 avoids dividing by zero.
  return Wrap360(360.0f * static_cast<float>(sector) / static_cast<float>(n));
}

void FortuneWheel::TurnWheel() {
  if (!CanTurn() || sectors.empty()) return;
  std::vector<int> weights;
  weights.reserve(sectors.size());
  // Empty slots get weight 0 rather than being skipped, so the picked index still matches sectors.
  for (const auto& s : sectors) weights.push_back(s ? s->Probability : 0);
  const int pick = WeightedDraw::Pick(weights, random_ ? *random_ : Random::Default());
  // No sector has a positive weight, so return before a turn is spent.
  if (pick < 0) return;

  SaveStore& store = SaveStore::Get();
  // The count may be 0 when freeTurnAvailable alone allowed the turn; it must not go negative.
  store.SetInt(turnsKey, std::max(0, store.GetInt(turnsKey) - 1));
  freeTurnAvailable = false;
  // The timer restarts with the turn, so no free turn falls due while the wheel is spinning.
  store.SetString(lastFreeTurnKey, WallClock::Format(WallClock::NowTicks()));
  store.SetInt(freeTurnReadyKey, 0);
  drawn_ = pick;
  spinning_ = true;
  elapsed_ = 0;
  startAngle_ = wheel ? wheel->localEulerAngles().z : 0;
  // Clockwise (decreasing angle) by the whole turns and then on to the sector.
  const float rest = Wrap360(startAngle_ - SectorAngle(pick));
  // From 0 to sector 2 of 8 (angle 90) with 5 turns, rest is 270 and the end is -1800 - 270 =
  // -2070, which is the same position as 90.
  endAngle_ = startAngle_ - 360.0f * static_cast<float>(std::max(0, fullTurns)) - rest;
  Refresh();
}

void FortuneWheel::Update() {
  if (spinning_) {
    // Unscaled time keeps the wheel turning while game time is paused or slowed.
    elapsed_ += Time::unscaledDeltaTime();
    const float t = spinDuration > 0 ? elapsed_ / spinDuration : 1;
    if (wheel) wheel->SetLocalEulerAngles({0, 0, Mathf::LerpUnclamped(startAngle_, endAngle_, EaseInOut(t))});
    if (t >= 1) Land();
  }
  CheckFreeTurn();
  Refresh();
}

void FortuneWheel::Land() {
  // Cleared before the reward runs, so a reward that hides the wheel does not land and pay a
  // second time through OnDisable.
  spinning_ = false;
  // Swaps the many-turn end angle for its equal within one turn.
  if (wheel) wheel->SetLocalEulerAngles({0, 0, SectorAngle(drawn_)});
  SaveStore& store = SaveStore::Get();
  // Restarts the wait once more, so it counts from the landing rather than from the button press.
  store.SetString(lastFreeTurnKey, WallClock::Format(WallClock::NowTicks()));
  store.SetInt(freeTurnReadyKey, 0);
  if (drawn_ >= 0 && drawn_ < static_cast<int>(sectors.size()) && sectors[drawn_]) sectors[drawn_]->Reward();
}

void FortuneWheel::Refresh() {
  const bool usable = CanTurn();
  if (turnButton) turnButton->interactable = usable;
  // During a spin the button cannot be used but is not faded.
  if (turnButtonGroup) turnButtonGroup->alpha = usable || spinning_ ? 1.0f : unusableAlpha;
  if (turnsText) turnsText->text = std::to_string(std::max(0, turns()));
  if (timerText) {
    const double left = SecondsToFreeTurn();
    timerText->text = left <= 0 ? readyText : CountdownText::Format(timerFormat, left);
  }
}

}  // namespace platform
