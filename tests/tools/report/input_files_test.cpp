// Reading result lines, result files, the listing's date, the observation header and truth files.
#include "input_files.hpp"

#include <gtest/gtest.h>

#include "support/scratch_dir.hpp"

namespace dovra::report {
namespace {

using dovra::testing::ScratchDir;
using dovra::testing::write_file;

// The line is cut by columns, not at blanks: 8 for the time, 15 each for latitude and longitude,
// 10 for the height and 4 for the count, 52 in all. Values are compared exactly, since the parsed
// decimal and the literal in the table round to the same double.
TEST(ResultLine, ReadsTheColumnsAsDovraWritesThem) {
  struct Case {
    const char* line;
    ResultEpoch expected;
  };
  // In the last case a split at blanks would give "-179.999999999-9999.9999" as one word. Its 53rd
  // character is the CR, which is dropped before the length is compared with 52.
  const Case cases[] = {
      {" 45000.0   47.123456789    8.543210123  456.7892   7",
       {45000.0, 47.123456789, 8.543210123, 456.7892, 7}},
      // No 0 before the point of a value below 1 in magnitude.
      {" 86370.0  -33.900000000    -.250000000     .5000  12", {86370.0, -33.9, -0.25, 0.5, 12}},
      {"      .0   45.000000000 -123.456789012  -12.3457   3",
       {0.0, 45.0, -123.456789012, -12.3457, 3}},
      // A full field touches its neighbour; CR of a CR LF line end.
      {"999999.9  -89.999999999 -179.999999999-9999.9999  12\r",
       {999999.9, -89.999999999, -179.999999999, -9999.9999, 12}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    std::string reason;
    const auto epoch = parse_result_line(c.line, reason);
    // Must stop the test on an empty result, because the lines below dereference epoch.
    ASSERT_TRUE(epoch) << reason;
    EXPECT_EQ(epoch->time, c.expected.time);
    EXPECT_EQ(epoch->latitude_degrees, c.expected.latitude_degrees);
    EXPECT_EQ(epoch->longitude_degrees, c.expected.longitude_degrees);
    EXPECT_EQ(epoch->height, c.expected.height);
    EXPECT_EQ(epoch->double_differences, c.expected.double_differences);
  }
}

TEST(ResultLine, RefusesWhatIsNotAResultLine) {
  struct Case {
    const char* line;
    const char* reason;
  };
  // The length is judged first, so a title line is refused by its 35 characters and never by a
  // field. A trailing blank counts towards the length, unlike a CR. In a field, a blank between
  // digits ("4 7.1") is refused rather than skipped. The range comes last: 97.123456789 is a good
  // number but no latitude.
  const Case cases[] = {
      {"", "not a result line: 0 characters instead of 52"},
      {" dovra -- dd short range -- 10mar02", "not a result line: 35 characters instead of 52"},
      {" 45000.0   47.123456789    8.543210123  456.7892   7 ",
       "not a result line: 53 characters instead of 52"},
      {" 45000.0   47.123456789    8.543210123**********   7",
       "not a result line: no number in the height (columns 39-48)"},
      {"  7200x0   47.123456789    8.543210123  456.7892   7",
       "not a result line: no number in the epoch time (columns 1-8)"},
      {" 45000.0   47.123456789    8.543210123  456.7892  7x",
       "not a result line: no count in the double differences (columns 49-52)"},
      {" 45000.0   47.123456789    8.543210123  456.7892  -1",
       "not a result line: no count in the double differences (columns 49-52)"},
      {" 45000.0            nan    8.543210123  456.7892   7",
       "not a result line: no number in the latitude (columns 9-23)"},
      {" 45000.0          4 7.1    8.543210123  456.7892   7",
       "not a result line: no number in the latitude (columns 9-23)"},
      {" 45000.0   97.123456789    8.543210123  456.7892   7",
       "not a result line: latitude or longitude out of range"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    std::string reason;
    EXPECT_FALSE(parse_result_line(c.line, reason));
    EXPECT_EQ(reason, c.reason);
  }
}

TEST(ResultFile, NamesTheFileAndTheLineAtFault) {
  ScratchDir scratch;
  // The two lines are 30 s apart, so next + good runs backwards in time and good + good repeats an
  // epoch.
  const std::string good = "  7200.0   47.035949737    8.072359456  539.8913   7\r\n";
  const std::string next = "  7230.0   47.035947713    8.072354408  540.4458   7\r\n";
  struct Case {
    const char* name;
    std::string bytes;
    const char* error;
  };
  // Times must strictly increase, so an equal time is refused like an earlier one. A blank line
  // between results is a fault as well, not a separator. The message carries a line number where
  // one line is to blame; the empty file has none, so its name stands alone.
  const Case cases[] = {
      {"listing.out", good + " End of Processing\r\n",
       "listing.out:2: not a result line: 18 characters instead of 52"},
      {"back.out", next + good, "back.out:2: epoch time 7200.0 s does not follow 7230.0 s"},
      {"twice.out", good + good, "twice.out:2: epoch time 7200.0 s does not follow 7200.0 s"},
      {"blank.out", good + "\r\n" + next,
       "blank.out:2: not a result line: 0 characters instead of 52"},
      {"empty.out", "", "empty.out: holds no result lines (dovra solved no epoch)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    write_file(c.name, c.bytes);
    std::vector<ResultEpoch> epochs;
    std::string error;
    EXPECT_FALSE(read_result_file(c.name, epochs, error));
    EXPECT_EQ(error, c.error);
  }
  std::vector<ResultEpoch> epochs;
  std::string error;
  EXPECT_FALSE(read_result_file("absent.out", epochs, error));
  EXPECT_EQ(error, "absent.out: cannot be read");
  // LF line ends and a last line without one read as well.
  write_file("lf.out",
             "  7200.0   47.035949737    8.072359456  539.8913   7\n"
             "  7230.0   47.035947713    8.072354408  540.4458   8");
  ASSERT_TRUE(read_result_file("lf.out", epochs, error)) << error;
  ASSERT_EQ(epochs.size(), 2u);
  // The 8 is the very last byte of the file, so this fails if an unterminated last line is dropped
  // or loses a character.
  EXPECT_EQ(epochs[1].double_differences, 8);
}

// Lines of any file are bounded: a line longer than MAX_LINE_BYTES ends the reading with its
// number, so that a file of one endless line never fills the memory.
TEST(ReadLines, BoundsEveryLineAndStopsWhenAsked) {
  ScratchDir scratch;
  const std::string longest(MAX_LINE_BYTES, 'x');
  write_file("long.txt", "a\r\n" + longest + "\n" + longest + "y");
  std::vector<std::size_t> sizes;
  // Lines are numbered from 1, so before the push the number is one more than the sizes collected
  // so far. Returning true asks for the next line.
  const auto collect = [&](std::size_t number, std::string_view line) {
    EXPECT_EQ(number, sizes.size() + 1);
    sizes.push_back(line.size());
    return true;
  };
  ReadOutcome outcome = read_lines("long.txt", collect);
  EXPECT_EQ(outcome.reason, "line 3 is longer than 65536 bytes");
  // Lines before the one that is too long have already been handed over when the reading fails;
  // the long one itself never reaches the callback.
  EXPECT_EQ(sizes, (std::vector<std::size_t>{1, MAX_LINE_BYTES}));
  write_file("two.txt", "first\nsecond\nthird");
  // collect holds this vector by reference, and the next callback stores line numbers in it
  // instead of sizes.
  sizes.clear();
  outcome = read_lines("two.txt", [&](std::size_t number, std::string_view) {
    sizes.push_back(number);
    return number < 2;
  });
  EXPECT_EQ(outcome.reason, "");
  EXPECT_EQ(sizes, (std::vector<std::size_t>{1, 2}));
  outcome = read_lines("absent.txt", collect);
  // The flag tells a file that is not there from one whose reading broke off. The reason is the
  // text that read_result_file puts after the file name.
  EXPECT_TRUE(outcome.absent);
  EXPECT_EQ(outcome.reason, "cannot be read");
}

TEST(ListingDate, ReadsTheDateLineAndNothingElse) {
  ScratchDir scratch;
  // The title also carries a date, 10mar02, but the yr,mo,dy line is the one that counts:
  // stopped.lst below has the title alone and gives no date. Month and day may be padded with
  // blanks.
  write_file(
      "dovra.lst",
      " dovra -- dd short range -- 10mar02\r\nyr,mo,dy = 2002  3 10\r\n End of Processing\r\n");
  const auto date = read_listing_date("dovra.lst");
  ASSERT_TRUE(date);
  EXPECT_EQ(tools::date_text(*date), "2002-03-10");
  write_file("stopped.lst", " dovra -- dd short range -- 10mar02\r\n");
  EXPECT_FALSE(read_listing_date("stopped.lst"));
  // The line has the right form, but February has no day 30, so the values are checked against the
  // calendar and not just read.
  write_file("bad.lst", "yr,mo,dy = 2002  2 30\r\n");
  EXPECT_FALSE(read_listing_date("bad.lst"));
  EXPECT_FALSE(read_listing_date("absent.lst"));
}

TEST(ObservationHeader, ReadsStationNamesAndSpan) {
  ScratchDir scratch;
  std::string header = "2024 3 10\r\n";
  const std::string position =
      "                  4315616.6726   606520.3694  4642130.4657       47.0000        8.0000  "
      "500.0000\r\n";
  const std::string table(95, ' ');
  for (const char* name : {"STA1", "ST2 "}) {
    header += std::string(name) + position.substr(4);
    header += position + position + position + table + "\r\n" + table + "\r\n";
  }
  // The line after the span also starts with two times, 7200.0 and 7200.0. A reader one line off
  // would give a span end of 7200 instead of 10800.
  write_file("tarsel.out", header + "7200.0 10800.0 30.0\r\n 7200.0 7200.0 7\r\n");
  const auto read = read_observation_header("tarsel.out");
  ASSERT_TRUE(read);
  EXPECT_EQ(read->station1, "STA1");
  // The name is stored without the blank that fills its fourth column.
  EXPECT_EQ(read->station2, "ST2");
  ASSERT_TRUE(read->has_span);
  EXPECT_EQ(read->span_start, 7200.0);
  EXPECT_EQ(read->span_end, 10800.0);
  EXPECT_EQ(read->interval, 30.0);
  // The header breaks off within the first station, so there is no result at all rather than one
  // with a name and no span.
  write_file("short.out", "2024 3 10\r\nSTA1\r\n");
  EXPECT_FALSE(read_observation_header("short.out"));
}

TEST(TruthFile, TakesGeodeticKeysFirstThenCartesian) {
  ScratchDir scratch;
  // The Cartesian keys stand first in the file, so the geodetic ones win by rank and not by order.
  write_file("both.txt",
             "# comment\nstation2_x = 1.5\nstation2_y = 2\nstation2_z = -3\n"
             "station2_latitude_degrees = 47.03595465973\n"
             "station2_longitude_degrees = 8.07235761617\nstation2_height = 538.6227\n");
  TruthPosition truth;
  std::string error;
  ASSERT_TRUE(read_truth_file("both.txt", truth, error)) << error;
  EXPECT_TRUE(truth.geodetic);
  // What values holds depends on the flag: latitude and longitude in degrees and height when
  // geodetic is set, otherwise x, y and z.
  EXPECT_EQ(truth.values[0], 47.03595465973);
  EXPECT_EQ(truth.values[2], 538.6227);
  write_file("xyz.txt", "station2_x = 1.5\nstation2_y = 2\nstation2_z = -3\n");
  ASSERT_TRUE(read_truth_file("xyz.txt", truth, error)) << error;
  // truth still holds the geodetic position of both.txt, so the reader has to clear the flag, not
  // merely set it.
  EXPECT_FALSE(truth.geodetic);
  EXPECT_EQ(truth.values[2], -3.0);
  // One coordinate of three makes no position. The error begins with the geodetic key, the form
  // looked for first.
  write_file("other.txt", "station2_x = 1.5\n");
  EXPECT_FALSE(read_truth_file("other.txt", truth, error));
  EXPECT_NE(error.find("other.txt: no station2_latitude_degrees"), std::string::npos) << error;
}

TEST(Triple, ReadsThreeCommaSeparatedNumbers) {
  // Blanks around a number are allowed, as before the third one here.
  const auto values = parse_real_triple("-3959400.631,3385704.533, 3667523.111");
  ASSERT_TRUE(values);
  EXPECT_EQ((*values)[0], -3959400.631);
  EXPECT_EQ((*values)[2], 3667523.111);
  EXPECT_TRUE(parse_real_triple("1e+5,-2, 3 "));
  // A sign '+' before a number is refused (one inside an exponent is part of it).
  for (const char* bad : {"1,2", "1,2,3,4", "1,,3", "a,2,3", "1,2,3x", "", "+1,2,3", "1, +2,3",
                          "1,2,+-3", "nan,2,3", "1e400,2,3"}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(parse_real_triple(bad));
  }
}

TEST(RealField, TakesBlanksAroundANumberAndNoSignPlus) {
  EXPECT_EQ(parse_real_field("  7200.0 "), 7200.0);
  EXPECT_EQ(parse_real_field("\t-.25"), -0.25);
  // The field must be one finite decimal number from end to end. A parser that stopped at the
  // first odd character would take "1 2" as 1 and "0x10" as 0.
  for (const char* bad : {"", "   ", "+7200.0", " +1", "1 2", "inf", "0x10"}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(parse_real_field(bad));
  }
}

}  // namespace
}  // namespace dovra::report
