/*
 * Runs a timed count on a label and raises the shared goForRace flag at its end.
 * StartCountingButton launches the Countdown coroutine, which hands over to StartGame, and that
 * schedules Go and RemoveTextGo. Start must have run before, because it reads the level number
 * that decides whether there is a count.
 */
#include "play/ThreeTwoOneGoRace.h"

#include <string>

#include "platform/store/SaveStore.h"
#include "progress/LevelTable.h"
#include "progress/StoreKeys.h"

namespace play {

bool ThreeTwoOneGoRace::RaceLevel(int level) {
  const progress::LevelRow* row = progress::LevelTable::Row(level);
  return row && row->raceStart();
}

REGISTER_COMPONENT(ThreeTwoOneGoRace) {
  t.Field("countDownForGoText", &ThreeTwoOneGoRace::countDownForGoText)
      .Field("inputAxisScrollBar", &ThreeTwoOneGoRace::inputAxisScrollBar)
      .Field("panelControlBarUptoRaceGo", &ThreeTwoOneGoRace::panelControlBarUptoRaceGo)
      .Field("levelNoOpen", &ThreeTwoOneGoRace::levelNoOpen)
      .Method("StartCountingButton", &ThreeTwoOneGoRace::StartCountingButton)
      .Method("StartGame", &ThreeTwoOneGoRace::StartGame)
      .Method("Go", &ThreeTwoOneGoRace::Go)
      .Method("RemoveTextGo", &ThreeTwoOneGoRace::RemoveTextGo);
}

void ThreeTwoOneGoRace::Start() {
  // The flag is shared state that outlives this component, so a value left true by an earlier race
  // has to be cleared here.
  goForRace = false;
  levelNoOpen = platform::SaveStore::Get().GetInt(progress::keys::LevelNoOpen);
}

void ThreeTwoOneGoRace::StartCountingButton() {
  if (!RaceLevel(levelNoOpen)) return;
  SetBarOpacity(0.44f);
  StartCoroutine(Countdown(3));
}

platform::Routine ThreeTwoOneGoRace::Countdown(int seconds) {
  for (int left = seconds; left > 0; --left) {
    Show(std::to_string(left).c_str());
    co_await platform::WaitForSeconds(1);
  }
  if (panelControlBarUptoRaceGo) panelControlBarUptoRaceGo->SetActive(false);
  SetBarOpacity(1.0f);
  StartGame();
}

void ThreeTwoOneGoRace::StartGame() {
  // Both delays run from this call. After a count of 3, "1" stays up until "Go" replaces it at 4
  // s, and the flag rises at 5 s.
  Invoke(&ThreeTwoOneGoRace::Go, 1.0f);
  Invoke(&ThreeTwoOneGoRace::RemoveTextGo, 2.0f);
}

void ThreeTwoOneGoRace::Go() { Show("Go"); }

void ThreeTwoOneGoRace::RemoveTextGo() {
  Show("");
  goForRace = true;
}

void ThreeTwoOneGoRace::SetBarOpacity(float alpha) {
  if (!inputAxisScrollBar) return;
  platform::Color colour = inputAxisScrollBar->color;
  colour.a = alpha;
  inputAxisScrollBar->color = colour;
}

void ThreeTwoOneGoRace::Show(const char* text) {
  if (countDownForGoText) countDownForGoText->text = text;
}

}  // namespace play
