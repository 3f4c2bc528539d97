// Tests of the orbit loader on small SP3 files: header, line classes, stored values, the row
// spacing it derives, and every way loading can end the run.
#include "orbit/orbit_table.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cfenv>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "orbit/orbit_interpolation.hpp"
#include "orbit/time_tag.hpp"
#include "records/record_files.hpp"
#include "support/scratch_dir.hpp"

namespace dovra {
namespace {

using dovra::testing::ScratchDir;
using dovra::testing::write_file;

// Checks load_orbit_table by building SP3 text in memory, writing it to orbit.sp3 and comparing
// the resulting table cell by cell. Small builders produce the header, epoch lines and position
// lines in fixed columns, and each test joins them in the order the loader reads: header, then an
// epoch line followed by its position lines. Files that should load go through load() in the test
// process itself. Files that should end the run go through load_in_child(), because the loader
// then terminates its process, and the parent compares exit status and captured output.
std::string format_line(const char* format, auto... values) {
  char text[200];
  std::snprintf(text, sizeof text, format, values...);
  return std::string(text) + "\n";
}

// Header lines 1 to 22 announcing `epochs` epochs of `satellites` position lines each.
std::string header(std::int32_t epochs, std::int32_t satellites) {
  // The epoch count fills columns 32 to 39; its width must stay 8, since the loader reads by
  // column.
  std::string text = format_line("#aP2002  3 10  0  0  0.00000000%8d ORBIT IGS97 HLM  IGS", epochs);
  // The 900 s given here stays fixed even for files with epochs at 450 or 600 s, so a table that
  // took its interval from this line would fail those tests.
  text += "## 1157      0.00000000   900.00000000 52343 0.0000000000000\n";
  // Only the count in columns 5 and 6 varies. The list after it is the same for every file, and
  // satellites absent from it, such as 3, are still expected to be stored.
  text += format_line("+   %2d   G01G02G32  0  0  0  0  0  0  0  0  0  0  0  0  0  0", satellites);
  for (int line = 4; line <= 22; ++line) text += "/* header comment line\n";
  return text;
}

// An epoch line at `t` seconds after 0h of 2002-03-10 (t >= 0), or at an explicit date.
std::string epoch_line(std::int32_t year, std::int32_t month, std::int32_t day, std::int32_t hour,
                       std::int32_t minute, double seconds) {
  return format_line("*  %4d%3d%3d%3d%3d%12.8f", year, month, day, hour, minute, seconds);
}
std::string epoch_at(double t) {
  // Splits t by truncation, which is why t must not be negative. For t = 7195.2 the parts are day
  // 0, hour 1, minute 59 and 55.2 s, giving 01:59:55.2 on March 10.
  auto days = static_cast<std::int32_t>(t / 86400.0);
  double rest = t - days * 86400.0;
  auto hours = static_cast<std::int32_t>(rest / 3600.0);
  rest -= hours * 3600.0;
  auto minutes = static_cast<std::int32_t>(rest / 60.0);
  return epoch_line(2002, 3, 10 + days, hours, minutes, rest - minutes * 60.0);
}

// A position line: satellite number, x, y, z in kilometres, clock in microseconds.
std::string position_line(std::int32_t satellite, double x, double y, double z, double clock) {
  // One letter, three columns of satellite number and four fields of 14 columns make exactly 60
  // columns. A wider value would push the later fields out of place.
  return format_line("P%3d%14.6f%14.6f%14.6f%14.6f", satellite, x, y, z, clock);
}

// Both loading methods write the same file name, so each call replaces the file of the call before
// it.
class OrbitLoading : public ::testing::Test {
 protected:
  // Day zero of the TimeTags: an epoch at 0h of 2002-03-10 has time 0, and the times expected
  // below are seconds from there.
  const ReferenceMjd reference = reference_mjd_of(2002, 3, 10);

  // For contents that must load. A file the loader rejects would end the whole test program here,
  // so such files belong in load_in_child.
  OrbitTable load(const std::string& contents) {
    write_file("orbit.sp3", contents);
    InputFile file;
    file.open("orbit.sp3");
    OrbitTable table;
    // The program runs with floating-point traps: a normal load must raise none of them.
    std::feclearexcept(FE_ALL_EXCEPT);
    load_orbit_table(file, reference, table);
    // Inexact and underflow are left out of the mask because ordinary rounding, as in scaling
    // kilometres to metres, raises inexact.
    EXPECT_EQ(std::fetestexcept(FE_DIVBYZERO | FE_OVERFLOW | FE_INVALID), 0);
    return table;
  }

  // Loads `contents` in a child process and gives its exit status and console output.
  dovra::testing::RunResult load_in_child(const std::string& contents) {
    write_file("orbit.sp3", contents);
    // Empties the stdio buffers before the fork. Otherwise the child would inherit pending test
    // output and could write it a second time, into the captured file.
    std::fflush(nullptr);
    pid_t child = fork();
    if (child == 0) {
      // O_TRUNC matters because one test calls this method many times in the same directory; text
      // left by an earlier case would otherwise mix with the new output.
      int out = open("stdout.txt", O_WRONLY | O_CREAT | O_TRUNC, 0644);
      int err = open("stderr.txt", O_WRONLY | O_CREAT | O_TRUNC, 0644);
      // Redirecting the descriptors, not the stdio streams, captures output however the loader
      // writes it.
      dup2(out, STDOUT_FILENO);
      dup2(err, STDERR_FILENO);
      InputFile file;
      file.open("orbit.sp3");
      OrbitTable table;
      load_orbit_table(file, reference, table);
      // Reached only when the load returns. _exit keeps the child from going back into the test
      // framework and from running the parent's exit handlers; status 0 differs from the status of
      // every failure case below.
      _exit(0);
    }
    int status = 0;
    // Waiting comes before reading the two files, so that the child has finished writing them.
    waitpid(child, &status, 0);
    dovra::testing::RunResult result;
    // Only the low 8 bits of an exit code survive, so a return code such as 47394 arrives as 34. A
    // child killed by a signal leaves exit_status at its initial value.
    if (WIFEXITED(status)) result.exit_status = WEXITSTATUS(status);
    result.standard_output = dovra::testing::read_file("stdout.txt");
    result.standard_error = dovra::testing::read_file("stderr.txt");
    return result;
  }

  // No method uses this member by name; it acts through its constructor and destructor, once per
  // test, since the framework builds a new fixture for each.
  ScratchDir scratch_;
};

TEST_F(OrbitLoading, StoresPositionLinesWithPresentClocks) {
  // With three satellites announced, each epoch needs exactly three position lines. The velocity
  // and comment lines in row 1 do not count towards them.
  std::string sp3 = header(9, 3);
  sp3 += "/* lines before the first epoch are skipped, position lines too\n";
  sp3 += position_line(6, 1.0, 2.0, 3.0, 4.0);
  // Row 1: a velocity line, a lower-case position line and a comment between the S lines; a
  // clock of exactly the absent-clock limit is present.
  sp3 += epoch_at(0.0);
  sp3 += position_line(1, 15000.123456, -20000.5, 7000.25, 123.456789);
  sp3 += "V  1  -1000.000000   2000.000000    300.000000      0.000000\n";
  sp3 += "p  2  16000.000000  17000.000000  18000.000000     -0.500000\n";
  sp3 += "/* comment between position lines\n";
  sp3 += position_line(32, 26000.0, 0.0, 0.0, 999990.0);
  // Row 2: an absent clock leaves the cell zero, position included; a satellite listed twice
  // keeps its later line.
  sp3 += epoch_at(900.0);
  // Although nothing is stored from it, this line counts as one of the three, as do both lines of
  // satellite 2. Satellite 32 therefore has no line in this epoch.
  sp3 += position_line(1, 15100.0, -20100.0, 7100.0, 999999.999999);
  sp3 += position_line(2, 1.0, 1.0, 1.0, 1.0);
  sp3 += position_line(2, 16100.0, 17100.0, 18100.0, 2.0);
  // Row 3: a later line with an absent clock does not overwrite; columns beyond 60 are not
  // read; a field without a decimal point has six implied decimals. Row 4: a short line reads
  // its missing fields as zero.
  sp3 += epoch_at(1800.0);
  sp3 += position_line(2, 16200.0, 17200.0, 18200.0, 3.0);
  sp3 += position_line(2, 9.0, 9.0, 9.0, 999999.999999);
  // The x field holds 15000123 without a point, which reads as 15.000123 km and is stored as
  // 15000.123 m.
  sp3 += "P  1      15000123  -20200.000000   7200.000000      4.000000 99 98 97 EP\n";
  for (int k = 4; k <= 9; ++k) {
    // k is the row number, counted from 1, so row k lies at (k - 1) * 900 s and row 9 at 7200 s.
    sp3 += epoch_at((k - 1) * 900.0);
    for (int satellite : {1, 2, 32}) {
      if (k == 4 && satellite == 32) {
        sp3 += "P 32  26200.000000     -1.500000\n";
      } else {
        sp3 += position_line(satellite, k, k, k, k);
      }
    }
  }
  // Lines after the ninth epoch's position lines are never read.
  sp3 += "EOF\n*  xxxx\nP 99\n";

  const OrbitTable table = load(sp3);
  ASSERT_EQ(table.row_stride, 9);
  struct Expected {
    std::string name;
    std::int32_t row, satellite;
    double x, y, z, clock;
  };
  // Expected values are in metres and seconds, written as products of the file's value and the
  // unit factor, because the checks below ask for exact equality and must see the same rounding.
  const std::vector<Expected> cells = {
      {"upper-case line", 1, 1, 15000.123456 * 1000.0, -20000.5 * 1000.0, 7000.25 * 1000.0,
       123.456789 * 1e-6},
      {"lower-case line", 1, 2, 16000.0 * 1000.0, 17000.0 * 1000.0, 18000.0 * 1000.0, -0.5 * 1e-6},
      {"clock at the limit", 1, 32, 26000.0 * 1000.0, 0.0, 0.0, 999990.0 * 1e-6},
      {"absent clock", 2, 1, 0.0, 0.0, 0.0, 0.0},
      {"listed twice", 2, 2, 16100.0 * 1000.0, 17100.0 * 1000.0, 18100.0 * 1000.0, 2.0 * 1e-6},
      {"satellite not listed", 2, 32, 0.0, 0.0, 0.0, 0.0},
      {"later absent clock", 3, 2, 16200.0 * 1000.0, 17200.0 * 1000.0, 18200.0 * 1000.0,
       3.0 * 1e-6},
      {"implied decimals, long line", 3, 1, 15.000123 * 1000.0, -20200.0 * 1000.0, 7200.0 * 1000.0,
       4.0 * 1e-6},
      {"short line", 4, 32, 26200.0 * 1000.0, -1.5 * 1000.0, 0.0, 0.0},
      {"last row", 9, 32, 9000.0, 9000.0, 9000.0, 9.0 * 1e-6},
      {"line before the first epoch", 1, 6, 0.0, 0.0, 0.0, 0.0},
  };
  for (const Expected& e : cells) {
    SCOPED_TRACE(e.name);
    std::size_t c = orbit_cell(table, e.row, e.satellite);
    EXPECT_EQ(table.x[c], e.x);
    EXPECT_EQ(table.y[c], e.y);
    EXPECT_EQ(table.z[c], e.z);
    EXPECT_EQ(table.clock[c], e.clock);
  }
  EXPECT_EQ(table.first_time, 0.0);
  EXPECT_EQ(table.last_time, 7200.0);
  EXPECT_EQ(table.interval, 900.0);
}

TEST_F(OrbitLoading, ReadsShortHeaderLines) {
  // Line 1 ends after the epoch count, its seconds without a decimal point; line 3 ends after
  // the satellite count.
  std::string sp3 = "#aP2002  3 10  0  0           0       9\n";
  // The count sits in column 5 and the line stops before column 6. It must read as 1, not 10: each
  // epoch below has a single position line, and the next epoch line would otherwise come too
  // early.
  sp3 += "##\n+   1\n";
  // Blank lines suffice here, as these header lines are passed over by number and not by content.
  for (int line = 4; line <= 22; ++line) sp3 += "\n";
  for (int k = 1; k <= 9; ++k) {
    sp3 += epoch_at((k - 1) * 300.0);
    sp3 += position_line(5, k, 0.0, 0.0, 0.0);
  }
  const OrbitTable table = load(sp3);
  EXPECT_EQ(table.row_stride, 9);
  EXPECT_EQ(table.interval, 300.0);
  EXPECT_EQ(table.x[orbit_cell(table, 9, 5)], 9000.0);
}

TEST_F(OrbitLoading, DerivesTheRowSpacingAndTheLastWindow) {
  struct Case {
    std::string name;
    std::int32_t announced;
    std::vector<double> times;  // TimeTags of the epoch lines, in file order
    double first_time, last_time, interval;
    std::int32_t last_window_row;
    double last_window_time;
  };
  // Computes each time as start + k * spacing rather than by repeated addition, so rounding errors
  // do not build up.
  auto spaced = [](int count, double spacing, double start = 0.0) {
    std::vector<double> times;
    for (int k = 0; k < count; ++k) times.push_back(start + k * spacing);
    return times;
  };
  // The interval is the span divided by the number of epochs read less one, rounded to a whole
  // second: 7196 / 8 = 899.5 gives 900, and 7195.2 / 8 = 899.4 gives 899. The last window starts
  // eight rows before the last row read, so 96 epochs give row 88, at 87 * 900 = 78300 s. The sum
  // 7140.0 + 55.2 adds the seconds last, as the TimeTag does, to match its last bit.
  const std::vector<Case> cases = {
      {"96 epochs at 900 s", 96, spaced(96, 900.0), 0.0, 85500.0, 900.0, 88, 78300.0},
      {"fewest epochs", 9, spaced(9, 900.0), 0.0, 7200.0, 900.0, 1, 0.0},
      {"most epochs", 192, spaced(192, 450.0), 0.0, 85950.0, 450.0, 184, 82350.0},
      {"half a second rounds up", 9, spaced(9, 899.5), 0.0, 7196.0, 900.0, 1, 0.0},
      {"0.4 s rounds down", 9, spaced(9, 899.4), 0.0, 7140.0 + 55.2, 899.0, 1, 0.0},
      {"out of time order",
       9,
       {900, 0, 1800, 2700, 3600, 4500, 7200, 5400, 6300},
       0.0,
       7200.0,
       900.0,
       1,
       0.0},
      {"file ends before the announced epochs", 12, spaced(10, 900.0), 0.0, 8100.0, 900.0, 2,
       900.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string sp3 = header(c.announced, 1);
    // The y coordinate carries the epoch's time, which lets the last check tell which epoch line
    // landed in row 1.
    for (double t : c.times) sp3 += epoch_at(t) + position_line(1, 26000.0, t, 0.0, 0.0);
    const OrbitTable table = load(sp3);
    // The stride follows the announced count even when the file ends early: 12 for the file that
    // holds 10 epochs.
    EXPECT_EQ(table.row_stride, c.announced);
    EXPECT_EQ(table.first_time, c.first_time);
    EXPECT_EQ(table.last_time, c.last_time);
    EXPECT_EQ(table.interval, c.interval);
    EXPECT_EQ(table.last_window_row, c.last_window_row);
    EXPECT_EQ(table.last_window_time, c.last_window_time);
    // Rows follow file order.
    EXPECT_EQ(table.y[orbit_cell(table, 1, 1)], c.times[0] * 1000.0);
  }
}

TEST_F(OrbitLoading, EpochsBeforeTheReferenceDateHaveNegativeTimes) {
  std::string sp3 = header(9, 1);
  // 23:45 on the day before is 900 s before the reference date. epoch_at cannot express it, so the
  // date is written out.
  sp3 += epoch_line(2002, 3, 9, 23, 45, 0.0) + position_line(1, 26000.0, 0.0, 0.0, 0.0);
  for (int k = 1; k < 9; ++k) {
    sp3 += epoch_at((k - 1) * 900.0) + position_line(1, 26000.0, 0.0, 0.0, 0.0);
  }
  const OrbitTable table = load(sp3);
  EXPECT_EQ(table.first_time, -900.0);
  EXPECT_EQ(table.last_time, 6300.0);
  EXPECT_EQ(table.interval, 900.0);
  EXPECT_EQ(table.last_window_time, -900.0);
}

TEST_F(OrbitLoading, SpacesAnEarlyEndingFileByTheEpochsItHolds) {
  // The header announces 12 epochs, the file holds 10 at 900 s. Spacing the rows by the
  // announced count would make it 736 s and put every interpolated position kilometres off.
  std::string sp3 = header(12, 1);
  for (int k = 0; k < 10; ++k) {
    double t = k * 900.0;
    // x grows by exactly 1 m per second while y and z stay constant, so the true position at any
    // instant is known and an error in the row spacing shows up directly in x.
    sp3 += epoch_at(t) + position_line(3, 20000.0 + 0.001 * t, 10000.0, -5000.0, 10.0);
  }
  const OrbitTable table = load(sp3);
  Vec3 p;
  double clock = 0.0;
  // 7777 s lies between row 9 at 7200 s and row 10 at 8100 s, the last two rows that were filled.
  ASSERT_TRUE(interpolate_orbit(3, 7777.0, table, p, clock));
  EXPECT_NEAR(p.x, (20000.0 + 0.001 * 7777.0) * 1000.0, 1e-5);
  EXPECT_NEAR(p.y, 10000.0 * 1000.0, 1e-5);
  // Rows 11 and 12 were never read and stay zero.
  EXPECT_EQ(table.x[orbit_cell(table, 11, 3)], 0.0);
  EXPECT_EQ(table.x[orbit_cell(table, 12, 3)], 0.0);
}

TEST_F(OrbitLoading, CountsEpochsWithoutPositionLines) {
  std::string sp3 = header(9, 0);
  // With zero satellites announced, the position line after each epoch is surplus: it must be
  // skipped on the way to the next epoch line and leave no value in the table.
  for (int k = 0; k < 9; ++k) sp3 += epoch_at(k * 600.0) + position_line(1, 1.0, 2.0, 3.0, 4.0);
  const OrbitTable table = load(sp3);
  EXPECT_EQ(table.last_time, 4800.0);
  EXPECT_EQ(table.interval, 600.0);
  for (std::size_t c = 0; c < table.x.size(); ++c) {
    ASSERT_EQ(table.x[c], 0.0);
    ASSERT_EQ(table.clock[c], 0.0);
  }
}

TEST_F(OrbitLoading, EndsTheRunOnInconsistentFiles) {
  // Puts the tested satellite number on the fifth epoch, after four valid ones, so the error is
  // met in the middle of loading.
  auto nine_epochs = [](std::int32_t satellite_on_epoch_5) {
    std::string body;
    for (int k = 0; k < 9; ++k) {
      body += epoch_at(k * 900.0);
      body += position_line(k == 4 ? satellite_on_epoch_5 : 1, 26000.0, 0.0, 0.0, 0.0);
    }
    return body;
  };
  auto epochs = [](int count) {
    std::string body;
    for (int k = 0; k < count; ++k) body += epoch_at(k * 900.0) + position_line(1, 1, 1, 1, 1);
    return body;
  };
  // Read errors go to standard error with exit status 1, while rejected values report a return
  // code on standard output.
  const std::string end_of_file = "\r\nrun-time error 1102: READ(orbit.sp3)\r\n- end of file\r\n";
  const std::string too_few =
      "\r\nrun-time error 1110: READ(orbit.sp3)\r\n- the orbit file ends before nine epochs\r\n";
  struct Case {
    std::string name;
    std::string sp3;
    int exit_status;
    std::string standard_output;
    std::string standard_error;
  };
  // Running out of lines has two outcomes. In the header or where a position line is due it is an
  // end-of-file error; while looking for the next epoch line it ends the loading, which then fails
  // only if fewer than nine epochs were read. Cutting the header at 200 characters stops inside
  // its fourth line, as the first three take 61 each with their line ends.
  const std::vector<Case> cases = {
      {"eight epochs announced", header(8, 1) + epochs(8), 47394 % 256,
       "ephem nepoch error, nepoch=           8\r\nReturn code 47394\r\n", ""},
      {"193 epochs announced", header(193, 1) + epochs(9), 47394 % 256,
       "ephem nepoch error, nepoch=         193\r\nReturn code 47394\r\n", ""},
      {"satellite number 33", header(9, 1) + nine_epochs(33), 47395 % 256,
       "ephem prn error, prn=          33\r\nReturn code 47395\r\n", ""},
      {"satellite number 0", header(9, 1) + nine_epochs(0), 47395 % 256,
       "ephem prn error, prn=           0\r\nReturn code 47395\r\n", ""},
      {"satellite number -1", header(9, 1) + nine_epochs(-1), 47395 % 256,
       "ephem prn error, prn=          -1\r\nReturn code 47395\r\n", ""},
      {"epoch line among the position lines", header(9, 2) + epochs(9), 89756 % 256,
       "Return code 89756\r\n", ""},
      {"epoch dated before 1900", header(9, 1) + epoch_line(1899, 12, 31, 0, 0, 0.0), 34589 % 256,
       "Return code 34589\r\n", ""},
      {"file ends in the header", header(9, 1).substr(0, 200), 1, "", end_of_file},
      {"file ends where a position line is due", header(9, 2) + epoch_at(0.0), 1, "", end_of_file},
      {"satellite number with a system letter", header(9, 1) + epoch_at(0.0) + "PG01\n", 1, "",
       "\r\nrun-time error 1103: READ(orbit.sp3)\r\n- satellite field with a system letter (as "
       "in PG01): the table takes plain GPS numbers; dovra-merge --orbit converts the file\r\n"},
      {"satellite number with another character", header(9, 1) + epoch_at(0.0) + "P 0x\n", 1,
       "",
       "\r\nrun-time error 1103: READ(orbit.sp3)\r\n- invalid character in an integer field\r\n"},
      {"eight epochs in the file", header(9, 1) + epochs(8), 1, "", too_few},
      {"no epoch in the file", header(9, 1) + "EOF\n", 1, "", too_few},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const dovra::testing::RunResult result = load_in_child(c.sp3);
    EXPECT_EQ(result.exit_status, c.exit_status);
    EXPECT_EQ(result.standard_output, c.standard_output);
    EXPECT_EQ(result.standard_error, c.standard_error);
  }
}

}  // namespace
}  // namespace dovra
