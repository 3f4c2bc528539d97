// Reference tracks: both forms read alike, faults named by line, matching by time, and the
// executable's comparison and solution file (written, then read back as a track; the moving
// rover of the real data against its carrier-phase trajectory when the data are there).
#include "reference_track.hpp"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <GeographicLib/Geocentric.hpp>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "report_fixtures.hpp"

namespace dovra::report {
namespace {

using dovra::testing::read_file;
using dovra::testing::RunResult;
using dovra::testing::ScratchDir;
using dovra::testing::write_file;

// Midnight of this date is the zero of the track's seconds: 06:30:00 becomes 6 * 3600 + 30 * 60 =
// 23400.
constexpr tools::CalendarDate DATE{2021, 9, 22};

// Two epochs of the same track in each form: 06:30:00 and 06:30:01.5 of the reference date.
constexpr const char* SOLUTION_TRACK =
    "% program   : a carrier-phase processor\r\n"
    "% obs start : 2021/09/22 06:30:00.0 GPST (week2176 282600.0s)\r\n"
    "%\r\n"
    "% (x/y/z-ecef=WGS84,Q=1:fix,2:float,3:sbas,4:dgps,5:single,6:ppp,ns=# of satellites)\r\n"
    "%  GPST                      x-ecef(m)      y-ecef(m)      z-ecef(m)   Q  ns   sdx(m)\r\n"
    "2021/09/22 06:30:00.000  -3961953.0170   3381199.0475   3668915.4129   1   7   0.0090\r\n"
    "2021/09/22 06:30:01.500  -3961953.0159   3381199.0465   3668915.4115   1   7   0.0090\r\n";
// Mixes what the CSV form allows: a heading, a comment, an empty line, a time in seconds, a
// calendar time, blanks after commas and a fifth column that is ignored. The coordinates equal
// those of SOLUTION_TRACK, so one set of expectations serves both.
constexpr const char* CSV_TRACK =
    "time,x,y,z\n"
    "23400.0,-3961953.0170,3381199.0475,3668915.4129\n"
    "# a comment\n"
    "\n"
    "2021-09-22T06:30:01.5, -3961953.0159, 3381199.0465, 3668915.4115,1\n";

TEST(ReferenceTrack, ReadsBothFormsAlike) {
  ScratchDir scratch;
  write_file("track.pos", SOLUTION_TRACK);
  write_file("track.csv", CSV_TRACK);
  for (const char* name : {"track.pos", "track.csv"}) {
    SCOPED_TRACE(name);
    ReferenceTrack track;
    std::string error;
    ASSERT_TRUE(read_reference_track(name, DATE, track, error)) << error;
    // This text is also what the report prints in brackets after the track's name.
    EXPECT_EQ(track.form, std::string(name) == "track.pos" ? "solution file" : "CSV");
    ASSERT_EQ(track.epochs.size(), 2u);
    EXPECT_EQ(track.epochs[0].time, 23400.0);
    // 23400 + 1.5: the fraction of a calendar second is kept, which matching within hundredths of
    // a second depends on.
    EXPECT_EQ(track.epochs[1].time, 23401.5);
    EXPECT_EQ(track.epochs[1].position.x, -3961953.0159);
    EXPECT_EQ(track.epochs[1].position.z, 3668915.4115);
  }
  // Seconds need no date; calendar times do.
  write_file("seconds.csv", "23400,-3961953.0170,3381199.0475,3668915.4129\n");
  ReferenceTrack track;
  std::string error;
  EXPECT_TRUE(read_reference_track("seconds.csv", std::nullopt, track, error)) << error;
  EXPECT_FALSE(read_reference_track("track.pos", std::nullopt, track, error));
  EXPECT_EQ(error,
            "track.pos:6: a calendar time needs the reference date (--date, or the "
            "dovra.lst beside the result file)");
}

TEST(ReferenceTrack, NamesTheLineAndTheFault) {
  ScratchDir scratch;
  // A good epoch, put after a bad header or before a bad line so that just one thing is wrong in
  // the file; later is the same position 1 s on.
  const std::string line = "2021/09/22 06:30:00.000  -3961953.0170   3381199.0475   3668915.4129\n";
  const std::string later =
      "2021/09/22 06:30:01.000  -3961953.0170   3381199.0475   3668915.4129\n";
  const struct {
    const char* name;
    std::string bytes;
    const char* error;
  } cases[] = {
      {"utc.pos", "%  UTC                       x-ecef(m)      y-ecef(m)      z-ecef(m)\n" + line,
       "utc.pos:1: times are UTC, not GPS time (GPST); the report makes no time-system "
       "conversion"},
      {"llh.pos", "%  GPST                  latitude(deg) longitude(deg)  height(m)\n" + line,
       "llh.pos:1: positions are not x/y/z-ecef (Earth-fixed metres), the only form compared"},
      {"week.pos", "% header\n2176 282600.000  -3961953.0170   3381199.0475   3668915.4129\n",
       "week.pos:2: not a GPS time YYYY/MM/DD hh:mm:ss.sss: \"2176 282600.000\""},
      {"hour.pos", "2021/09/22 24:00:00.000  -3961953.0170   3381199.0475   3668915.4129\n",
       "hour.pos:1: not a GPS time YYYY/MM/DD hh:mm:ss.sss: \"2021/09/22 24:00:00.000\""},
      {"short.pos", line + "2021/09/22 06:30:01.000  -3961953.0170\n",
       "short.pos:2: expected YYYY/MM/DD hh:mm:ss.sss X Y Z: \"2021/09/22 06:30:01.000  "
       "-3961953.0170\""},
      {"km.pos", "2021/09/22 06:30:00.000  -3961.9530170   3381.1990475   3668.9154129\n",
       "km.pos:1: position expected metres; this looks like kilometres (6.4 km from the "
       "geocentre, not near the Earth's surface (6300 to 6400 km))"},
      {"back.pos", later + line, "back.pos:2: time 23400.000 s does not follow 23401.000 s"},
      {"twice.csv",
       "23400,-3961953.0170,3381199.0475,3668915.4129\n"
       "23400,-3961953.0170,3381199.0475,3668915.4129\n",
       "twice.csv:2: time 23400.000 s does not follow 23400.000 s"},
      {"long.csv", "23400,-3961953.0170,3381199.0475," + std::string(100000, '9') + "x\n",
       "long.csv:1: not a number in metres: \"9999999999999999999999999999999999999999\"... "
       "(100001 bytes)"},
      {"time.csv", "t,x,y,z\nlater,-3961953.0170,3381199.0475,3668915.4129\n",
       "time.csv:2: not a time (seconds, or YYYY-MM-DDThh:mm:ss.s): \"later\""},
      {"three.csv", "23400,-3961953.0170,3381199.0475\n",
       "three.csv:1: expected TIME,X,Y,Z: \"23400,-3961953.0170,3381199.0475\""},
      {"empty.pos", "% only a header\n", "empty.pos: holds no epochs of a reference track"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    write_file(c.name, c.bytes);
    // Track and error are new for each case, so neither epochs nor a message can carry over from
    // the case before.
    ReferenceTrack track;
    std::string error;
    EXPECT_FALSE(read_reference_track(c.name, DATE, track, error));
    EXPECT_EQ(error, c.error);
  }
}

// Each result epoch is matched with the nearest track epoch within the tolerance, and the
// difference is taken in the frame of the track's position.
TEST(ReferenceTrack, MatchesTheNearestEpochWithinTheTolerance) {
  const Vec3 at{-3961953.0170, 3381199.0475, 3668915.4129};
  const LocalFrame frame(at);
  // The gap between 101 and 103 leaves room for times that are near no track epoch.
  ReferenceTrack track{"t", "CSV", {{100.0, at}, {101.0, at}, {103.0, at}}};
  std::vector<ResultEpoch> epochs(5);
  const double times[] = {99.9, 100.96, 101.5, 102.0, 103.04};
  for (std::size_t i = 0; i < 5; ++i) epochs[i].time = times[i];
  // An offset of 3 and -4 m has length 5 m, which any turn into north, east and up must keep; the
  // check on hypot below relies on it.
  const Vec3 shifted{at.x + 3.0, at.y - 4.0, at.z};
  // Positions run parallel to epochs: entry i is the Earth-fixed position of result epoch i. The
  // comparison takes positions from here, so the latitudes and longitudes in epochs can stay zero.
  const std::vector<Vec3> positions(5, shifted);
  TrackComparison comparison = compare_with_track(epochs, positions, track, 0.05);
  // 100.96 matches 101.0 and 103.04 matches 103.0; 99.9, 101.5 and 102.0 are too far.
  EXPECT_EQ(comparison.result_epochs, 5u);
  // Has to stop here on a wrong count, since differences[0] and differences[1] are read next.
  ASSERT_EQ(comparison.matched, 2u);
  const Enu expected = frame.to_local(shifted);
  EXPECT_EQ(comparison.differences[0].north, expected.north);
  EXPECT_EQ(comparison.differences[1].up, expected.up);
  EXPECT_NEAR(std::hypot(expected.north, std::hypot(expected.east, expected.up)), 5.0, 1e-9);
  comparison = compare_with_track(epochs, positions, track, 0.5);
  // The tolerance is inclusive: 101.5 is exactly 0.5 s from 101 and from 103 minus 1, and both
  // numbers are exact in binary. 102.0 is 1 s from its neighbours and stays unmatched.
  EXPECT_EQ(comparison.matched, 4u);  // 101.5 lies halfway: the earlier epoch is taken
  comparison = compare_with_track(epochs, positions, track, 1.0);
  // 102.0 now lies exactly on the limit, 1 s from both 101 and 103, and is counted.
  EXPECT_EQ(comparison.matched, 5u);
}

// The executable: --pos writes the solution format; read back as a track it matches every
// epoch with zero difference, and a track shifted 0.1 m up gives -0.100 in up.
TEST(ReferenceTrackRun, SolutionFileReadsBackAsATrack) {
  ScratchDir scratch;
  write_file("dovra.out", RESULT_FILE);
  // The listing supplies the date that turns the seconds of the result file into calendar times.
  // Once it is removed further down, --pos is refused.
  write_file("dovra.lst", LISTING);
  RunResult run = run_report({"--no-plot", "--pos", "dovra.pos"});
  ASSERT_EQ(run.exit_status, 0) << run.standard_error;
  EXPECT_TRUE(contains(run.standard_output, "Solution file       dovra.pos\n"));
  const std::vector<std::string> lines = lines_of(read_file("dovra.pos"));
  // Seven header lines, 0 to 6, and four epochs, so lines[7] is the first epoch and lines[10] the
  // last.
  ASSERT_EQ(lines.size(), 11u);
  EXPECT_EQ(lines[1], "% inp file  : dovra.out");
  // 10 March 2024 is a Sunday, the first day of a GPS week, so the seconds of the week equal those
  // of the day: 02:00:00 is 7200.
  EXPECT_EQ(lines[2], "% obs start : 2024/03/10 02:00:00.0 GPST (week2305 7200.0s)");
  EXPECT_EQ(lines[3], "% obs end   : 2024/03/10 02:03:00.0 GPST (week2305 7380.0s)");
  EXPECT_EQ(lines[6].substr(0, 48), "%  GPST                      x-ecef(m)      y-ec");
  // The first epoch: the result line's position on WGS 84, to 0.1 mm.
  const GeographicLib::Geocentric earth(SEMI_MAJOR_AXIS,
                                        1.0 - std::sqrt(1.0 - ECCENTRICITY_SQUARED));
  double x, y, z;
  earth.Forward(47.035949737, 8.072359456, 539.8913, x, y, z);
  // By the legend in SOLUTION_TRACK, the 4 marks a dgps solution and the 8 is the number of
  // satellites. The columns after them are written as zeros.
  EXPECT_EQ(lines[7], fmt::format("2024/03/10 02:00:00.000{:15.4f}{:15.4f}{:15.4f}   4   8"
                                  "   0.0000   0.0000   0.0000   0.0000   0.0000   0.0000"
                                  "   0.00    0.0",
                                  x, y, z));
  EXPECT_EQ(lines[10].substr(0, 23), "2024/03/10 02:03:00.000");

  // Feeds the file just written back in. Its coordinates are rounded to 0.1 mm, which disappears
  // in the three decimals of the table, so the differences print as 0.000.
  run = run_report({"--no-plot", "--reference-track", "dovra.pos"});
  ASSERT_EQ(run.exit_status, 0) << run.standard_error;
  const std::string& text = run.standard_output;
  EXPECT_TRUE(contains(text,
                       "Reference track     dovra.pos (solution file, 4 epochs, 7200.000 "
                       "s to 7380.000 s)\n"
                       "Epochs matched      4 of 4 result epochs, each within 0.05 s of a "
                       "track epoch\n"))
      << text;
  EXPECT_TRUE(contains(text, "  north          0.000     0.000     0.000     0.000     0.000\n"));
  EXPECT_TRUE(contains(text, "  up             0.000     0.000     0.000     0.000     0.000\n"));

  // The same track 0.1 m higher, as a CSV, one epoch 0.2 s off.
  std::string csv = "time_s,x,y,z\n";
  const char* const rows[][5] = {{"7200.0", "47.035949737", "8.072359456", "539.8913"},
                                 {"7230.2", "47.035947713", "8.072354408", "540.4458"},
                                 {"7260.0", "47.035950035", "8.072356674", "540.8255"},
                                 {"7380.0", "47.035961358", "8.072359171", "540.0416"}};
  for (const auto& row : rows) {
    // The 0.1 m is added to the height before the conversion, so the track moves along the
    // ellipsoid normal, which is up in the local frame. Adding it to x, y or z would spread it
    // over north, east and up.
    earth.Forward(std::stod(row[1]), std::stod(row[2]), std::stod(row[3]) + 0.1, x, y, z);
    csv += fmt::format("{},{:.6f},{:.6f},{:.6f}\n", row[0], x, y, z);
  }
  write_file("higher.csv", csv);
  run = run_report({"--no-plot", "--reference-track", "higher.csv"});
  ASSERT_EQ(run.exit_status, 0) << run.standard_error;
  // The epoch at 7230.2 is 0.2 s from the result at 7230, more than the 0.05 s used when no
  // tolerance is given.
  EXPECT_TRUE(contains(run.standard_output, "Epochs matched      3 of 4 result epochs"));
  // Differences are result minus track, so a higher track gives a negative mean. The deviation
  // next to it is zero because the offset is the same at every matched epoch.
  EXPECT_TRUE(contains(run.standard_output,
                       "  up            -0.100     0.000     0.100    -0.100    -0.100\n"))
      << run.standard_output;
  // 0.25 s covers the 0.2 s offset, and the fourth epoch is matched again.
  run = run_report({"--no-plot", "--reference-track", "higher.csv", "--track-tolerance", "0.25"});
  EXPECT_TRUE(contains(run.standard_output,
                       "Epochs matched      4 of 4 result epochs, each "
                       "within 0.25 s"));

  // Faults: no epoch matched, no date for the solution file, a tolerance without a track.
  write_file("later.csv", "90000,-3961953.0170,3381199.0475,3668915.4129\n");
  run = run_report({"--no-plot", "--reference-track", "later.csv"});
  EXPECT_EQ(run.exit_status, 1);
  EXPECT_EQ(run.standard_error,
            "dovra-report: later.csv: no epoch of the track (90000.000 s to 90000.000 s) within "
            "0.05 s of a result epoch (7200.0 s to 7380.0 s)\n");
  std::filesystem::remove("dovra.lst");
  run = run_report({"--no-plot", "--pos", "x.pos"});
  EXPECT_EQ(run.exit_status, 1);
  EXPECT_EQ(run.standard_error,
            "dovra-report: --pos x.pos: needs the reference date (--date, or the dovra.lst "
            "beside the result file)\n");
  // The refusal must leave no empty or partial file under the name asked for.
  EXPECT_FALSE(std::filesystem::exists("x.pos"));
  run = run_report({"--no-plot", "--track-tolerance", "1"});
  // A wrong combination of options ends with status 2, where the faults in the data above end with
  // 1.
  EXPECT_EQ(run.exit_status, 2);
}

TEST(ReferenceTrackRun, MovingRoverAgainstItsCarrierPhaseTrajectory) {
  const std::string data = REAL_DATA + "/cssr_3034_sept_2021265";
  if (!std::filesystem::exists(data + "/reference/rtk_265_kin.pos")) {
    GTEST_SKIP() << "the real datasets are not beside the source tree (" << data << ")";
  }
  ScratchDir scratch;
  // Has to come before run_report, which needs the solved epochs.
  ASSERT_TRUE(solve_dataset(data));
  const RunResult run =
      run_report({"--no-plot", "--reference-track", data + "/reference/rtk_265_kin.pos"});
  ASSERT_EQ(run.exit_status, 0) << run.standard_error;
  EXPECT_TRUE(contains(run.standard_output, "Epochs matched      360 of 360 result epochs"))
      << run.standard_output;
  // The rover moves tens of metres; against its trajectory each component scatters by less
  // than a metre (a code solution's noise), where against the mean it scatters by tens.
  const std::vector<std::string> lines = lines_of(run.standard_output);
  // Finds the table by its heading, since the number of lines printed before it may change. rfind
  // with position 0 looks at the start of the line alone, so it is a prefix test.
  const auto track_table = std::find_if(lines.begin(), lines.end(), [](const std::string& line) {
    return line.rfind("Differences from the reference track", 0) == 0;
  });
  ASSERT_NE(track_table, lines.end());
  // Offset 0 is the heading and offset 1 is passed over; offsets 2 to 4 are the rows of the three
  // components.
  for (int row = 2; row <= 4; ++row) {
    SCOPED_TRACE(*(track_table + row));
    std::istringstream values(*(track_table + row));
    std::string name;
    double mean, deviation;
    values >> name >> mean >> deviation;
    // The lower bound catches a table of zeros, such as a comparison of the solution with itself
    // would print.
    EXPECT_GT(deviation, 0.05);
    EXPECT_LT(deviation, 1.0);
  }
}

}  // namespace
}  // namespace dovra::report
