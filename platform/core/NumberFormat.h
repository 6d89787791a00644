#pragma once
// Number-to-text conversions for HUD labels, following .NET's numeric format rules so that
// labels read like "45.3 F" or "05:20". Decimal digits are taken from the value's 15 most
// significant digits (as .NET does for doubles), so 0.25 and 2.675 round up as a reader expects.
#include <string>
#include <string_view>

namespace platform {

class NumberFormat {
 public:
  // Custom numeric pattern:
  //   '0'  digit placeholder, always writes a digit (pads with zeros);
  //   '#'  digit placeholder, writes a digit only when significant;
  //   '.'  the first one is the decimal point, later ones are ignored;
  //   '%'  multiplies the value by 100 and writes '%';
  //   '\c' writes c literally; '...' and "..." write the quoted text;
  //   anything else is copied as it stands.
  // The value is rounded half away from zero to the number of decimal placeholders. The
  // integer part shows every digit it has, at least as many as there are integer placeholders
  // from the leftmost '0' on; decimals show at least up to the rightmost '0' and drop trailing
  // zeros after it, and the point is omitted when no decimal is written. A value that rounds to
  // zero shows no digits for all-'#' parts (Custom(0.04, "##.# F") is " F") and no minus sign.
  // Group separators, scaling commas, exponents and ';' sections are not supported (',' and
  // ';' are copied literally).
  static std::string Custom(double value, std::string_view pattern);
  // Exactly `decimals` decimals (clamped to 0..15), halves away from zero: Fixed(2.5, 0) is "3".
  static std::string Fixed(double value, int decimals);
  static std::string Integer(long long value);
};

}  // namespace platform
