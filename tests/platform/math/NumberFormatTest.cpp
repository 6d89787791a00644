#include "platform/core/NumberFormat.h"

#include <limits>

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(NumberFormatTest, CustomPatterns) {
  struct Case {
    double value;
    const char* pattern;
    const char* expected;
  };
  const Case cases[] = {
      // Height label.
      {45.0, "##.# F", "45 F"},
      {45.26, "##.# F", "45.3 F"},
      {45.25, "##.# F", "45.3 F"},
      {0.04, "##.# F", " F"},  // all-'#' parts of a zero write nothing
      {0.06, "##.# F", ".1 F"},
      {123.45, "##.# F", "123.5 F"},
      {9.96, "##.# F", "10 F"},
      // Clock fields.
      {7, "00", "07"},
      {0, "00", "00"},
      {123, "00", "123"},
      // Halves away from zero, decided on the decimal digits a reader sees.
      {5.5, "0", "6"},
      {-2.5, "0", "-3"},
      {0.25, "0.0", "0.3"},
      {2.675, "0.00", "2.68"},
      {-0.04, "0.0", "0.0"},  // no minus sign on a zero
      {-0.04, "##.#", ""},
      {-45.26, "##.# F", "-45.3 F"},
      {0.5, "0.00", "0.50"},
      {1.5, "0.0#", "1.5"},
      {1.5, "#.##", "1.5"},
      {0, "#", ""},
      {1234.5, "0", "1235"},
      // Literals: plain, escaped, quoted; placeholders split by literals keep digits right-aligned.
      {5, "\\#0", "#5"},
      {5, "'#0'0", "#05"},
      {123456, "#-##", "1234-56"},
      {3, "0 $", "3 $"},
      // '%' scales by 100.
      {0.125, "0.0%", "12.5%"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(NumberFormat::Custom(c.value, c.pattern), c.expected) << c.value << " with \"" << c.pattern << "\"";
  }
}

TEST(NumberFormatTest, FixedDecimals) {
  struct Case {
    double value;
    int decimals;
    const char* expected;
  };
  const Case cases[] = {{2.5, 0, "3"},       {-2.5, 0, "-3"},   {3, 2, "3.00"},      {1.005, 2, "1.01"},
                        {-0.001, 2, "0.00"}, {1e6, 1, "1000000.0"}, {0.1 + 0.2, 2, "0.30"}, {12.34, -1, "12"}};
  for (const Case& c : cases) EXPECT_EQ(NumberFormat::Fixed(c.value, c.decimals), c.expected) << c.value;
}

TEST(NumberFormatTest, IntegerAndNonFinite) {
  EXPECT_EQ(NumberFormat::Integer(-42), "-42");
  EXPECT_EQ(NumberFormat::Integer(9000000000LL), "9000000000");
  EXPECT_EQ(NumberFormat::Custom(std::numeric_limits<double>::quiet_NaN(), "0"), "NaN");
  EXPECT_EQ(NumberFormat::Custom(-std::numeric_limits<double>::infinity(), "0"), "-Infinity");
}

}  // namespace
}  // namespace platform
