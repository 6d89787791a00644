/*
 * Turns game-service calls into text records in a SaveStore and answers them on the spot. A report
 * checks sign-in, then the id and value, then reads the stored record, and writes it back only
 * when the new value earns a place in it. Each report ends in Finish, so its callback runs before
 * the call returns. Readers skip text they cannot parse instead of failing. Showing a screen
 * touches no record; the request goes to the one registered presenter.
 */
#include "platform/host/LocalGameServices.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>

#include "platform/core/Log.h"
#include "platform/store/SaveStore.h"

namespace platform {

namespace {

// Records: "signedIn" = "1"; "achievement.<id>" = "<percent> <unlocked at>";
// "leaderboard.<id>" = "<score> <made at>" pairs separated by ";", best first.
constexpr std::string_view kSignedIn = "signedIn";

std::string AchievementKey(std::string_view id) { return "achievement." + std::string(id); }
std::string LeaderboardKey(std::string_view id) { return "leaderboard." + std::string(id); }

// The whole text must be the number: from_chars accepts no leading space and the end check refuses
// leftovers, so "12" passes and "12x" does not. value may have changed even when the answer is
// false.
template <class T>
bool Parse(std::string_view text, T& value) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size();
}

// "a b" -> a, b; false for anything else (a record edited by hand reads as missing).
template <class A, class B>
bool ParsePair(std::string_view text, A& a, B& b) {
  // Splits at the first space, so a second one lands in b's text and fails there. Use a and b only
  // when this returns true, since a may be set before b fails.
  const size_t space = text.find(' ');
  return space != std::string_view::npos && Parse(text.substr(0, space), a) && Parse(text.substr(space + 1), b);
}

// The callback's bool is derived from result, so the two cannot disagree. An empty callback is
// skipped.
void Finish(const GameServices::Done& done, GameServices::Result result) {
  if (done) done(result == GameServices::Result::Success, result);
}

}  // namespace

LocalGameServices::LocalGameServices(std::vector<std::string> achievements, std::vector<std::string> leaderboards)
    : achievements_(std::move(achievements)), leaderboards_(std::move(leaderboards)) {
  // Serves both constructors, as the other one delegates here. The reports call clock without a
  // check, so a replacement must be callable.
  clock = [] {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
  };
}

LocalGameServices::LocalGameServices(std::vector<std::string> achievements, std::vector<std::string> leaderboards,
                                     SaveStore& store)
    : LocalGameServices(std::move(achievements), std::move(leaderboards)) {
  // Only the address is kept: the store must outlive this object.
  store_ = &store;
}

// Looked up on every call, so constructing without a store does not yet touch SaveStore::Get().
SaveStore& LocalGameServices::store() const { return store_ ? *store_ : SaveStore::Get(); }

bool LocalGameServices::Known(const std::vector<std::string>& ids, std::string_view id) const {
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

bool LocalGameServices::IsSignedIn() const { return store().GetServiceRecord(kSignedIn) == "1"; }

void LocalGameServices::SignIn(std::function<void(bool)> done) {
  if (!IsSignedIn()) {
    store().SetServiceRecord(kSignedIn, "1");
    Log::Info("game services: signed in");
  }
  if (done) done(true);
}

LocalGameServices::Achievement LocalGameServices::AchievementState(std::string_view id) const {
  Achievement state;
  state.id = std::string(id);
  double percent = 0;
  std::int64_t at = 0;
  // from_chars also reads "inf" and "nan". Both count as no record here, since clamp would turn
  // the first into an unlock and let the second through.
  if (ParsePair(store().GetServiceRecord(AchievementKey(id)), percent, at) && std::isfinite(percent)) {
    state.percent = std::clamp(percent, 0.0, 100.0);
    state.unlocked = state.percent >= 100.0;
    state.unlockedAt = state.unlocked ? at : 0;
  }
  return state;
}

void LocalGameServices::ReportProgress(std::string_view achievement, double percent, Done done) {
  if (!IsSignedIn()) return Finish(done, Result::NotLoggedIn);
  // NaN has to be refused before the clamp below, which would pass it on unchanged. Infinity is
  // let in and becomes 100.
  if (!Known(achievements_, achievement) || std::isnan(percent)) {
    Log::Warning("game services: no achievement \"" + std::string(achievement) + "\"");
    return Finish(done, Result::AchievementSubmitFailed);
  }
  const Achievement state = AchievementState(achievement);
  // Keeps a repeated report from replacing the time of the first unlock.
  if (state.unlocked) return Finish(done, Result::AchievementAlreadySubmitted);
  percent = std::clamp(percent, 0.0, 100.0);
  // Stored progress does not go down: with 60 on record, a report of 40 writes nothing and still
  // ends in Success.
  if (percent > state.percent) {
    const bool unlocks = percent >= 100.0;
    char text[64];
    // 17 significant digits let the double read back exactly. 37.5 is stored as "37.5 0"; only 100
    // gets a real time.
    const int n = std::snprintf(text, sizeof text, "%.17g %lld", percent, unlocks ? static_cast<long long>(clock()) : 0LL);
    store().SetServiceRecord(AchievementKey(achievement), std::string_view(text, static_cast<size_t>(n)));
    if (unlocks) Log::Info("game services: achievement " + std::string(achievement) + " unlocked");
  }
  Finish(done, Result::Success);
}

std::vector<LocalGameServices::Score> LocalGameServices::Scores(std::string_view leaderboard) const {
  std::vector<Score> scores;
  const std::string record = store().GetServiceRecord(LeaderboardKey(leaderboard));
  std::string_view rest = record;
  while (!rest.empty()) {
    // The last piece has no ';', so end is npos and substr takes all that is left. "90 5;x;70 9"
    // gives two scores, the middle piece being skipped.
    const size_t end = rest.find(';');
    Score entry;
    if (ParsePair(rest.substr(0, end), entry.score, entry.madeAt)) scores.push_back(entry);
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
  }
  // Kept sorted when written; a record edited by hand is put back in order.
  std::stable_sort(scores.begin(), scores.end(), [](const Score& a, const Score& b) { return a.score > b.score; });
  if (scores.size() > kKept) scores.resize(kKept);
  return scores;
}

void LocalGameServices::ReportScore(std::string_view leaderboard, long long score, Done done) {
  if (!IsSignedIn()) return Finish(done, Result::NotLoggedIn);
  if (!Known(leaderboards_, leaderboard) || score < 0) {
    Log::Warning("game services: score " + std::to_string(score) + " refused for \"" + std::string(leaderboard) + "\"");
    return Finish(done, Result::ScoreSubmitFailed);
  }
  std::vector<Score> scores = Scores(leaderboard);
  // After every equal score: the earlier one stays ahead.
  const auto at = std::upper_bound(scores.begin(), scores.end(), score,
                                   [](long long value, const Score& entry) { return value > entry.score; });
  // With 50, 40, 40, 30 on record a new 40 goes in at index 3. With ten scores at least as high as
  // the new one the index is 10, so nothing is written, yet the report succeeds.
  if (static_cast<size_t>(at - scores.begin()) < kKept) {
    scores.insert(at, Score{score, clock()});
    if (scores.size() > kKept) scores.resize(kKept);
    std::string record;
    for (const Score& entry : scores) {
      if (!record.empty()) record += ';';
      record += std::to_string(entry.score) + ' ' + std::to_string(entry.madeAt);
    }
    store().SetServiceRecord(LeaderboardKey(leaderboard), record);
  }
  Finish(done, Result::Success);
}

void LocalGameServices::SetPresenter(const void* owner, std::function<void(Screen)> present) {
  presenterOwner_ = owner;
  present_ = std::move(present);
}

void LocalGameServices::ClearPresenter(const void* owner) {
  // A late clear from a replaced owner must not remove its successor: if A registers, then B, then
  // A clears, B stays.
  if (owner != presenterOwner_) return;
  presenterOwner_ = nullptr;
  present_ = nullptr;
}

void LocalGameServices::Present(Screen screen) {
  if (!present_) {
    Log::Info(std::string("game services: no screen here for the ") +
              (screen == Screen::Achievements ? "achievements" : "leaderboards"));
    return;
  }
  present_(screen);
}

}  // namespace platform
