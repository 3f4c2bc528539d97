// The number texts of the reading rules, read directly: values, reasons, and targets left alone.
#include "records/number_text.hpp"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>

namespace dovra {
namespace {

// Results are compared with ==, so a neighbouring double fails the row. Implied decimals shift the
// digits before the exponent applies: "125E2" with 4 decimals is 0.0125 times 100, giving 1.25.
// Empty text, a bare sign and a bare point count as zero, and "1e-400" underflows to zero without
// a failure.
TEST(ParseReal, ReadsEveryFormTheRulesAllow) {
  const struct {
    const char* text;
    int implied_decimals;
    double expected;
  } cases[] = {
      {"123.4567", 0, 123.4567},   {"1234567", 4, 123.4567}, {"-12.5", 0, -12.5},
      {"+3", 4, 0.0003},           {"1.5E2", 0, 150.0},      {"1.5D2", 0, 150.0},
      {"1.5d-1", 0, 0.15},         {"1.5+2", 0, 150.0},      {"1.5-2", 0, 0.015},
      {"125E2", 4, 1.25},          {".5", 0, 0.5},           {"5.", 0, 5.0},
      {"", 0, 0.0},                {"-", 0, 0.0},            {".", 0, 0.0},
      {"1e-400", 0, 0.0},          {"000000000000000000000000000000012.5", 0, 12.5},
      {"0.1000000000000000055511151231257827", 0, 0.1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // No row expects -1.0, so a success that stores nothing is noticed even where the answer is
    // 0.0.
    double value = -1.0;
    ASSERT_FALSE(parse_real(c.text, c.implied_decimals, value).has_value());
    EXPECT_EQ(value, c.expected);
  }
  double negative_zero = 1.0;
  ASSERT_FALSE(parse_real("-0.000", 0, negative_zero).has_value());
  // Comparing with == cannot tell -0.0 from 0.0, so the sign bit is tested directly.
  EXPECT_TRUE(std::signbit(negative_zero));
}

// Malformed text and a well-formed number too large for a double carry different codes. The
// exponent 99999999999 does not fit in 32 bits either, yet it must come back as out of range and
// not wrap into a small exponent.
TEST(ParseReal, GivesTheReasonAndLeavesTheTargetAlone) {
  const struct {
    const char* text;
    RecordErrorCode code;
  } cases[] = {
      {"12a.5", RecordErrorCode::INVALID_FIELD}, {"1.2.3", RecordErrorCode::INVALID_FIELD},
      {"1.5E", RecordErrorCode::INVALID_FIELD},  {"E5", RecordErrorCode::INVALID_FIELD},
      {"1.5x", RecordErrorCode::INVALID_FIELD},  {"1 5", RecordErrorCode::INVALID_FIELD},
      {"1e400", RecordErrorCode::VALUE_OUT_OF_RANGE},
      {"-1e99999999999", RecordErrorCode::VALUE_OUT_OF_RANGE},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    double value = 7.25;
    auto failure = parse_real(c.text, 0, value);
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(failure->code, c.code);
    EXPECT_FALSE(failure->reason.empty());
    EXPECT_EQ(value, 7.25);
  }
}

// Long mantissas, far beyond what fits in a fixed buffer, still convert to the nearest double.
TEST(ParseReal, ReadsLongMantissasExactly) {
  // The last digit adds 1e-501, far below half the gap between 1.0 and the next double, so the
  // nearest double is 1.0 itself.
  std::string digits = "1." + std::string(500, '0') + "1";
  double value = 0.0;
  ASSERT_FALSE(parse_real(digits, 0, value).has_value());
  EXPECT_EQ(value, 1.0);
  std::string big = std::string(300, '9');
  ASSERT_FALSE(parse_real(big, 0, value).has_value());
  EXPECT_EQ(value, 1e300);
  ASSERT_TRUE(parse_real(big + "0000000000", 0, value).has_value());  // beyond a double
}

// Short plain decimals, the texts of nearly every observation value, give the nearest double.
TEST(ParseReal, AgreesWithTheStandardConversionOnPlainDecimals) {
  // The fixed seed gives the same texts on each run, and the unsigned multiplication wraps by
  // definition.
  std::uint64_t state = 12345;
  for (int k = 0; k < 50000; ++k) {
    state = state * 6364136223846793005u + 1442695040888963407u;
    std::uint64_t whole = (state >> 20) % 1000000000000ULL;
    int decimals = static_cast<int>((state >> 8) % 8);
    const std::string digits = std::to_string(whole);
    std::string text = (state & 1) ? "-" : "";
    // This wraps when there are more decimals than digits, but it is used only in the branch that
    // rules that out. With digits "12345" and 2 decimals, point is 3 and the text is "123.45".
    const std::size_t point = digits.size() - static_cast<std::size_t>(decimals);
    if (decimals > 0 && digits.size() > static_cast<std::size_t>(decimals)) {
      text += digits.substr(0, point) + "." + digits.substr(point);
    } else {
      text += digits;
    }
    SCOPED_TRACE(text);
    double expected = 0.0;
    std::from_chars(text.data(), text.data() + text.size(), expected);
    double value = 0.0;
    ASSERT_FALSE(parse_real(text, 0, value).has_value());
    ASSERT_EQ(value, expected);
  }
}

TEST(ParseInteger, ReadsSignedDigitsWithinThirtyTwoBits) {
  const struct {
    const char* text;
    std::int32_t expected;
  } cases[] = {{"-7", -7}, {"+7", 7}, {"", 0}, {"-", 0}, {"0002147483647", 2147483647},
               {"-2147483648", -2147483647 - 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    std::int32_t value = -99;
    ASSERT_FALSE(parse_integer(c.text, value).has_value());
    EXPECT_EQ(value, c.expected);
  }
  // The first two texts are valid reals but not integers, the next two lie one step outside the
  // 32-bit range, and the last would overflow 64 bits as well.
  for (const char* bad : {"7.", "1e2", "2147483648", "-2147483649", "99999999999999999999"}) {
    SCOPED_TRACE(bad);
    std::int32_t value = 5;
    EXPECT_TRUE(parse_integer(bad, value).has_value());
    EXPECT_EQ(value, 5);
  }
}

}  // namespace
}  // namespace dovra
