/*
 * Reads the system clock, or a pinned value in its place, and converts between ticks and local
 * calendar days. LocalDay goes from ticks through the C library's local time to a day number, and
 * LocalDayStart goes back through mktime. Both rely on the date helpers here, which work on plain
 * day counts without any time zone.
 */
#include "platform/core/WallClock.h"

#include <charconv>
#include <chrono>
#include <ctime>

namespace platform {
namespace {

std::optional<std::int64_t>& PinnedTicks() {
  static std::optional<std::int64_t> ticks;
  return ticks;
}

// Days since 1970-01-01 of a proleptic Gregorian date, and back (Howard Hinnant's algorithms).
int DaysFromCivil(int y, int m, int d) {
  // January and February count as the end of the previous year, so a leap day falls last.
  // 1970-01-01 becomes year 1969 with doy 306, era 4 and doe 135080, and the result is 0.
  y -= m <= 2;
  const int era = (y >= 0 ? y : y - 399) / 400;
  const int yoe = y - era * 400;
  const int doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

void CivilFromDays(int z, int& y, int& m, int& d) {
  z += 719468;
  const int era = (z >= 0 ? z : z - 146096) / 146097;
  const int doe = z - era * 146097;
  const int yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int mp = (5 * doy + 2) / 153;
  d = doy - (153 * mp + 2) / 5 + 1;
  m = mp < 10 ? mp + 3 : mp - 9;
  y = yoe + era * 400 + (m <= 2);
}

// Rounds toward minus infinity where plain division rounds toward zero: -1 over 86400 gives -1, so
// moments before 1970 land in the day that holds them.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

}  // namespace

std::int64_t WallClock::NowTicks() {
  if (PinnedTicks()) return *PinnedTicks();
  using namespace std::chrono;
  return duration_cast<duration<std::int64_t, std::ratio<1, kTicksPerSecond>>>(
             system_clock::now().time_since_epoch())
      .count();
}

void WallClock::Pin(std::int64_t ticks) { PinnedTicks() = ticks; }
void WallClock::Unpin() { PinnedTicks().reset(); }
bool WallClock::pinned() { return PinnedTicks().has_value(); }

int WallClock::LocalDay(std::int64_t ticks) {
  const std::time_t seconds = static_cast<std::time_t>(FloorDiv(ticks, kTicksPerSecond));
  std::tm local{};
  // Without a local time the UTC day is used; LocalDayStart falls back to UTC midnight in the same
  // way.
  if (!localtime_r(&seconds, &local)) return static_cast<int>(FloorDiv(seconds, 86400));
  return DaysFromCivil(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

std::int64_t WallClock::LocalDayStart(int day) {
  int y = 1970, m = 1, d = 1;
  CivilFromDays(day, y, m, d);
  std::tm local{};
  local.tm_year = y - 1900;
  local.tm_mon = m - 1;
  local.tm_mday = d;
  local.tm_isdst = -1;  // let the zone decide
  const std::time_t seconds = std::mktime(&local);
  if (seconds == static_cast<std::time_t>(-1)) return static_cast<std::int64_t>(day) * 86400 * kTicksPerSecond;
  return static_cast<std::int64_t>(seconds) * kTicksPerSecond;
}

std::string WallClock::Format(std::int64_t ticks) { return std::to_string(ticks); }

std::optional<std::int64_t> WallClock::Parse(const std::string& text) {
  std::int64_t value = 0;
  const char* begin = text.data();
  const char* end = begin + text.size();
  if (begin == end) return std::nullopt;
  const auto [ptr, ec] = std::from_chars(begin, end, value);
  // Both checks are needed: ec reports no digits or a value that does not fit, ptr reports
  // trailing text as in "12a".
  if (ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

}  // namespace platform
