/*
 * Shows the local game service's achievements and scores in two menu panels, at most one of them
 * opened at a time. While enabled, the component is registered as the service's presenter, so a
 * request for a screen arrives as a call to OpenAchievements or OpenLeaderboard. Each of these
 * hides the other panel, fills its own rows, shows them and records the panel's name in
 * FrontendState::currenpanel; Close hides both and hands that name back to the main menu. Rows are
 * filled only on opening, so a panel already up does not follow later changes.
 */
#include "services/GameServicesScreens.h"

#include <ctime>

#include "platform/core/GameObject.h"
#include "platform/host/LocalGameServices.h"
#include "platform/store/SaveStore.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progress/PlayerTexts.h"
#include "progress/StoreKeys.h"
#include "services/LeaderboardNames.h"
#include "state/FrontendState.h"

namespace services {

using platform::LocalGameServices;

namespace {

// Null when the current service is of another kind: dynamic_cast on a pointer gives null instead
// of throwing. Every caller checks for it.
LocalGameServices* Local() { return dynamic_cast<LocalGameServices*>(&platform::GameServices::Current()); }

std::string Lang() { return platform::SaveStore::Get().GetString(progress::keys::lang); }

// The language is read from the store at each lookup, so a changed language takes effect the next
// time a panel is filled.
std::string Say(std::string_view key) { return std::string(progress::PlayerTexts::Get(key).Pick(Lang())); }

std::string Say(std::string_view key, std::string_view value) {
  std::string text = Say(key);
  // Replaces the first "{0}" only, three characters long; a text without the mark comes back
  // unchanged and the value is dropped. With the value 2027-01-02, "On {0}" becomes "On
  // 2027-01-02".
  if (const size_t at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, value);
  return text;
}

// The local date of a moment, as 2027-01-02.
std::string Date(std::int64_t seconds) {
  const std::time_t t = static_cast<std::time_t>(seconds);
  std::tm local{};
  // A moment that cannot be expressed as a calendar date gives an empty string, so the label stays
  // blank.
  if (!localtime_r(&t, &local)) return {};
  char text[16];
  // A date with a four-digit year takes ten characters and the terminator. strftime returns 0 when
  // the result does not fit, and the buffer's content must not be used then.
  return std::strftime(text, sizeof text, "%Y-%m-%d", &local) ? std::string(text) : std::string();
}

template <class T>
T* At(const std::vector<platform::Ref<T>>& list, size_t i) {
  // Lets the widget lists be shorter than the data: an index past the end gives null, as an empty
  // reference does, and callers skip that widget.
  return i < list.size() ? list[i].get() : nullptr;
}

void SetActive(const platform::Ref<platform::GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

}  // namespace

REGISTER_COMPONENT(GameServicesScreens) {
  t.Field("panelAchievements", &GameServicesScreens::panelAchievements)
      .Field("panelLeaderboard", &GameServicesScreens::panelLeaderboard)
      .Field("achievementTitles", &GameServicesScreens::achievementTitles)
      .Field("achievementInfos", &GameServicesScreens::achievementInfos)
      .Field("achievementStates", &GameServicesScreens::achievementStates)
      .Field("achievementIcons", &GameServicesScreens::achievementIcons)
      .Field("scoreRows", &GameServicesScreens::scoreRows)
      .Field("scoreTexts", &GameServicesScreens::scoreTexts)
      .Field("scoreDates", &GameServicesScreens::scoreDates)
      .Field("noScores", &GameServicesScreens::noScores)
      .Field("achievementsStatus", &GameServicesScreens::achievementsStatus)
      .Field("leaderboardStatus", &GameServicesScreens::leaderboardStatus)
      .Method("OpenAchievements", &GameServicesScreens::OpenAchievements)
      .Method("OpenLeaderboard", &GameServicesScreens::OpenLeaderboard)
      .Method("Close", &GameServicesScreens::Close);
}

void GameServicesScreens::OnEnable() {
  LocalGameServices* local = Local();
  if (!local) return;
  platform::Ref<GameServicesScreens> self = this;
  // The callback captures a Ref and tests it at each request, so an empty one makes the request do
  // nothing.
  local->SetPresenter(this, [self](LocalGameServices::Screen screen) {
    GameServicesScreens* screens = self;
    if (!screens) return;
    if (screen == LocalGameServices::Screen::Achievements) {
      screens->OpenAchievements();
    } else {
      screens->OpenLeaderboard();
    }
  });
}

void GameServicesScreens::OnDisable() {
  if (LocalGameServices* local = Local()) local->ClearPresenter(this);
}

bool GameServicesScreens::open() const {
  return (panelAchievements && panelAchievements->activeSelf()) || (panelLeaderboard && panelLeaderboard->activeSelf());
}

void GameServicesScreens::OpenAchievements() {
  SetActive(panelLeaderboard, false);
  // Filled while still hidden, so the panel does not appear with the rows of its previous opening.
  FillAchievements();
  SetActive(panelAchievements, true);
  state::FrontendState::currenpanel = kAchievementsPanel;
}

void GameServicesScreens::OpenLeaderboard() {
  SetActive(panelAchievements, false);
  FillLeaderboard();
  SetActive(panelLeaderboard, true);
  state::FrontendState::currenpanel = kLeaderboardPanel;
}

void GameServicesScreens::Close() {
  // Read before the panels are hidden, because open() is false afterwards. If neither was up,
  // currenpanel may name some other panel and is left alone.
  const bool wasOpen = open();
  SetActive(panelAchievements, false);
  SetActive(panelLeaderboard, false);
  if (wasOpen) state::FrontendState::currenpanel = "panelMainMenu";
}

std::string GameServicesScreens::Status() const {
  const LocalGameServices* local = Local();
  // Without a local service the player counts as signed out.
  return Say(local && local->IsSignedIn() ? "services_signed_in" : "services_signed_out");
}

void GameServicesScreens::FillAchievements() {
  const LocalGameServices* local = Local();
  // The empty list also guards the loop: when local is null there are no ids, so the body that
  // dereferences it does not run.
  const std::vector<std::string> ids = local ? local->achievementIds() : std::vector<std::string>();
  // Runs over the service's ids, not over the widgets. Widgets beyond the last id keep what they
  // showed before, and ids beyond the last widget are not shown.
  for (size_t i = 0; i < ids.size(); ++i) {
    const LocalGameServices::Achievement state = local->AchievementState(ids[i]);
    if (platform::Text* title = At(achievementTitles, i)) title->text = Say("achievement_" + ids[i]);
    if (platform::Text* info = At(achievementInfos, i)) info->text = Say("achievement_" + ids[i] + "_info");
    if (platform::Text* status = At(achievementStates, i)) {
      status->text = state.unlocked ? Say("achievement_unlocked", Date(state.unlockedAt)) : Say("achievement_locked");
      status->color = state.unlocked ? platform::Color::FromBytes(255, 210, 60) : platform::Color::FromBytes(150, 160, 180);
    }
    if (platform::Image* icon = At(achievementIcons, i)) {
      icon->color = state.unlocked ? platform::Color::white() : platform::Color::FromBytes(110, 118, 135);
    }
  }
  if (achievementsStatus) achievementsStatus->text = Status();
}

void GameServicesScreens::FillLeaderboard() {
  const LocalGameServices* local = Local();
  const std::vector<LocalGameServices::Score> scores =
      local ? local->Scores(LeaderboardId(LeaderboardNames::HighScore)) : std::vector<LocalGameServices::Score>();
  // Runs over the rows, so that unused ones get hidden: with 3 scores and 5 rows, rows 0 to 2 are
  // filled and 3 and 4 switched off. Scores beyond the last row are left out. Nothing is sorted
  // here; the order is the one Scores returns.
  for (size_t i = 0; i < scoreRows.size(); ++i) {
    const bool filled = i < scores.size();
    SetActive(scoreRows[i], filled);
    if (!filled) continue;
    if (platform::Text* score = At(scoreTexts, i)) score->text = std::to_string(scores[i].score);
    if (platform::Text* date = At(scoreDates, i)) date->text = Date(scores[i].madeAt);
  }
  SetActive(noScores, scores.empty());
  if (leaderboardStatus) leaderboardStatus->text = Status();
}

}  // namespace services
