// Trimming and whole-text number parsing: what is a number and what is not.
#include "tools/common/text_fields.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

namespace dovra::tools {
namespace {

// Fixes what counts as a number, a triple or a byte size in text, and how sizes, excerpts and
// rounded quotients come out. The parsers must use up the whole text and return nullopt for
// anything else, so leftovers, stray blanks and overflow are refused and not partly read. The
// formatting and division checks compare exact results.
TEST(Trim, RemovesBlanksTabsAndLineEndsAtBothEnds) {
  EXPECT_EQ(trim("  a b\t\r\n"), "a b");
  EXPECT_EQ(trim("\tEND OF HEADER "), "END OF HEADER");
  EXPECT_EQ(trim(" \t \r"), "");
  EXPECT_EQ(trim(""), "");
}

// Infinity, NaN and 1e999, which overflows a double, are refused because only finite values count.
// A decimal comma and the Fortran exponent in "1D3" are left-over characters.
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
  // 2147483648 is one more than the largest 32-bit int. A leading plus is refused here, although
  // parse_real accepts "+7".
  for (const char* text : {"", "+1", " 1", "1 ", "1.0", "2147483648", "x"}) {
    SCOPED_TRACE(text);
    EXPECT_EQ(parse_integer<int>(text), std::nullopt);
  }
  // A negative number is refused for an unsigned type and does not wrap round to 4294967295.
  EXPECT_EQ(parse_integer<std::uint32_t>("-1"), std::nullopt);
}

TEST(ParseTriple, NeedsExactlyThreeValues) {
  using Triple = std::array<double, 3>;
  EXPECT_EQ(parse_triple("1,-2.5,3e3"), (Triple{1.0, -2.5, 3000.0}));
  // Without Blanks::ALLOWED even one blank after a comma is an error.
  for (const char* text : {"1,2", "1,2,3,4", "1,,3", ",2,3", "1,2,", "1, 2,3", ""}) {
    SCOPED_TRACE(text);
    EXPECT_EQ(parse_triple(text), std::nullopt);
  }
  EXPECT_EQ(parse_triple(" 1, 2 ,3\t", Blanks::ALLOWED), (Triple{1.0, 2.0, 3.0}));
  // Allowing blanks does not allow an empty field: the middle one has nothing left after trimming.
  EXPECT_EQ(parse_triple("1, ,3", Blanks::ALLOWED), std::nullopt);
}

// Units are upper-case powers of 1024 after a whole number, and zero is refused. 16777216T is 2^24
// * 2^40 = 2^64, one more than a 64-bit value can hold.
TEST(ParseByteSize, ReadsBytesAndBinaryMultiples) {
  const struct {
    const char* text;
    std::optional<std::uint64_t> bytes;
  } cases[] = {
      {"65536", 65536},        {"1K", 1024},
      {"500M", 500ull << 20},  {"4G", 4ull << 30},
      {"2T", 2ull << 40},      {"0", std::nullopt},
      {"", std::nullopt},      {"G", std::nullopt},
      {"4g", std::nullopt},    {"1.5G", std::nullopt},
      {"-1", std::nullopt},    {"16777216T", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(parse_byte_size(c.text), c.bytes);
  }
}

TEST(ByteSizeText, WritesTheLargestUnitThatDivides) {
  EXPECT_EQ(byte_size_text(4ull << 30), "4 GiB");
  // 1536 KiB is 1.5 MiB, so KiB is the largest unit that gives a whole number.
  EXPECT_EQ(byte_size_text(1536ull << 10), "1536 KiB");
  EXPECT_EQ(byte_size_text(1000), "1000 bytes");
  // Every unit divides zero, but it is still written in bytes.
  EXPECT_EQ(byte_size_text(0), "0 bytes");
}

TEST(QuotedExcerpt, QuotesShortTextsWholeAndLongOnesInPart) {
  EXPECT_EQ(quoted_excerpt("C2W"), "\"C2W\"");
  EXPECT_EQ(quoted_excerpt(""), "\"\"");
  // Each control character becomes one question mark, so CR LF gives two.
  EXPECT_EQ(quoted_excerpt("a\tb\r\nc"), "\"a?b??c\"");
  const std::string forty(40, 'x');
  // Exactly 40 bytes is still quoted whole; anything longer is cut there, with the full length
  // added.
  EXPECT_EQ(quoted_excerpt(forty), "\"" + forty + "\"");
  EXPECT_EQ(quoted_excerpt(forty + std::string(500000, 'y')),
            "\"" + forty + "\"... (500040 bytes)");
  // With a limit of 41, 41 of the 42 bytes are kept and the count still gives the full length.
  EXPECT_EQ(quoted_excerpt(forty + "yy", '"', 41), "\"" + forty + "y\"... (42 bytes)");
  EXPECT_EQ(quoted_excerpt("C2W", '\''), "'C2W'");
}

// C++ division truncates towards zero, so negative quotients need care: -5 / 4 is -1.25, which
// floors to -2 and rounds to -1, while -7 / 2 is -3.5 and gives -4 both ways.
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
