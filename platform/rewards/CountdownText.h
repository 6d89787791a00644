#pragma once
// A span of time written into a composite format such as "{0:00}:{1:00}:{2:00}": {0} hours,
// {1} minutes, {2} seconds, each optionally zero-padded to the number of 0s after the colon.
// Anything else is copied as it stands; a negative span reads as zero.
#include <string>

namespace platform {

class CountdownText {
 public:
  static std::string Format(const std::string& format, double seconds);
};

}  // namespace platform
