// End-to-end runs of dovra on small fixture files: the header, the orbit loader's stops, the
// epoch budget, the epoch stops and the files every ending leaves.
#include <gtest/gtest.h>

#include <string>

#include "support/fixtures.hpp"
#include "support/scratch_dir.hpp"

namespace dovra {
namespace {

using namespace dovra::testing;

// The listing grows in this order: the title before the header is read, the date line once the
// year is accepted, the closing line at a normal end. Comparing the file with a prefix of these
// three tells how far a run came.
const std::string TITLE = " dovra -- dd short range -- 10mar02\r\n";
const std::string DATE_LINE = "yr,mo,dy = 2002  3 10\r\n";
const std::string CLOSING = " End of Processing\r\n";

// `span` holds start, end and interval in seconds; the defaults give a budget of 3600 / 30 + 1 =
// 121 epochs.
std::string header(const std::string& span = "0.0 3600.0 30.0",
                   const std::string& date = "2002 3 10") {
  return observation_header(date, fixture_station(1), fixture_station(2), span);
}

std::string good_orbits() { return orbit_file(fixture_satellites(), 96, 96); }

// The names are relative to the working directory, so the caller's ScratchDir must exist before
// the call and until the output files are read.
RunResult run_dovra(const std::string& observations, const std::string& orbits) {
  write_file("tarsel.out", observations);
  write_file("orbit.sp3", orbits);
  return run_program(DOVRA_EXECUTABLE);
}

// Counts line feeds, so a last line without one would not be counted.
int count_lines(const std::string& text) {
  int lines = 0;
  for (char c : text) lines += c == '\n';
  return lines;
}

// The fixture must hold at least `count` satellites: with fewer, resize would append
// value-initialised ones instead of failing.
std::vector<FixtureSatellite> first_satellites(int count) {
  auto satellites = fixture_satellites();
  satellites.resize(static_cast<std::size_t>(count));
  return satellites;
}

// A file that ends where an epoch record could start is a normal end, not a read error, so the
// closing line follows.
TEST(EpochRun, AnEmptyEpochSectionEndsNormally) {
  ScratchDir scratch;
  auto run = run_dovra(header(), good_orbits());
  EXPECT_EQ(run.exit_status, 0);
  EXPECT_EQ(run.standard_output, "");
  EXPECT_EQ(run.standard_error, "");
  EXPECT_EQ(read_file("dovra.lst"), TITLE + DATE_LINE + CLOSING);
  EXPECT_EQ(read_file("dovra.out"), "");
}

// A bad header year stops the run before the date line is written; the orbit file's stops come
// after it. A year of 2 gets no century added and stops like 1899. The counts 8 and 193 lie just
// outside the accepted 9 to 192.
TEST(EpochRun, StopsOfTheHeaderAndTheOrbitLoader) {
  auto satellites = fixture_satellites();
  std::string body_with_bad_prn = good_orbits();
  // The new text is as wide as the old, so the line's columns stay in place; just the first
  // position line of satellite 1 changes.
  body_with_bad_prn.replace(body_with_bad_prn.find("\nP  1") + 1, 4, "P 33");
  std::string early_epoch = good_orbits();
  // Remove the first epoch's last position line: the second epoch line comes too early.
  std::size_t second_epoch = early_epoch.find("\n*", early_epoch.find("\n*") + 1) + 1;
  // `second_epoch` is the index of the asterisk. Erasing from the last position line up to it
  // takes that line with its line feed, which leaves the epoch line where a position is still due.
  std::size_t last_line = early_epoch.rfind("\nP", second_epoch - 2) + 1;
  early_epoch.erase(last_line, second_epoch - last_line);
  std::string old_orbit_year = good_orbits();
  // The offset 4 skips the line feed, the asterisk and two blanks; the year changes in the first
  // epoch line alone.
  old_orbit_year.replace(old_orbit_year.find("\n*  2002") + 4, 4, "1899");
  const struct {
    const char* name;
    std::string observations;
    std::string orbits;
    int code;
    std::string console;
    std::string listing;
  } cases[] = {
      {"year before 1900", header("0.0 3600.0 30.0", "1899 3 10"), good_orbits(), 34587, "",
       TITLE},
      {"two-digit year", header("0.0 3600.0 30.0", "2 3 10"), good_orbits(), 34587, "", TITLE},
      {"8 orbit epochs", header(), orbit_file(satellites, 8, 8), 47394,
       "ephem nepoch error, nepoch=           8\r\n", TITLE + DATE_LINE},
      {"193 orbit epochs", header(), orbit_file(satellites, 193, 193), 47394,
       "ephem nepoch error, nepoch=         193\r\n", TITLE + DATE_LINE},
      {"satellite 33", header(), body_with_bad_prn, 47395,
       "ephem prn error, prn=          33\r\n", TITLE + DATE_LINE},
      {"epoch line too early", header(), early_epoch, 89756, "", TITLE + DATE_LINE},
      {"orbit year before 1900", header(), old_orbit_year, 34589, "", TITLE + DATE_LINE},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ScratchDir scratch;
    auto run = run_dovra(c.observations, c.orbits);
    // The exit status keeps the low 8 bits, so 34587 arrives as 27. Different codes can share a
    // status, which is why the console line is compared with the full code.
    EXPECT_EQ(run.exit_status, c.code % 256);
    EXPECT_EQ(run.standard_output, c.console + "Return code " + std::to_string(c.code) + "\r\n");
    EXPECT_EQ(run.standard_error, "");
    EXPECT_EQ(read_file("dovra.lst"), c.listing);
  }
}

// Both limits of the accepted range. The result line shows that the loaded table also yields
// positions at 3600 s; five satellites give four double differences, enough for a line.
TEST(EpochRun, NineAndOneHundredNinetyTwoOrbitEpochsLoad) {
  for (int epochs : {9, 192}) {
    SCOPED_TRACE(epochs);
    ScratchDir scratch;
    auto run = run_dovra(header() + epoch_block(3600.0, first_satellites(5)),
                         orbit_file(fixture_satellites(), epochs, epochs, 900));
    EXPECT_EQ(run.exit_status, 0) << run.standard_output << run.standard_error;
    EXPECT_EQ(count_lines(read_file("dovra.out")), 1);
  }
}

// The budget is (end - start) / interval, rounded with halves away from zero, plus 1. It limits
// how many epochs are read, not their times: the epochs here start at 3600 s even where the span
// ends at 75 s.
TEST(EpochRun, TheBudgetOfTheSpanLimitsTheEpochsRead) {
  const struct {
    const char* span;
    int epochs_in_file;
    int lines;
  } cases[] = {
      {"0.0 3600.0 30.0", 125, 121},   // 3600 / 30 = 120: budget 121
      {"3600.0 3600.0 30.0", 3, 1},    // start equal to end: budget 1
      {"0.0 75.0 30.0", 6, 4},         // 2.5 rounds to 3: budget 4
      {"0.0 74.7 30.0", 6, 3},         // 2.49 rounds to 2: budget 3
      {"15.0 0.0 30.0", 3, 0},         // -0.5 rounds to -1: budget 0
      {"0.0 3600.0 30.0", 4, 4},       // fewer epochs than the budget: the file ends first
      {"0.0 2147483647.0 1.0", 3, 3},  // a budget beyond 32 bits does not wrap to nothing
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.span);
    ScratchDir scratch;
    std::string observations = header(c.span);
    for (int k = 0; k < c.epochs_in_file; ++k) {
      // Six satellites give five double differences, so an epoch that is read leaves one line and
      // the line count equals the epochs read.
      observations += epoch_block(3600.0 + 30.0 * k, first_satellites(6));
    }
    auto run = run_dovra(observations, good_orbits());
    EXPECT_EQ(run.exit_status, 0) << run.standard_output << run.standard_error;
    EXPECT_EQ(count_lines(read_file("dovra.out")), c.lines);
    // Epochs left unread beyond the budget are no error: the run still closes normally.
    EXPECT_EQ(read_file("dovra.lst"), TITLE + DATE_LINE + CLOSING);
  }
}

// 3600 / 0 traps as a division by zero and 0 / 0 as invalid; 1.0e300 / 1 is finite, but its
// conversion to an integer is invalid. The date line is already written by then and survives the
// trap.
TEST(EpochRun, ASpanThatSizesNoLoopIsAFloatingPointError) {
  const std::string math = "\r\nrun-time error 1201: MATH\r\n- floating-point error: ";
  const struct {
    const char* span;
    std::string error;
  } cases[] = {{"0.0 3600.0 0.0", math + "divide by zero\r\n"},
               {"3600.0 3600.0 0.0", math + "invalid\r\n"},
               {"0.0 1.0e300 1.0", math + "invalid\r\n"}};  // beyond 64 bits
  for (const auto& c : cases) {
    SCOPED_TRACE(c.span);
    ScratchDir scratch;
    auto run = run_dovra(header(c.span) + epoch_block(3600.0, first_satellites(6)), good_orbits());
    EXPECT_EQ(run.exit_status, 1);
    EXPECT_EQ(run.standard_error, c.error);
    EXPECT_EQ(read_file("dovra.lst"), TITLE + DATE_LINE);
  }
}

// The end of the file is an error here because the epoch record has already promised six
// satellites. Fourteen satellites would give thirteen double differences, one more than the
// largest count that still yields a line.
TEST(EpochRun, EpochRecordsThatEndTheRun) {
  const std::string ok_epoch = epoch_block(3600.0, first_satellites(6));
  const struct {
    const char* name;
    std::string epochs;
    int status;
    std::string standard_output;
    std::string standard_error;
  } cases[] = {
      {"satellite count 0", ok_epoch + "3630.0 3630.0 0\n", 84343 % 256, "Return code 84343\r\n",
       ""},
      {"satellite count 33", ok_epoch + "3630.0 3630.0 33\n", 84343 % 256,
       "Return code 84343\r\n", ""},
      {"file ends after the epoch record", ok_epoch + "3630.0 3630.0 6\n", 1, "",
       "\r\nrun-time error 1102: READ(tarsel.out)\r\n- end of file\r\n"},
      {"satellite count 8.0", ok_epoch + "3630.0 3630.0 8.0\n", 1, "",
       "\r\nrun-time error 1103: READ(tarsel.out)\r\n- invalid character in an integer field\r\n"},
      {"fourteen usable satellites", ok_epoch + epoch_block(3630.0, first_satellites(14)),
       39483 % 256, "Return code 39483\r\n", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ScratchDir scratch;
    auto run = run_dovra(header() + c.epochs, good_orbits());
    EXPECT_EQ(run.exit_status, c.status);
    EXPECT_EQ(run.standard_output, c.standard_output);
    EXPECT_EQ(run.standard_error, c.standard_error);
    EXPECT_EQ(read_file("dovra.lst"), TITLE + DATE_LINE);
    EXPECT_EQ(count_lines(read_file("dovra.out")), 1);  // the first epoch's line is kept
  }
}

// One satellite serves as reference, so n satellites give n - 1 double differences. Two are too
// few for the three unknown coordinates: that epoch is skipped and the run still ends with status
// 0.
TEST(EpochRun, TheNumberOfDoubleDifferencesDecidesTheLine) {
  const struct {
    int satellites;
    const char* count_field;  // columns 49-52, or nothing for no line
  } cases[] = {{3, nullptr}, {4, "   3"}, {13, "  12"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.satellites);
    ScratchDir scratch;
    auto run = run_dovra(header() + epoch_block(3600.0, first_satellites(c.satellites)),
                         good_orbits());
    EXPECT_EQ(run.exit_status, 0);
    std::string results = read_file("dovra.out");
    if (c.count_field == nullptr) {
      EXPECT_EQ(results, "");
    } else {
      // 8 for the time, 15 each for latitude and longitude, 10 for the height, 4 for the count and
      // 2 for CR LF make 54. The assertion leaves the test before substr(48) could throw on a
      // shorter line.
      ASSERT_EQ(results.size(), 54u);
      EXPECT_EQ(results.substr(0, 8), "  3600.0");
      EXPECT_EQ(results.substr(48), std::string(c.count_field) + "\r\n");
    }
  }
}

}  // namespace
}  // namespace dovra
