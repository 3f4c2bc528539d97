// Compact RINEX decoding on small files written by hand: epoch line changes, clock offsets,
// arcs of differences and their restarts, flags, blank fields, satellites coming and going,
// event records, RINEX 2 and RINEX 3 layouts, and the errors of malformed records.
#include "input/compact_rinex.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "merge_input_test_support.hpp"
#include "support/scratch_dir.hpp"

namespace dovra::merge {
namespace {

using dovra::testing::ScratchDir;
using dovra::testing::write_file;
using testing::gzip_bytes;
using testing::read_lines;
using testing::read_to_error;

// A header line: `content` in columns 1-60, `label` from column 61.
std::string header(const std::string& content, const std::string& label) {
  std::string line = content;
  line.resize(60, ' ');
  return line + label;
}

std::string blanks(std::size_t count) { return std::string(count, ' '); }

std::string join(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

const std::vector<std::string> CRINEX3_START = {
    header("3.0                 COMPACT RINEX FORMAT", "CRINEX VERS   / TYPE"),
    header("RNX2CRX ver.4.1.0                       22-Dec-26 06:12", "CRINEX PROG / DATE"),
};
const std::vector<std::string> RINEX3_HEADER = {
    header("     3.04           OBSERVATION DATA    M", "RINEX VERSION / TYPE"),
    header("G    3 C1C L1C S1C", "SYS / # / OBS TYPES"),
    header("R    2 C1C L1C", "SYS / # / OBS TYPES"),
    header("", "END OF HEADER"),
};

std::vector<std::string> concat(std::vector<std::string> first,
                                const std::vector<std::string>& more) {
  first.insert(first.end(), more.begin(), more.end());
  return first;
}

// RINEX 3: GPS with three types, GLONASS with two. Values are worked out by hand from the
// arcs: "3&v" starts an arc of order 3, later fields are differences of order 1, 2, then 3.
TEST(CompactRinex, RebuildsRinex3Epochs) {
  ScratchDir scratch;
  // One field per literal, as the columns are laid out.
  // clang-format off
  const std::vector<std::string> compact = concat(concat(CRINEX3_START, RINEX3_HEADER), {
      // Epoch 1, in full.
      "> 2021 03 19 12 00 00.0000000  0  2      G01R02",
      "",
      "3&20000000123 3&105000000456 3&45000 &&17&5",
      "3&21000000000 3&112000000000",
      // Epoch 2: seconds 01, three satellites, G05 added; a clock offset starts.
      blanks(20) + "1" + blanks(13) + "3" + blanks(12) + "G05",
      "2&123456789012",
      "1000 2000 0   2",  // first differences; L1C's LLI 1 becomes 2
      "1000",             // L1C missing: its arc ends
      "2&22000000000  3&30000      4",  // a new satellite, L1C blank
      // Epoch 3: seconds 02, G05 gone ('&' blanks its place in the list).
      blanks(20) + "2" + blanks(13) + "2" + blanks(12) + "&&&",
      "-1000",
      "100 -5 0",
      "500 1&112000005000",  // C1C second difference; L1C starts a new arc of order 1
      // Epoch 4: seconds 03.
      blanks(20) + "3",
      "10",
      "7 0 -250   &",  // third differences; L1C's LLI 2 becomes blank
      "-1 3",
      // An event record (new site occupation) with one header line, then a fresh start.
      "> 2021 03 19 12 00 04.0000000  4  1",
      header("MOVED ONE SATELLITE", "COMMENT"),
      "> 2021 03 19 12 00 05.0000000  0  1      G01",
      "",
      "3&20000010000 3&105000010000 3&44000",
  });
  write_file("fixture.crx", join(compact));

  // Differences by hand. G01 C1C: 20000000123, +1000, +(1000+100), +(1100+107) with the second
  // difference 100+7. L1C: 105000000456, +2000, +1995, +1990. S1C: 45000, 45000, 45000, 44750.
  // R02 C1C: 21000000000, +1000, +1500, +1999. Clock: 123456789012, -1000, -990.
  const std::vector<std::string> expected = concat(RINEX3_HEADER, {
      "> 2021 03 19 12 00 00.0000000  0  2",
      "G01" "  20000000.123" "  " " 105000000.456" "17" "        45.000" " 5",
      "R02" "  21000000.000" "  " " 112000000.000",
      "> 2021 03 19 12 00 01.0000000  0  3" + blanks(6) + " 0.123456789012",
      "G01" "  20000001.123" "  " " 105000002.456" "27" "        45.000" " 5",
      "R02" "  21000001.000",
      "G05" "  22000000.000" "  " + blanks(16) + "        30.000" " 4",
      "> 2021 03 19 12 00 02.0000000  0  2" + blanks(6) + " 0.123456788012",
      "G01" "  20000002.223" "  " " 105000004.451" "27" "        45.000" " 5",
      "R02" "  21000002.500" "  " " 112000005.000",
      "> 2021 03 19 12 00 03.0000000  0  2" + blanks(6) + " 0.123456787022",
      "G01" "  20000003.430" "  " " 105000006.441" " 7" "        44.750" " 5",
      "R02" "  21000004.499" "  " " 112000005.003",
      "> 2021 03 19 12 00 04.0000000  4  1",
      header("MOVED ONE SATELLITE", "COMMENT"),
      // After the fresh start the flags begin blank again.
      "> 2021 03 19 12 00 05.0000000  0  1",
      "G01" "  20000010.000" "  " " 105000010.000" "  " "        44.000",
  });
  // clang-format on
  EXPECT_EQ(read_lines("fixture.crx"), expected);
  EXPECT_EQ(TextSource("fixture.crx").encoding(), "Compact RINEX 3.0");
}

// RINEX 2: six types (two lines per satellite), thirteen satellites (two epoch lines), a clock
// offset in columns 69-80, satellites leaving and coming back, an event record that changes the
// observation types.
TEST(CompactRinex, RebuildsRinex2Epochs) {
  ScratchDir scratch;
  const std::string twelve = "G01G02G03G04G05G06G07G08G09G10G11G12";
  std::vector<std::string> compact = {
      header("1.0                 COMPACT RINEX FORMAT", "CRINEX VERS   / TYPE"),
      header("RNX2CRX ver.4.1.0                       22-Dec-26 06:12", "CRINEX PROG / DATE"),
  };
  const std::vector<std::string> rinex_header = {
      header("     2.11           OBSERVATION DATA    G (GPS)", "RINEX VERSION / TYPE"),
      header("     6    C1    L1    L2    P2    S1    S2", "# / TYPES OF OBSERV"),
      header("", "END OF HEADER"),
  };
  compact = concat(compact, rinex_header);
  std::vector<std::string> expected = rinex_header;

  // One field per literal, as the columns are laid out.
  // clang-format off
  // Epoch 1, in full ('&' for the blank of column 1), with a clock offset arc.
  compact.push_back("&21  3 19 12  0  0.0000000  0 13" + twelve + "G13");
  compact.push_back("3&-123456789");
  expected.push_back(" 21  3 19 12  0  0.0000000  0 13" + twelve + "-0.123456789");
  expected.push_back(blanks(32) + "G13");
  for (int k = 1; k <= 12; ++k) {
    compact.push_back("3&" + std::to_string(20000000000 + 1000 * k));
    expected.push_back("  " + std::to_string(20000000 + k) + ".000");
    expected.push_back("");  // S2 alone on the second line, blank
  }
  compact.push_back(
      "3&21000000500 3&-1500000250 3&-1168831370 3&21000001250 3&45000 3&30000   17 5");
  expected.push_back("  21000000.500" "  " "  -1500000.250" "17" "  -1168831.370" " 5"
                     "  21000001.250" "  " "        45.000");
  expected.push_back("        30.000");

  // Epoch 2: seconds 30, twelve satellites (G13 blanked out), clock first difference.
  compact.push_back(blanks(16) + "3" + blanks(14) + "2" + blanks(36) + "&&&");
  compact.push_back("1000");
  expected.push_back(" 21  3 19 12  0 30.0000000  0 12" + twelve + "-0.123455789");
  for (int k = 1; k <= 12; ++k) {
    compact.push_back("10");
    expected.push_back("  " + std::to_string(20000000 + k) + ".010");
    expected.push_back("");
  }

  // Epoch 3: 12:01:00, G13 back (starting afresh), no clock, all of G01-G12 blank.
  compact.push_back(blanks(14) + "1 &" + blanks(14) + "3" + blanks(36) + "G13");
  compact.push_back("");
  expected.push_back(" 21  3 19 12  1  0.0000000  0 13" + twelve);
  expected.push_back(blanks(32) + "G13");
  for (int k = 1; k <= 12; ++k) {
    compact.push_back("");
    expected.push_back("");
    expected.push_back("");
  }
  compact.push_back("2&21000000000");
  expected.push_back("  21000000.000");
  expected.push_back("");

  // An event record (header information) with two types from now on.
  const std::vector<std::string> event = {
      header("     2    C1    L1", "# / TYPES OF OBSERV"),
      header("NOW TWO TYPES", "COMMENT"),
  };
  compact.push_back("&21  3 19 12  1 30.0000000  4  2");
  compact = concat(compact, event);
  expected.push_back(" 21  3 19 12  1 30.0000000  4  2");
  expected = concat(expected, event);
  compact.push_back("&21  3 19 12  2  0.0000000  0  1G05");
  compact.push_back("");
  compact.push_back("3&20000000000 3&100000000000");
  expected.push_back(" 21  3 19 12  2  0.0000000  0  1G05");
  expected.push_back("  20000000.000" "  " " 100000000.000");

  // clang-format on
  write_file("fixture.21d", gzip_bytes(join(compact)));
  EXPECT_EQ(read_lines("fixture.21d"), expected);
  EXPECT_EQ(TextSource("fixture.21d").encoding(), "gzip, Compact RINEX 1.0");
}

struct MalformedCase {
  const char* name;
  std::vector<std::string> data;  // the lines after END OF HEADER
  std::int64_t line;              // the Compact RINEX line the error names
  std::string message;
};

TEST(CompactRinex, RefusesMalformedRecordsNamingTheirLine) {
  ScratchDir scratch;
  const std::string epoch_g01 = "> 2021 03 19 12 00 00.0000000  0  1      G01";
  const std::vector<MalformedCase> cases = {
      {"a difference without an arc",
       {epoch_g01, "", "1000"},
       9,
       "satellite G01, observation 1: difference \"1000\" without a start of its data arc "
       "(\"n&\")"},
      {"a field that is not a number",
       {epoch_g01, "", "3&2000x"},
       9,
       "satellite G01, observation 1: arc start \"3&2000x\" is not \"n&\" and an integer"},
      {"an arc of order 0",
       {epoch_g01, "", "0&5"},
       9,
       "satellite G01, observation 1: arc start \"0&5\" of order 0"},
      {"a value beyond F14.3",
       {epoch_g01, "", "3&100000000000000"},
       9,
       "satellite G01, observation 1: value 100000000000000 thousandths does not fit the 14 "
       "columns of RINEX"},
      {"a clock difference without an arc",
       {epoch_g01, "17", "3&1"},
       8,
       "receiver clock offset: difference \"17\" without a start of its data arc (\"n&\")"},
      {"a first epoch not in full",
       {epoch_g01.substr(1), "", "3&1"},
       7,
       "the first epoch line is not written in full ('>' in column 1)"},
      {"an epoch flag 9",
       {"> 2021 03 19 12 00 00.0000000  9  1      G01"},
       7,
       "epoch line \"> 2021 03 19 12 00 00.0000000  9  1      G01\": epoch flag \"9\" is not 0 "
       "to 6"},
      {"a satellite count that is not the list",
       {"> 2021 03 19 12 00 00.0000000  0  2      G01"},
       7,
       "epoch line \"> 2021 03 19 12 00 00.0000000  0  2      G01\": the satellite list does not "
       "have the 2 satellites of its count"},
      {"a system without types",
       {"> 2021 03 19 12 00 00.0000000  0  1      E11", "", "3&1"},
       8,
       "satellite E11: no SYS / # / OBS TYPES line for its system in the header"},
      {"an epoch cut short",
       {"> 2021 03 19 12 00 00.0000000  0  2      G01R02", "", "3&20000000123"},
       9,
       "the file ends inside an epoch, before the line of satellite R02"},
      {"an epoch without its clock line",
       {epoch_g01},
       7,
       "the file ends inside an epoch, before the receiver clock offset line"},
      {"an event record cut short",
       {"> 2021 03 19 12 00 00.0000000  4  2", "COMMENT"},
       8,
       "the file ends inside an event record, after 1 of its 2 records"},
      {"a returning satellite continuing its old arc",
       {epoch_g01, "", "3&20000000123", blanks(20) + "1" + blanks(13) + "0" + blanks(6) + "&&&", "",
        blanks(20) + "2" + blanks(13) + "1" + blanks(6) + "G01", "", "1000"},
       14,
       "satellite G01, observation 1: difference \"1000\" without a start"},
  };
  for (const MalformedCase& c : cases) {
    SCOPED_TRACE(c.name);
    write_file("bad.crx", join(concat(concat(CRINEX3_START, RINEX3_HEADER), c.data)));
    const auto outcome = read_to_error("bad.crx");
    ASSERT_TRUE(outcome.error.has_value());
    EXPECT_EQ(outcome.error->line(), c.line);
    const std::string what = outcome.error->what();
    EXPECT_EQ(what.rfind("bad.crx:" + std::to_string(c.line) + ": " + c.message, 0), 0u) << what;
    EXPECT_NE(what.find("(line counted in the Compact RINEX text)"), std::string::npos) << what;
  }
}

TEST(CompactRinex, RefusesBrokenHeaders) {
  ScratchDir scratch;
  const struct {
    const char* name;
    std::vector<std::string> lines;
    std::string what;
  } cases[] = {
      {"an unknown version",
       {header("2.0                 COMPACT RINEX FORMAT", "CRINEX VERS   / TYPE")},
       "bad.crx:1: Compact RINEX version \"2.0\" is not 1.0 or 3.0 (line counted in the Compact "
       "RINEX text)"},
      {"no END OF HEADER", concat(CRINEX3_START, {RINEX3_HEADER[0], RINEX3_HEADER[1]}),
       "bad.crx:4: the file ends inside the header (no END OF HEADER line) (line counted in the "
       "Compact RINEX text)"},
      {"navigation data",
       concat(CRINEX3_START,
              {header("     3.04           NAVIGATION DATA     G", "RINEX VERSION / TYPE")}),
       "bad.crx:3: Compact RINEX of a file that is not observation data (line counted in the "
       "Compact RINEX text)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    write_file("bad.crx", join(c.lines));
    const auto outcome = read_to_error("bad.crx");
    ASSERT_TRUE(outcome.error.has_value());
    EXPECT_EQ(outcome.error->what(), c.what);
  }
}

TEST(CompactRinex, EndsAtADosEndOfFileMark) {
  ScratchDir scratch;
  write_file(
      "dos.crx",
      join(concat(concat(CRINEX3_START, RINEX3_HEADER),
                  {"> 2021 03 19 12 00 00.0000000  0  1      G01", "", "3&20000000123", "\x1a"})));
  EXPECT_EQ(read_lines("dos.crx"),
            concat(RINEX3_HEADER, {"> 2021 03 19 12 00 00.0000000  0  1", "G01  20000000.123"}));
}

TEST(CompactRinex, AppliesTextChanges) {
  const struct {
    const char* previous;
    const char* change;
    const char* result;
  } cases[] = {
      {"abc", "", "abc"},        // blanks and the missing tail keep every character
      {"abc", " x", "axc"},      // a character replaces
      {"abc", "  &", "ab"},      // '&' blanks, trailing blanks go
      {"a", "   d", "a  d"},     // longer than the previous text
      {"", "&1&&&5", " 1   5"},  // from nothing, as a new satellite's flags
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.previous) + " / " + c.change);
    EXPECT_EQ(apply_text_change(c.previous, c.change), c.result);
  }
}

TEST(CompactRinex, FormatsImpliedDecimals) {
  EXPECT_EQ(format_implied_decimals(-555, 3, 14), "        -0.555");
  EXPECT_EQ(format_implied_decimals(5, 3, 14), "         0.005");
  EXPECT_EQ(format_implied_decimals(0, 3, 14), "         0.000");
  EXPECT_EQ(format_implied_decimals(-123456789, 9, 12), "-0.123456789");
  EXPECT_EQ(format_implied_decimals(9999999999999, 3, 14), "9999999999.999");
  EXPECT_EQ(format_implied_decimals(-999999999999, 3, 14), "-999999999.999");
  EXPECT_EQ(format_implied_decimals(-9999999999999, 3, 14), std::nullopt);
  EXPECT_EQ(format_implied_decimals(10000000000000, 3, 14), std::nullopt);
  EXPECT_EQ(format_implied_decimals(std::numeric_limits<std::int64_t>::min(), 3, 14), std::nullopt);
}

// Orders 1 to 4 on the cubic y = k^3: from the fourth value on the third differences are 6 and
// the fourth 0, so every order gives the same values.
TEST(CompactRinex, DifferenceArcsOfEachOrder) {
  for (int order = 1; order <= 4; ++order) {
    SCOPED_TRACE("order " + std::to_string(order));
    std::vector<std::int64_t> values;
    for (std::int64_t k = 0; k < 8; ++k) values.push_back(k * k * k);
    // The differences of increasing order a compressor sends, worked out from the values.
    std::vector<std::vector<std::int64_t>> table = {values};
    for (int j = 1; j <= order; ++j) {
      std::vector<std::int64_t> next;
      for (std::size_t i = 1; i < table.back().size(); ++i)
        next.push_back(table.back()[i] - table.back()[i - 1]);
      table.push_back(next);
    }
    DifferenceArc arc;
    arc.start(order, values[0]);
    for (std::size_t i = 1; i < values.size(); ++i) {
      const std::size_t j = std::min<std::size_t>(i, static_cast<std::size_t>(order));
      ASSERT_TRUE(arc.advance(table[j][i - j]));
      EXPECT_EQ(arc.value(), values[i]);
    }
  }
  DifferenceArc arc;
  arc.start(1, std::numeric_limits<std::int64_t>::max());
  EXPECT_FALSE(arc.advance(1));
  EXPECT_FALSE(arc.active());
}

}  // namespace
}  // namespace dovra::merge
