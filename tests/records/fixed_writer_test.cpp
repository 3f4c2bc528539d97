// The texts of Iw and Fw.d fields and of the program's fixed-column records.
#include "records/fixed_writer.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "records/output_layouts.hpp"

namespace dovra {
namespace {

struct RealCase {
  double value;
  int width;
  int decimals;
  const char* text;
};

TEST(RealField, WritesTheRoundedTextRightJustified) {
  const RealCase cases[] = {
      {45000.0, 8, 1, " 45000.0"},
      {0.0, 8, 1, "      .0"},
      {-0.0, 8, 1, "      .0"},
      {0.04, 8, 1, "      .0"},
      {-0.04, 8, 1, "      .0"},
      {-0.06, 8, 1, "     -.1"},
      {0.25, 8, 1, "      .3"},
      {100.25, 8, 1, "   100.3"},
      {999999.9, 8, 1, "999999.9"},
      {-123456.7, 8, 1, "********"},
      {999999.96, 8, 1, "********"},  // the carry makes it 1000000.0
      {99999.96, 8, 1, "100000.0"},
      {0.5, 15, 9, "     .500000000"},
      {47.1234567894, 15, 9, "   47.123456789"},
      {-0.0000000006, 15, 9, "    -.000000001"},
      {-0.0000000004, 15, 9, "     .000000000"},
      {0.12345, 10, 4, "     .1235"},
      {-12345.67891, 10, 4, "**********"},
      {456.78915, 10, 4, "  456.7892"},
      {-12.34567, 10, 4, "  -12.3457"},
      {0.4, 4, 0, "  0."},
      {0.5, 4, 0, "  1."},
      {-0.4, 4, 0, "  0."},
      {12.0, 4, 0, " 12."},
      {0.005, 6, 2, "   .01"},  // 17 digits 5.0000000000000001e-3 round up
      {0.015, 6, 2, "   .01"},  // held as 1.4999999999999999e-2, so no half to round up
      {0.125, 6, 2, "   .13"},  // an exact half rounds up in magnitude
      {-0.125, 6, 2, "  -.13"},
      // At most 16 significant digits; the positions after the 16th are written as 0.
      {123456789012345678.0, 24, 2, "   123456789012345700.00"},
      {0.1, 22, 20, " .10000000000000000000"},
      {2.0 / 3.0, 22, 20, " .66666666666666660000"},  // 17 digits end in ...663
  };
  for (const RealCase& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(format_real(c.value, c.width, c.decimals), c.text);
  }
}

TEST(IntegerField, WritesDigitsOrAsterisks) {
  const struct {
    int value;
    int width;
    const char* text;
  } cases[] = {{0, 4, "   0"}, {-999, 4, "-999"}, {-1000, 4, "****"}, {12345, 4, "****"},
               {3, 3, "  3"},  {1000, 3, "***"},  {2002, 4, "2002"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(format_integer(c.value, c.width), c.text);
  }
}

TEST(ResultLine, MatchesTheFileLayoutColumnForColumn) {
  const struct {
    double time, latitude, longitude, height;
    int count;
    const char* line;
  } cases[] = {
      {45000.0, 47.1234567894, 8.5432101234, 456.78915, 7,
       " 45000.0   47.123456789    8.543210123  456.7892   7"},
      {86370.0, -33.9, -0.25, 0.5, 12, " 86370.0  -33.900000000    -.250000000     .5000  12"},
      {0.0, 45.0, -123.456789012, -12.34567, 3,
       "      .0   45.000000000 -123.456789012  -12.3457   3"},
      {0.0, 45.0, 8.0, 123456.78, 3, "      .0   45.000000000    8.000000000**********   3"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(format_fixed_record(RESULT_LINE_LAYOUT,
                                  {c.time, c.latitude, c.longitude, c.height, c.count}),
              c.line);
  }
}

TEST(DateLine, HoldsTheLiteralAndTheDate) {
  EXPECT_EQ(format_fixed_record(DATE_LINE_LAYOUT, {2002, 3, 10}), "yr,mo,dy = 2002  3 10");
  EXPECT_EQ(format_fixed_record(DATE_LINE_LAYOUT, {12345, 3, 1000}), "yr,mo,dy = ****  3***");
}

}  // namespace
}  // namespace dovra

namespace dovra {
namespace {

// The digits of the writer's first step are exactly std::to_chars's, for random doubles of
// every magnitude a result line or a listing can hold and far beyond, and at the halfway and
// carry cases of the decimal grid.
TEST(SeventeenDigits, AreThoseOfTheStandardConversion) {
  auto reference = [](double magnitude, std::string& digits, int& exponent) {
    char text[40];
    char* end = std::to_chars(text, text + sizeof(text), magnitude, std::chars_format::scientific,
                              16).ptr;
    digits = std::string(1, text[0]) + std::string(text + 2, 16);
    std::string_view e(std::find(text, end, 'e') + 1, end);
    exponent = std::stoi(std::string(e));
    if (magnitude == 0.0) exponent = 0;
  };
  std::vector<double> values = {0.0, 1e-6, 9.999999999999999e16, 1e17, 0.5, 1.0, 7200.0,
                                47.035953381675036, 99999999999999995.0, 9.99999999999999999e-1,
                                0.1, 123456789012345678.0, 5e-324, 1.7976931348623157e308};
  std::uint64_t state = 42;
  for (int k = 0; k < 300000; ++k) {
    state = state * 6364136223846793005u + 1442695040888963407u;
    double unit = static_cast<double>(state >> 11) * 0x1p-53;
    double scale = std::pow(10.0, static_cast<int>((state >> 3) % 30) - 8);
    values.push_back(unit * scale);
    values.push_back(std::nextafter(std::round(unit * 1e6) / 1e6 * scale, 0.0));
  }
  for (double v : values) {
    char digits[17];
    int exponent = -99;
    seventeen_significant_digits(v, digits, exponent);
    std::string expected;
    int expected_exponent = 0;
    reference(v, expected, expected_exponent);
    ASSERT_EQ(std::string(digits, 17), expected) << v;
    ASSERT_EQ(exponent, expected_exponent) << v;
  }
}

}  // namespace
}  // namespace dovra
