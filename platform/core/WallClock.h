#pragma once
// The machine's calendar time, in ticks of 100 ns since 1970-01-01 00:00 UTC, and the days of
// the local calendar (the machine's time zone, daylight saving included). Unlike Time, this
// clock keeps running while the game is closed and may jump when the player changes it, so
// whatever counts on it must expect it to go backwards. Tests pin it to a chosen moment.
#include <cstdint>
#include <optional>
#include <string>

namespace platform {

class WallClock {
 public:
  static constexpr std::int64_t kTicksPerSecond = 10'000'000;

  static std::int64_t NowTicks();
  // Makes NowTicks read ticks until Unpin (tests and scripted runs).
  static void Pin(std::int64_t ticks);
  static void Unpin();
  static bool pinned();

  // The local calendar day holding a moment, as days since 1970-01-01.
  static int LocalDay(std::int64_t ticks);
  // The first moment of a local calendar day.
  static std::int64_t LocalDayStart(int day);

  // Ticks as decimal text, for a store that keeps them as strings; Parse refuses anything but
  // an optional minus and digits that fit.
  static std::string Format(std::int64_t ticks);
  static std::optional<std::int64_t> Parse(const std::string& text);
};

}  // namespace platform
