/*
 * Turns numbers into text, following a pattern of 0 and # placeholders, a point, percent signs and
 * literal text. Custom and Fixed both end in FormatCustom, which tokenizes the pattern and walks
 * the tokens twice: first to count placeholders and percent signs, then, once the value is
 * converted and rounded, to write the output. Rounding works on decimal digits instead of the
 * double, so 1.005 with two decimals becomes 1.01. No state is kept between calls.
 */
#include "platform/core/NumberFormat.h"

#include <cmath>
#include <cstdio>
#include <vector>

namespace platform {
namespace {

// A non-negative decimal 0.digits x 10^scale, digits without leading or trailing zeros; zero
// has no digits.
struct Decimal {
  std::string digits;
  // Says where the point falls: 1234.5 is digits "12345" with scale 4, and 0.05 is "5" with scale
  // -1.
  int scale = 0;
  bool negative = false;

  bool IsZero() const { return digits.empty(); }
  // Digit at position i counted from the decimal point (0 = first digit of 0.d).
  char DigitAt(int i) const {
    const int index = scale + i;
    // Positions outside the stored digits read as '0', which supplies the zeros that were stripped
    // and those just after the point.
    return index >= 0 && index < static_cast<int>(digits.size()) ? digits[static_cast<size_t>(index)] : '0';
  }
};

void StripTrailingZeros(std::string& s) {
  while (!s.empty() && s.back() == '0') s.pop_back();
}

// The value's 15 most significant decimal digits, like .NET's formatting of doubles.
Decimal ToDecimal(double value) {
  Decimal d;
  d.negative = std::signbit(value);
  value = std::fabs(value);
  if (value == 0.0) return d;
  char buf[40];
  std::snprintf(buf, sizeof buf, "%.14e", value);
  // buf is "d.dddddddddddddde[+-]xx".
  std::string digits;
  const char* p = buf;
  for (; *p && *p != 'e'; ++p) {
    // Takes digits only, which skips the decimal separator whatever character the C locale uses
    // for it.
    if (*p >= '0' && *p <= '9') digits.push_back(*p);
  }
  const int exponent = *p == 'e' ? std::atoi(p + 1) : 0;
  d.digits = digits;
  // The exponent counts from d.ddd while Decimal counts from 0.ddd, hence one more.
  d.scale = exponent + 1;
  StripTrailingZeros(d.digits);
  return d;
}

// Rounds half away from zero to `decimals` digits after the point.
void RoundTo(Decimal& d, int decimals) {
  // Number of leading digits that survive. It is negative when even the first digit lies beyond
  // the place after the last kept one, as for 0.001 with one decimal, and the value then rounds to
  // zero.
  const int keep = d.scale + decimals;
  if (keep >= static_cast<int>(d.digits.size())) return;
  if (keep < 0) {
    d.digits.clear();
    return;
  }
  const bool up = d.digits[static_cast<size_t>(keep)] >= '5';
  d.digits.resize(static_cast<size_t>(keep));
  if (up) {
    int i = keep - 1;
    // Carries through trailing nines: 9.96 with one decimal keeps "99", which turns to "00", gets
    // a 1 in front and a scale of 2, and so reads 10. With keep at 0 the loop is skipped, and 0.5
    // becomes 1 the same way.
    while (i >= 0 && d.digits[static_cast<size_t>(i)] == '9') {
      d.digits[static_cast<size_t>(i)] = '0';
      --i;
    }
    if (i >= 0) {
      ++d.digits[static_cast<size_t>(i)];
    } else {
      d.digits.insert(d.digits.begin(), '1');
      ++d.scale;
    }
  }
  StripTrailingZeros(d.digits);
  // A value rounded away to nothing gets the scale of a plain zero.
  if (d.digits.empty()) d.scale = 0;
}

enum class TokenKind { Zero, Hash, Point, Percent, Literal };

struct Token {
  TokenKind kind;
  std::string text;  // for literals
};

std::vector<Token> Tokenize(std::string_view pattern) {
  std::vector<Token> tokens;
  // Merges neighbouring literal characters into one token.
  auto literal = [&tokens](std::string_view s) {
    if (!tokens.empty() && tokens.back().kind == TokenKind::Literal) {
      tokens.back().text.append(s);
    } else {
      tokens.push_back({TokenKind::Literal, std::string(s)});
    }
  };
  bool pointSeen = false;
  for (size_t i = 0; i < pattern.size(); ++i) {
    const char c = pattern[i];
    switch (c) {
      case '0':
        tokens.push_back({TokenKind::Zero, {}});
        break;
      case '#':
        tokens.push_back({TokenKind::Hash, {}});
        break;
      case '.':
        // Only the first point counts; later ones vanish from the output.
        if (!pointSeen) tokens.push_back({TokenKind::Point, {}});
        pointSeen = true;
        break;
      case '%':
        tokens.push_back({TokenKind::Percent, {}});
        break;
      case '\\':
        // Takes the next character literally, even a placeholder; a backslash at the very end is
        // dropped.
        if (i + 1 < pattern.size()) literal(pattern.substr(++i, 1));
        break;
      case '\'':
      case '"': {
        const size_t end = pattern.find(c, i + 1);
        // An unclosed quote runs to the end of the pattern.
        const size_t stop = end == std::string_view::npos ? pattern.size() : end;
        literal(pattern.substr(i + 1, stop - i - 1));
        i = stop;
        break;
      }
      default:
        literal(pattern.substr(i, 1));
        break;
    }
  }
  return tokens;
}

std::string FormatCustom(double value, std::string_view pattern) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";

  const std::vector<Token> tokens = Tokenize(pattern);
  int intPlaceholders = 0;    // placeholders before the point
  int firstIntZero = -1;      // index among them of the leftmost '0'
  int decPlaceholders = 0;    // placeholders after the point
  int lastDecZero = 0;        // 1-based index among them of the rightmost '0'
  bool afterPoint = false;
  bool hasPoint = false;
  int percents = 0;
  for (const Token& t : tokens) {
    if (t.kind == TokenKind::Point) {
      afterPoint = hasPoint = true;
    } else if (t.kind == TokenKind::Percent) {
      ++percents;
    } else if (t.kind == TokenKind::Zero || t.kind == TokenKind::Hash) {
      if (afterPoint) {
        ++decPlaceholders;
        if (t.kind == TokenKind::Zero) lastDecZero = decPlaceholders;
      } else {
        if (t.kind == TokenKind::Zero && firstIntZero < 0) firstIntZero = intPlaceholders;
        ++intPlaceholders;
      }
    }
  }
  // Scales before conversion, so that rounding applies to the percentage: 0.256 with "0.0%" gives
  // 25.6%.
  for (int i = 0; i < percents; ++i) value *= 100.0;

  Decimal d = ToDecimal(value);
  RoundTo(d, decPlaceholders);

  std::string intDigits;
  for (int i = 0; i < d.scale; ++i) intDigits.push_back(d.DigitAt(i - d.scale));
  // Every placeholder from the leftmost '0' to the point demands a digit: "#00" needs two, so 7
  // becomes "07", while "#" alone shows nothing for 0.
  const size_t minInt = firstIntZero < 0 ? 0 : static_cast<size_t>(intPlaceholders - firstIntZero);
  if (intDigits.size() < minInt) intDigits.insert(0, minInt - intDigits.size(), '0');

  std::string decDigits;
  for (int i = 0; i < decPlaceholders; ++i) decDigits.push_back(d.DigitAt(i));
  while (static_cast<int>(decDigits.size()) > lastDecZero && decDigits.back() == '0') decDigits.pop_back();

  std::string out;
  // Tested after rounding, so -0.001 with "0.00" prints 0.00 without a minus. The sign goes before
  // everything, including leading literals.
  if (d.negative && !d.IsZero()) out.push_back('-');
  const int intLen = static_cast<int>(intDigits.size());
  int intIndex = 0;
  int decIndex = 0;
  bool integerWritten = intPlaceholders > 0;
  auto writeUnplacedInteger = [&]() {
    // A pattern without integer placeholders still shows the integer part before the point.
    if (!integerWritten) out += intDigits;
    integerWritten = true;
  };
  afterPoint = false;
  for (const Token& t : tokens) {
    switch (t.kind) {
      case TokenKind::Literal:
        out += t.text;
        break;
      case TokenKind::Percent:
        out.push_back('%');
        break;
      case TokenKind::Point:
        writeUnplacedInteger();
        // The point disappears with its digits: 2 with "0.##" gives "2".
        if (!decDigits.empty()) out.push_back('.');
        afterPoint = true;
        break;
      case TokenKind::Zero:
      case TokenKind::Hash:
        if (afterPoint) {
          if (decIndex < static_cast<int>(decDigits.size())) out.push_back(decDigits[static_cast<size_t>(decIndex)]);
          ++decIndex;
        } else {
          // Digits are aligned to the right; extra leading digits all go to the first placeholder.
          const int digitIndex = intIndex - (intPlaceholders - intLen);
          // 1234 with "00" writes "123" at the first placeholder and "4" at the second. If there
          // are fewer digits than placeholders, digitIndex is negative and the surplus ones on the
          // left write nothing.
          if (intIndex == 0 && intLen > intPlaceholders) {
            out.append(intDigits, 0, static_cast<size_t>(intLen - intPlaceholders + 1));
          } else if (digitIndex >= 0) {
            out.push_back(intDigits[static_cast<size_t>(digitIndex)]);
          }
          ++intIndex;
        }
        break;
    }
  }
  return out;
}

}  // namespace

std::string NumberFormat::Custom(double value, std::string_view pattern) { return FormatCustom(value, pattern); }

std::string NumberFormat::Fixed(double value, int decimals) {
  // The limits keep the pattern between "0" and fifteen decimals; Fixed(2.5, 2) uses "0.00" and
  // gives "2.50".
  if (decimals < 0) decimals = 0;
  if (decimals > 15) decimals = 15;
  std::string pattern = "0";
  if (decimals > 0) pattern += "." + std::string(static_cast<size_t>(decimals), '0');
  return FormatCustom(value, pattern);
}

// Bypasses the double conversion, so all digits of a large value are kept.
std::string NumberFormat::Integer(long long value) { return std::to_string(value); }

}  // namespace platform

