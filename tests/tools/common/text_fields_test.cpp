// Trimming and whole-text number parsing: what is a number and what is not.
#include "tools/common/text_fields.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

namespace dovra::tools {
namespace {

TEST(Trim, RemovesBlanksTabsAndLineEndsAtBothEnds) {
  EXPECT_EQ(trim("  a b\t\r\n"), "a b");
  EXPECT_EQ(trim("\tEND OF HEADER "), "END OF HEADER");
  EXPECT_EQ(trim(" \t \r"), "");
  EXPECT_EQ(trim(""), "");
}

TEST(ParseReal, ReadsWholeFiniteNumbersOnly) {
  const struct {
    const char* text;
    std::optional<double> value;
  } cases[] = {
      {"1.5", 1.5},           {"-2e3", -2000.0},     {"+7", 7.0},           {"0.1", 0.1},
      {"", std::nullopt},     {"+", std::nullopt},   {" 1", std::nullopt},  {"1 ", std::nullopt},
      {"1.5x", std::nullopt}, {"inf", std::nullopt}, {"nan", std::nullopt}, {"1e999", std::nullopt},
      {"1,5", std::nullopt},  {"1D3", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(parse_real(c.text), c.value);
  }
}

TEST(ParseInteger, ReadsWholeIntegersWithinTheType) {
  EXPECT_EQ(parse_integer<int>("42"), 42);
  EXPECT_EQ(parse_integer<int>("-7"), -7);
  EXPECT_EQ(parse_integer<std::uint64_t>("18446744073709551615"), UINT64_MAX);
  for (const char* text : {"", "+1", " 1", "1 ", "1.0", "2147483648", "x"}) {
    SCOPED_TRACE(text);
    EXPECT_EQ(parse_integer<int>(text), std::nullopt);
  }
  EXPECT_EQ(parse_integer<std::uint32_t>("-1"), std::nullopt);
}

TEST(ParseTriple, NeedsExactlyThreeValues) {
  using Triple = std::array<double, 3>;
  EXPECT_EQ(parse_triple("1,-2.5,3e3"), (Triple{1.0, -2.5, 3000.0}));
  for (const char* text : {"1,2", "1,2,3,4", "1,,3", ",2,3", "1,2,", "1, 2,3", ""}) {
    SCOPED_TRACE(text);
    EXPECT_EQ(parse_triple(text), std::nullopt);
  }
  EXPECT_EQ(parse_triple(" 1, 2 ,3\t", Blanks::ALLOWED), (Triple{1.0, 2.0, 3.0}));
  EXPECT_EQ(parse_triple("1, ,3", Blanks::ALLOWED), std::nullopt);
}

TEST(IntegerDivision, FloorsAndRoundsHalvesAwayFromZero) {
  const struct {
    std::int64_t a, b, floor, round;
  } cases[] = {
      {7, 2, 3, 4},    {-7, 2, -4, -4}, {6, 3, 2, 2},   {-6, 3, -2, -2}, {5, 4, 1, 1},
      {-5, 4, -2, -1}, {0, 5, 0, 0},    {-1, 5, -1, 0}, {3, 4, 0, 1},    {-3, 4, -1, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.a) + " / " + std::to_string(c.b));
    EXPECT_EQ(floor_divide(c.a, c.b), c.floor);
    EXPECT_EQ(round_divide(c.a, c.b), c.round);
  }
}

}  // namespace
}  // namespace dovra::tools
