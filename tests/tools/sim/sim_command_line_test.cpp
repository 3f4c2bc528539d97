// dovra-sim's command line: option forms, defaults, usage text, and errors that end the run with
// one line and exit status 2 before any file is written.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "scenario.hpp"
#include "sim_options.hpp"
#include "sim_test_support.hpp"

namespace dovra::sim {
namespace {

using dovra::testing::file_exists;
using dovra::testing::read_file;
using dovra::testing::ScratchDir;
using dovra::testing::write_file;
using testing::read_truth_file;
using testing::run_sim;
using testing::split_lines;

// `message` holds only the text between the "dovra-sim: " prefix and the closing newline; the loop
// adds both before comparing.
struct ErrorCase {
  const char* name;
  std::vector<std::string> arguments;
  std::string message;
};

// Each case is a full run of the program, compared on exit status, both output streams and the
// file system. A new ScratchDir for each case keeps an "out" left by one from being counted
// against the next, since they share that relative name.
TEST(SimCommandLine, BadOptionsEndWithOneLineAndWriteNothing) {
  // Messages quote the value that broke the rule, so the numbers belong together: 7215 / 30 =
  // 240.5 is off the grid, and 100 h is 360000 s, more than even 191 gaps of 1100 s (210100 s).
  // With 96 epochs at 900 s the whole table spans 95 * 900 = 85500 s, already short of the 86400 s
  // in 24 h. Names "ab" and "AB" collide because the file name is in lower case, padded to abxx,
  // with 070 for 10 March 2024, the default date.
  const std::vector<ErrorCase> cases = {
      {"no directory",
       {},
       "no output directory given (usage: dovra-sim [options] DIR; see --help)"},
      {"two directories", {"out", "other"}, "more than one directory given: 'out' and 'other'"},
      {"negative interval", {"--interval", "-30", "out"}, "--interval must be positive, got -30"},
      {"zero interval", {"--interval=0", "out"}, "--interval must be positive, got 0"},
      {"unknown option", {"--bogus", "out"}, "unknown option '--bogus' (see --help)"},
      {"missing value", {"out", "--seed"}, "--seed: 1 required N missing"},
      {"malformed number",
       {"--sigma", "0.5m", "out"},
       "invalid value '0.5m' for --sigma: expected metres from 0 to 1000"},
      {"negative span", {"--span", "-1h", "out"}, "--span must not be negative, got -1h"},
      {"start off the grid",
       {"--start", "7215", "out"},
       "--start (7215 s) must be a whole multiple of --interval (30 s)"},
      {"span off the grid",
       {"--span", "100", "out"},
       "--span (100 s) must be a whole multiple of --interval (30 s)"},
      {"span beyond any orbit file",
       {"--span", "100h", "out"},
       "the span of 360000 s is beyond the reach of one orbit file (192 epochs at most 1100 s "
       "apart, with four to spare at either end); choose --orbit-interval for more"},
      {"span beyond the given orbit file",
       {"--orbit-epochs", "96", "--span", "24h", "out"},
       "the span is beyond the orbit file's reach: 96 epochs at 900 s cannot cover it with four "
       "epochs to spare at either end"},
      {"too few satellites",
       {"--satellites", "23", "out"},
       "invalid value '23' for --satellites: expected a whole number from 24 to 32"},
      {"cap of zero",
       {"--max-satellites", "0", "out"},
       "invalid value '0' for --max-satellites: expected a whole number from 1 to 32"},
      {"year too early",
       {"--date", "1899-12-31", "out"},
       "--date must lie in the years 1901 to 2099, got 1899-12-31"},
      {"no such date",
       {"--date", "2023-02-29", "out"},
       "invalid value '2023-02-29' for --date: expected a date YYYY-MM-DD"},
      {"station at the geocentre",
       {"--station2-xyz", "0,0,0", "out"},
       "station 2 must lie on the Earth: latitude within ±89.9°, height -1000 to 10000 m"},
      {"RINEX version", {"--rinex", "4", "out"}, "invalid value '4' for --rinex: expected 2 or 3"},
      {"RINEX files of the same name",
       {"--rinex", "2", "--name1", "ab", "--name2", "AB", "out"},
       "both stations' RINEX files would be named abxx0700.24o: give the stations names that "
       "differ in letters or digits (--name1, --name2)"},
      {"error model by name",
       {"--errors", "some", "out"},
       "invalid value 'some' for --errors: expected none or realistic"},
      {"no correlation time",
       {"--multipath-time", "0", "out"},
       "invalid value '0' for --multipath-time: expected seconds from 1 to 86400"},
      {"a negative ionosphere",
       {"--iono", "1", "--iono-difference", "-1.5", "out"},
       "--iono-difference takes station 2's ionospheric delay below zero: it must be at least "
       "-(--iono)"},
      {"a velocity of two components",
       {"--velocity", "1,2", "out"},
       "invalid value '1,2' for --velocity: expected VE,VN,VU in mm/yr, each within ±1000"},
      {"two values for a triple",
       {"--apriori-error", "1,2", "out"},
       "invalid value '1,2' for --apriori-error: expected DX,DY,DZ in metres, each within ±1000"},
  };
  for (const ErrorCase& c : cases) {
    SCOPED_TRACE(c.name);
    ScratchDir scratch;
    const auto result = run_sim(c.arguments);
    EXPECT_EQ(result.exit_status, 2);
    // Comparing the whole stream fixes the error at exactly one line: a usage dump or a second
    // message after it would fail here.
    EXPECT_EQ(result.standard_error, "dovra-sim: " + c.message + "\n");
    EXPECT_EQ(result.standard_output, "");
    // The output directory itself must not appear, so the options have to be judged before it is
    // created, not just before the first file is opened.
    EXPECT_FALSE(file_exists("out"));
  }
}

// The directory is already there, so its mere existence proves nothing; the content of a file with
// the name of a real output does. If that file were opened for writing before the span was
// checked, the old text would be lost. The 100 h span is one that the planner refuses for being
// beyond one orbit file.
TEST(SimCommandLine, AFailedRunLeavesAnExistingScenarioAsItWas) {
  ScratchDir scratch;
  std::filesystem::create_directory("out");
  write_file("out/tarsel.out", "old observations\n");
  const auto result = run_sim({"--span", "100h", "out"});
  EXPECT_EQ(result.exit_status, 2);
  EXPECT_EQ(read_file("out/tarsel.out"), "old observations\n");
  EXPECT_FALSE(file_exists("out/orbit.sp3"));
  EXPECT_FALSE(file_exists("out/truth.txt"));
}

// Here the options are valid and the obstacle is in the file system: a plain file has the name of
// the directory. The run has to stop with status 2 like a bad option, and must not replace the
// file.
TEST(SimCommandLine, ADirectoryThatIsAFileIsRefused) {
  ScratchDir scratch;
  write_file("out", "a file\n");
  const auto result = run_sim({"out"});
  EXPECT_EQ(result.exit_status, 2);
  EXPECT_EQ(result.standard_error, "dovra-sim: 'out' exists and is not a directory\n");
  EXPECT_EQ(read_file("out"), "a file\n");
}

// Help takes precedence over the directory given with it: status 0, nothing created. Because the
// output must equal usage_text(), the checks on that function in the next test hold for what the
// user sees as well.
TEST(SimCommandLine, HelpPrintsTheUsageAndWritesNothing) {
  ScratchDir scratch;
  const auto result = run_sim({"--help", "out"});
  EXPECT_EQ(result.exit_status, 0);
  EXPECT_EQ(result.standard_output, usage_text());
  EXPECT_EQ(split_lines(result.standard_output).at(0), "Usage: dovra-sim [options] DIR");
  EXPECT_FALSE(file_exists("out"));
}

// Each expected line must match a whole line, so a shifted column fails. Help starts in column 29
// and the default in column 76; the help for --seed runs to column 77, so its default follows two
// spaces later instead. The sample also takes in a wrapped option, options without a default and a
// section heading.
TEST(SimCommandLine, UsageLinesCarryHelpAndDefaultInTheirColumns) {
  const std::vector<std::string> lines = split_lines(usage_text());
  for (const char* line : {
           "  --date YYYY-MM-DD         reference date of the observation file         "
           "[2024-03-10]",
           "  --seed N                  seed of every random draw (same seed, same files)  [1]",
           "  --absent FRACTION         chance that a station's observations of a satellite are",
           "                            written as absent (99999999.999)               [0]",
           "  --station2-xyz X,Y,Z      station 2 as Earth-fixed coordinates",
           "  --rinex-nav               also write a RINEX navigation file (version of --rinex,",
           "Stations (degrees, metres, WGS 84; station 2 by default 5500 m east, 4000 m north and",
           "  --version                 the program's version",
       }) {
    SCOPED_TRACE(line);
    // Searching the whole list lets other options be added or moved without a change here; only
    // the exact text of these lines counts.
    EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end());
  }
}

// Feeds every default that the usage shows back in as an explicit option and expects the same
// files as a run without options. A default changed in the code but not in the shown text, or the
// reverse, gives different bytes as soon as it affects a file.
TEST(SimCommandLine, TheDefaultsShownAreTheDefaults) {
  ScratchDir scratch;
  std::vector<std::string> arguments;
  for (const OptionDefault& shown : shown_defaults()) {
    // The orbit table's defaults are choices the planner makes, not values.
    if (shown.name == "--orbit-interval" || shown.name == "--orbit-epochs") continue;
    arguments.push_back(shown.name);
    arguments.push_back(shown.text);
  }
  // 28 options, each with a name and a value, make 56 arguments. The count keeps the comparison
  // from passing on an empty or shortened list, and has to be raised when an option with a shown
  // default is added.
  EXPECT_EQ(arguments.size(), 2u * 28u);
  arguments.push_back("given");
  ASSERT_EQ(run_sim(arguments).exit_status, 0);
  ASSERT_EQ(run_sim({"bare"}).exit_status, 0);
  for (const char* name : {"tarsel.out", "orbit.sp3", "truth.txt"}) {
    SCOPED_TRACE(name);
    // Byte equality works only because a run is reproducible from its seed, and because the
    // directory name, which differs between the two runs, does not get into the files.
    EXPECT_EQ(read_file(std::string("given/") + name), read_file(std::string("bare/") + name));
  }
}

// The single option stands before --errors realistic on purpose: 0.7 must survive although the
// preset comes later, so the preset may only fill in what was not set explicitly. All other values
// are the preset's own. A span of 0 keeps the run short.
TEST(SimCommandLine, ErrorsRealisticSetsEveryPartWhileEachPartsOptionAdjustsIt) {
  ScratchDir scratch;
  ASSERT_EQ(
      run_sim({"--multipath", "0.7", "--errors", "realistic", "--span", "0", "out"}).exit_status,
      0);
  const auto truth = read_truth_file("out/truth.txt");
  for (const auto& [key, value] :
       std::vector<std::pair<std::string, std::string>>{{"code_sigma", "0.3"},
                                                        {"phase_sigma", "0.003"},
                                                        {"error_code_noise", "elevation"},
                                                        {"error_code_multipath", "0.7"},
                                                        {"error_phase_multipath", "0.005"},
                                                        {"error_multipath_time", "120.0"},
                                                        {"error_ionosphere_peak", "3.0"},
                                                        {"error_ionosphere_difference", "0.03"},
                                                        {"error_slip_rate_per_hour", "0.1"},
                                                        {"error_slip_lli_share", "0.5"},
                                                        {"error_s1_zenith_dbhz", "50.0"}}) {
    SCOPED_TRACE(key);
    // Values are compared as text, so the number of decimals in truth.txt is fixed too: "120.0"
    // and "120" are different here.
    EXPECT_EQ(truth.at(key), value);
  }
  // The last --errors wins, and none is the bare scenario, byte for byte.
  ASSERT_EQ(run_sim({"--errors", "realistic", "--errors", "none", "none"}).exit_status, 0);
  ASSERT_EQ(run_sim({"bare"}).exit_status, 0);
  for (const char* name : {"tarsel.out", "orbit.sp3", "truth.txt"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(read_file(std::string("none/") + name), read_file(std::string("bare/") + name));
  }
}

// Pins the defaults to numbers: start 7200 s plus span 3600 s ends at 10800 s, and 3600 / 30 + 1 =
// 121 epochs, as both ends are included. The orbit table starts at 0 with 96 epochs of 900 s, the
// last at 85500 s.
TEST(SimCommandLine, ABareRunWritesOneHourAtThirtySecondsAndOnlyTheThreeFiles) {
  ScratchDir scratch;
  const auto result = run_sim({"out"});
  ASSERT_EQ(result.exit_status, 0) << result.standard_error;
  EXPECT_EQ(result.standard_error, "");
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator("out")) {
    names.push_back(entry.path().filename().string());
  }
  // directory_iterator gives entries in no specified order, so the names are sorted before the
  // exact comparison, which also rules out a fourth file such as a RINEX one.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"orbit.sp3", "tarsel.out", "truth.txt"}));
  EXPECT_EQ(split_lines(read_file("out/tarsel.out")).at(13), "7200.0 10800.0 30.0");
  const auto truth = read_truth_file("out/truth.txt");
  EXPECT_EQ(truth.at("epochs"), "121");
  EXPECT_EQ(truth.at("epochs_written"), "121");
  EXPECT_EQ(truth.at("orbit_epochs"), "96");
  EXPECT_EQ(truth.at("orbit_interval"), "900");
  EXPECT_EQ(truth.at("orbit_first_time"), "0");
  EXPECT_EQ(truth.at("seed"), "1");
}

// The expected times are in seconds, whatever unit the argument was written in.
struct FormCase {
  const char* name;
  std::vector<std::string> arguments;
  double start;
  double span;
  double interval;
};

// Calls the parser directly, so nothing is simulated. A number without a unit is in seconds, and
// units take fractions: 90m is 5400 s and 0.5h is 1800 s. Options that a case leaves out keep
// their defaults, as the 7200 s start does in "hours".
TEST(SimCommandLine, ValuesMayFollowAnEqualsSignAndDurationsTakeUnits) {
  const std::vector<FormCase> cases = {
      {"defaults", {"d"}, 7200.0, 3600.0, 30.0},
      {"separate values",
       {"--start", "3600", "--span", "600", "--interval", "1", "d"},
       3600.0,
       600.0,
       1.0},
      {"equals sign", {"--start=1h", "--span=90m", "--interval=15s", "d"}, 3600.0, 5400.0, 15.0},
      {"hours", {"--span", "48h", "d"}, 7200.0, 172800.0, 30.0},
      {"fractions", {"--start", "0.5h", "--interval", "0.5", "d"}, 1800.0, 3600.0, 0.5},
  };
  for (const FormCase& c : cases) {
    SCOPED_TRACE(c.name);
    SimOptions options;
    // Starts as HELP so that the check for RUN passes only if the parser really sets it.
    CommandLineAction action = CommandLineAction::HELP;
    std::string error;
    ASSERT_TRUE(parse_command_line(c.arguments, options, action, error)) << error;
    EXPECT_EQ(action, CommandLineAction::RUN);
    EXPECT_EQ(options.directory, "d");
    EXPECT_EQ(options.start, c.start);
    EXPECT_EQ(options.span, c.span);
    EXPECT_EQ(options.interval, c.interval);
  }
}

// Both stations are the same point, once as latitude, longitude and height and once as X, Y, Z.
// Each is checked in the form it was not given in, so the two conversions are held against each
// other.
TEST(SimCommandLine, StationsMayBeGivenGeodeticOrCartesian) {
  SimOptions options;
  CommandLineAction action = CommandLineAction::RUN;
  std::string error;
  ASSERT_TRUE(parse_command_line(
      {"--station1", "45,10,100", "--station2-xyz", "4449028.1589,784483.7023,4487419.1195", "d"},
      options, action, error))
      << error;
  Scenario scenario;
  // Parsing alone leaves the stations as options; planning is the step that fills both the
  // Cartesian and the geodetic form read below.
  ASSERT_TRUE(plan_scenario(options, scenario, error)) << error;
  EXPECT_NEAR(scenario.stations[0].position.x, 4449028.1589, 1e-4);
  EXPECT_NEAR(scenario.stations[0].position.y, 784483.7023, 1e-4);
  EXPECT_NEAR(scenario.stations[0].position.z, 4487419.1195, 1e-4);
  // A tolerance of 1e-8 degrees is about 1 mm on the ground, in line with the 1 mm allowed for the
  // height.
  EXPECT_NEAR(scenario.stations[1].geodetic.latitude / RADIANS_PER_DEGREE, 45.0, 1e-8);
  EXPECT_NEAR(scenario.stations[1].geodetic.longitude / RADIANS_PER_DEGREE, 10.0, 1e-8);
  EXPECT_NEAR(scenario.stations[1].geodetic.height, 100.0, 1e-3);
}

}  // namespace
}  // namespace dovra::sim
