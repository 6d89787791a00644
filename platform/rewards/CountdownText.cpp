/*
 * Scans the format once from left to right, replacing valid placeholders and copying the rest.
 */
#include "platform/rewards/CountdownText.h"

#include <cmath>

namespace platform {

std::string CountdownText::Format(const std::string& format, double seconds) {
  // Whole seconds left, rounded up, so "00:00:00" shows only when the time is really up.
  const long long total = seconds > 0 ? static_cast<long long>(std::ceil(seconds)) : 0;
  // 3725 seconds gives 1, 2 and 5. Hours do not wrap at a day: 90000 seconds gives 25.
  const long long parts[3] = {total / 3600, total / 60 % 60, total % 60};
  std::string out;
  for (size_t i = 0; i < format.size(); ++i) {
    const size_t close = format[i] == '{' ? format.find('}', i) : std::string::npos;
    if (close == std::string::npos || close == i + 1 || format[i + 1] < '0' || format[i + 1] > '2') {
      out += format[i];
      continue;
    }
    const std::string field = format.substr(i + 1, close - i - 1);
    const int index = field[0] - '0';
    size_t width = 0;
    bool valid = field.size() == 1;
    // "{1:00}" has the field "1:00", so the width is 4 - 2 = 2; "{0:}" is too short and is copied
    // as text.
    if (field.size() > 2 && field[1] == ':' && field.find_first_not_of('0', 2) == std::string::npos) {
      width = field.size() - 2;
      valid = true;
    }
    if (!valid) {
      // Only the brace is copied, so scanning resumes just after it.
      out += format[i];
      continue;
    }
    std::string digits = std::to_string(parts[index]);
    if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
    out += digits;
    i = close;
  }
  return out;
}

}  // namespace platform
