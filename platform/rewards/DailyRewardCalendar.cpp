/*
 * Decides whether a claim is due, pays it and paints the cells. The claim count, last claimed day
 * and latest time seen are read from the save store whenever needed, so the component holds no
 * copy that could go stale. Claim checks CanClaim itself, whatever the button shows, and Refresh
 * repaints from the store.
 */
#include "platform/rewards/DailyRewardCalendar.h"

#include <algorithm>

#include "platform/core/WallClock.h"
#include "platform/store/SaveStore.h"

namespace platform {

REGISTER_COMPONENT(DailyRewardCalendar) {
  t.Field("days", &DailyRewardCalendar::days)
      .Field("claimButton", &DailyRewardCalendar::claimButton)
      .Field("onClaim", &DailyRewardCalendar::onClaim)
      .Field("currencyKey", &DailyRewardCalendar::currencyKey)
      .Field("claimsKey", &DailyRewardCalendar::claimsKey)
      .Field("lastDayKey", &DailyRewardCalendar::lastDayKey)
      .Field("highestTimeKey", &DailyRewardCalendar::highestTimeKey)
      .Method("Claim", &DailyRewardCalendar::Claim);
}

int DailyRewardCalendar::claims() const { return std::max(0, SaveStore::Get().GetInt(claimsKey)); }

// With 7 days and 9 claims made, 9 % 7 + 1 gives day 3; an empty calendar gives 0.
int DailyRewardCalendar::NextDay() const {
  const int n = static_cast<int>(days.size());
  return n > 0 ? claims() % n + 1 : 0;
}

// A missing or unparsable time reads as 0, which holds back no present-day clock.
std::int64_t DailyRewardCalendar::LatestSeen() const {
  return WallClock::Parse(SaveStore::Get().GetString(highestTimeKey)).value_or(0);
}

void DailyRewardCalendar::NoteTime() {
  const std::int64_t now = WallClock::NowTicks();
  if (now > LatestSeen()) SaveStore::Get().SetString(highestTimeKey, WallClock::Format(now));
}

bool DailyRewardCalendar::CanClaim() const {
  if (days.empty()) return false;
  const std::int64_t now = WallClock::NowTicks();
  if (now < LatestSeen()) return false;  // the clock was set back
  return claims() == 0 || WallClock::LocalDay(now) > SaveStore::Get().GetInt(lastDayKey);
}

double DailyRewardCalendar::SecondsToNextClaim() const {
  if (CanClaim() || days.empty()) return 0;
  const std::int64_t now = WallClock::NowTicks();
  std::int64_t next = LatestSeen();
  // The later of two limits counts: the latest time seen, which matters after the clock was set
  // back, and the start of the day after the last claim.
  if (claims() > 0) next = std::max(next, WallClock::LocalDayStart(SaveStore::Get().GetInt(lastDayKey) + 1));
  return std::max<double>(0, static_cast<double>(next - now) / WallClock::kTicksPerSecond);
}

void DailyRewardCalendar::Claim() {
  if (!CanClaim()) return;
  // Must be read before the claim count is raised, as NextDay is derived from it.
  const int day = NextDay();
  const DailyRewardDay* reward = days[day - 1].get();
  SaveStore& store = SaveStore::Get();
  const std::int64_t now = WallClock::NowTicks();
  store.SetInt(lastDayKey, WallClock::LocalDay(now));
  store.SetInt(claimsKey, claims() + 1);
  NoteTime();
  // An empty slot pays nothing but still uses up its day and runs onClaim.
  if (reward) store.SetInt(currencyKey, store.GetInt(currencyKey) + reward->amount);
  Refresh();
  InvokeAll(onClaim, day);
}

void DailyRewardCalendar::OnEnable() {
  // A clock that reads earlier than before must not move the latest time back; one that reads
  // later moves it on, so setting the date forward and back again is no way round it either.
  if (WallClock::NowTicks() >= LatestSeen()) NoteTime();
  Refresh();
}

void DailyRewardCalendar::Update() { Refresh(); }

void DailyRewardCalendar::Refresh() {
  if (claimButton) claimButton->interactable = CanClaim();
  const int n = static_cast<int>(days.size());
  if (n == 0) return;
  // With 7 days and 9 claims, done is 2: cells 0 and 1 are claimed and cell 2 is next. At 7 claims
  // it is 0 again and the marks start over.
  const int done = claims() % n;
  for (int i = 0; i < n; ++i)
    if (days[i]) days[i]->ShowState(i < done, i == done);
}

}  // namespace platform
