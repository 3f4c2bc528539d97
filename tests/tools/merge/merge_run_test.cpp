// Runs of the dovra-merge executable: exit statuses and messages, outputs that appear whole or
// not at all, and the real datasets merged and solved by dovra against the independent
// converter's files.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>

#include "merge_fixtures.hpp"
#include "tools/common/sha256.hpp"
#include "support/scratch_dir.hpp"

namespace dovra::merge {
namespace {

using dovra::testing::file_exists;
using dovra::testing::read_file;
using dovra::testing::run_program;
using dovra::testing::RunResult;
using dovra::testing::ScratchDir;
using dovra::testing::write_file;
using testing::field;
using testing::small_rinex;

// The executables and the data folder come in as macros set by the build, so the tests run the
// built programs as separate processes and see just their exit status, streams and files.
const std::string MERGE = DOVRA_MERGE_EXECUTABLE;
const std::string DOVRA = DOVRA_EXECUTABLE;
const std::string DATA = DOVRA_SHARED_DATA_DIR;
const std::string DOVRA_SIM = DOVRA_SIM_EXECUTABLE;
const std::string BASE_XYZ = "-3959400.631,3385704.533,3667523.111";  // GEONET 3034

// Counts newline characters, not lines of text: a message without its final newline counts as 0.
// Expecting 1 therefore demands both a single line and its line end.
int line_count(const std::string& text) {
  return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

// Status 2 stands for arguments that cannot be accepted, status 1 for a merge that fails on its
// inputs. Each case here must be refused with 2 and leave no tarsel.out behind.
TEST(MergeRun, UsageErrorsExitWithTwoAndOneLine) {
  ScratchDir scratch;
  // The observation file named in the cases is real and readable, so those refusals cannot come
  // from it being absent.
  write_file("a.rnx", small_rinex(2, 0.0));
  // x.sp3 and y.nav are never written. The case that names them has to be refused for giving
  // --orbit and --nav together, not because a file fails to open.
  const std::vector<std::vector<std::string>> cases = {
      {},
      {"a.rnx"},
      {"--no-such-option", "a.rnx", "a.rnx"},
      {"--orbit", "x.sp3", "--nav", "y.nav", "a.rnx", "a.rnx"},
      {"--elevation-mask", "10", "a.rnx", "a.rnx"},
      {"--base-position", "1,2", "a.rnx", "a.rnx"},
      {"--exclude", "G14,X3", "a.rnx", "a.rnx"},
      {"--interval", "-30", "a.rnx", "a.rnx"},
      {"--start", "2021-13-01", "a.rnx", "a.rnx"},
      {"--smooth", "0", "a.rnx", "a.rnx"},
      {"--smooth", "300", "--smooth-mode", "iono-free", "a.rnx", "a.rnx"},
      {"--smooth-mode", "hatch", "a.rnx", "a.rnx"},
      {"--snr-mask", "-5", "a.rnx", "a.rnx"},
  };
  for (const auto& arguments : cases) {
    // front() on an empty vector is undefined, hence the separate label for the case without
    // arguments.
    SCOPED_TRACE(arguments.empty() ? "no arguments" : arguments.front());
    const RunResult run = run_program(MERGE, arguments);
    EXPECT_EQ(run.exit_status, 2);
    EXPECT_EQ(line_count(run.standard_error), 1) << run.standard_error;
    // rfind with position 0 tries a match at the start alone, which makes it a prefix test: the
    // result is 0 if the text begins with the program name and npos otherwise.
    EXPECT_EQ(run.standard_error.rfind("dovra-merge: ", 0), 0u);
    EXPECT_FALSE(file_exists("tarsel.out"));
  }
  const RunResult help = run_program(MERGE, {"--help"});
  EXPECT_EQ(help.exit_status, 0);
  EXPECT_NE(help.standard_output.find("--elevation-mask"), std::string::npos);
}

// Runs one complete merge and checks each thing it produces: the silent standard output, the
// report on standard error, the text of tarsel.out, the list of files written and the JSON record.
TEST(MergeRun, MergesIntoADirectoryWithOptionsAfterTheFilesAndReportsOnStandardError) {
  ScratchDir scratch;
  // Four epochs 30 s apart from 12:00:00. The rover's codes are 100 m longer than the base's and
  // the phases are equal, so swapped stations would show in the output.
  write_file("base.rnx", small_rinex(4, 0.0));
  write_file("rover.rnx", small_rinex(4, 100.0));
  // The test creates neither out nor out/run, so the merge has to make both levels itself.
  const RunResult run = run_program(MERGE, {"base.rnx", "rover.rnx", "-C", "out/run", "--exclude",
                                            "G13", "--rover-position", "-3962108.4557,3381308.8777,3668678.1749"});
  ASSERT_EQ(run.exit_status, 0) << run.standard_error;
  EXPECT_TRUE(run.standard_output.empty());
  EXPECT_NE(run.standard_error.find("tarsel.out: 4 common epochs on the 30 s grid"),
            std::string::npos)
      << run.standard_error;
  // G13 is present in all four common epochs of both files, and the expected count is one per
  // epoch, 4, not one per file, 8.
  EXPECT_NE(run.standard_error.find("4 excluded"), std::string::npos);
  const std::string tarsel = read_file("out/run/tarsel.out");
  // The date line is exactly 10 characters long with its newline. The station-position test relies
  // on the same length to skip it.
  EXPECT_EQ(tarsel.substr(0, 10), "2021 3 19\n");
  EXPECT_NE(tarsel.find("\nTEST             -3962108.4557  3381308.8777  3668678.1749"),
            std::string::npos);
  // 12:00:00 is second 43200 of the day and the fourth epoch is 43200 + 3 × 30 = 43290. G05
  // appears as 5, with the base's code before the rover's (21000000.125, then + 100), followed by
  // the two phases. The last four fields have no counterpart in the fixture, which holds only C1C
  // and L1C.
  EXPECT_NE(tarsel.find("\n43200.0 43290.0 30.0\n43200.0000000 43200.0000000 1\n"
                        "5 21000000.125 21000100.125 110000000.500 110000000.500 99999999.999 "
                        "99999999.999 99999999.999 99999999.999\n"),
            std::string::npos)
      << tarsel;
  // The whole directory is listed, so a leftover temporary file fails the test as surely as a
  // missing output. No orbits were given, hence no orbit.sp3.
  std::set<std::string> written;
  for (const auto& entry : std::filesystem::directory_iterator("out/run")) {
    written.insert(entry.path().filename().string());
  }
  EXPECT_EQ(written, (std::set<std::string>{"merge.json", "tarsel.out"}));
  // The record of the merge: stations, positions and their sources, options, inputs' hashes.
  const std::string record = read_file("out/run/merge.json");
  // Both fixtures carry the same APPROX POSITION XYZ. The base keeps it because no base option was
  // given, while the rover's is overridden by --rover-position, so the two recorded sources must
  // differ. The hash is computed here from the file itself rather than written out.
  for (const std::string& expected :
       {std::string("\"program\": \"dovra-merge\", \"version\": \"") + DOVRA_VERSION_TEXT + "\"",
        std::string("\"marker\": [-3962108.4557, 3381308.8777, 3668678.1749], \"marker_source\": "
                    "\"--rover-position\""),
        std::string("\"base_position\": {\"xyz\": [-3959406.8860, 3385707.4284, 3667527.6518], "
                    "\"point\": \"marker\", \"source\": \"APPROX POSITION XYZ of base.rnx\"}"),
        std::string("\"excluded\": [\"G13\"]"), std::string("\"smooth_s\": null"),
        "{\"role\": \"rover\", \"path\": \"rover.rnx\", \"sha256\": \"" +
            tools::sha256_hex(read_file("rover.rnx")) + "\"}"}) {
    EXPECT_NE(record.find(expected), std::string::npos) << expected << "\n" << record;
  }
}

// Covers the ways to give a station position: Cartesian, geodetic and from a station file.
// Accepted positions are read back from tarsel.out, and refused ones must give the exact message,
// including the guess at what the numbers were meant to be.
TEST(MergeRun, StationPositionsMustLieNearTheSurfaceAndMayBeGeodetic) {
  ScratchDir scratch;
  write_file("base.rnx", small_rinex(4, 0.0));
  write_file("rover.rnx", small_rinex(4, 100.0));
  // The base under its MARKER NAME in a station list and in SINEX (without velocities: it does
  // not move); another station only in a second list.
  write_file("stations.txt", "# name x y z\nTEST -3959400.631 3385704.533 3667523.111\n");
  // Each estimate line holds one coordinate, so the reader has to gather three lines to get the
  // same position as the single line of stations.txt. TEST matches the MARKER NAME that
  // rinex3_file writes.
  write_file("stations.snx",
             "%=SNX 2.02\n+SOLUTION/ESTIMATE\n"
             " 1 STAX TEST A 1 20:001:00000 m 2 -3959400.631 0\n"
             " 2 STAY TEST A 1 20:001:00000 m 2 3385704.533 0\n"
             " 3 STAZ TEST A 1 20:001:00000 m 2 3667523.111 0\n-SOLUTION/ESTIMATE\n");
  write_file("others.txt", "ELSE -3959400.631 3385704.533 3667523.111\n");
  // The distances in the messages follow from reading the input as metres: 35.3,139.5,45.2 gives a
  // length of about 151 m, printed as 0.2 km, and the millimetre values give 6371073.2 km, a
  // thousand times the true radius. The cases with blanks after the commas must give the same
  // position as those without.
  const struct {
    std::vector<std::string> arguments;
    int status;
    std::string text;  // the error's line, or what tarsel.out's base line begins with
  } cases[] = {
      {{"--base-sinex", "stations.txt"}, 0,
       "TEST             -3959400.6310  3385704.5330  3667523.1110"},
      {{"--base-sinex", "stations.snx"}, 0,
       "TEST             -3959400.6310  3385704.5330  3667523.1110"},
      {{"--base-sinex", "others.txt"}, 1,
       "dovra-merge: others.txt: no station \"TEST\" (the MARKER NAME of base.rnx)"},
      {{"--base-sinex", "stations.txt", "-b", "-3959400.631,3385704.533,3667523.111"}, 2,
       "dovra-merge: --base-sinex excludes --base-position and --base-geodetic: give the base "
       "once"},
      {{"-b", "35.3,139.5,45.2"}, 2,
       "dovra-merge: --base-position '35.3,139.5,45.2': expected Earth-fixed X,Y,Z in metres; "
       "this looks like latitude, longitude and height (0.2 km from the geocentre, not near the "
       "Earth's surface (6300 to 6400 km)); give those with --base-geodetic"},
      {{"-r", "-3959400631,3385704533,3667523111"}, 2,
       "dovra-merge: --rover-position '-3959400631,3385704533,3667523111': expected metres; this "
       "looks like millimetres (6371073.2 km from the geocentre, not near the Earth's surface "
       "(6300 to 6400 km))"},
      {{"-b", "0,0,0"}, 2, "dovra-merge: --base-position '0,0,0': 0,0,0 is the geocentre, not a station"},
      {{"--rover-geodetic", "91,8,500"}, 2,
       "dovra-merge: --rover-geodetic '91,8,500': latitude beyond -90 to 90 degrees (expected "
       "LAT,LON,H)"},
      {{"-b", "-3959400.631,3385704.533,3667523.111", "--base-geodetic", "47,8,500"}, 2,
       "dovra-merge: --base-position and --base-geodetic exclude each other"},
      {{"-b", "-3959400.631, 3385704.533, 3667523.111"}, 0,
       "TEST             -3959400.6310  3385704.5330  3667523.1110"},
      {{"--base-geodetic", "47, 8, 500"}, 0, "TEST              4315616.6726   606520.3694  4642130.4657"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arguments.back());
    // All cases share the output directory out, and the options under test come after the two
    // files. tarsel.out is read back only where status 0 is expected.
    std::vector<std::string> arguments = {"-C", "out", "base.rnx", "rover.rnx"};
    arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
    const RunResult run = run_program(MERGE, arguments);
    EXPECT_EQ(run.exit_status, c.status) << run.standard_error;
    if (c.status == 2) {
      // A usage error ends with a pointer to --help, which the table leaves out because it is the
      // same for each case. A failure on the inputs has no such ending.
      EXPECT_EQ(run.standard_error, c.text + " (see dovra-merge --help)\n");
    } else if (c.status == 1) {
      EXPECT_EQ(run.standard_error, c.text + "\n");
    } else {
      // Skips the 10 characters of the date line "2021 3 19" and its newline, so the comparison
      // starts at the base station's line.
      EXPECT_EQ(read_file("out/tarsel.out").substr(10, c.text.size()), c.text);
    }
  }
}

// Separates three outcomes of --code: a type that can never be used (2), a usable type that the
// file's header does not list (1), and a type that is found (0).
TEST(MergeRun, OnlyFirstFrequencyCodeTypesAreAccepted) {
  ScratchDir scratch;
  write_file("base.rnx", small_rinex(4, 0.0));
  write_file("rover.rnx", small_rinex(4, 100.0));
  // Begins with the quote that closes the one opened in the table, so that 'C2W and this tail join
  // into one complete message.
  const std::string refused =
      "': expected a first-frequency (L1) code type, C1C, C1W, C1P, C1Y, C1S, C1L, C1X or C1M "
      "(RINEX 2: C1 or P1): dovra solves L1 code ranges (see dovra-merge --help)\n";
  // The fixtures list just C1C and L1C. L1C is in the header and is still refused, since it is a
  // phase, not a code. The RINEX 2 names are translated: P1 is looked up as C1W and is absent, C1
  // as C1C and is found.
  const struct {
    const char* code;
    int status;
    std::string message;  // the whole of standard error when the merge fails
  } cases[] = {
      {"C2W", 2, "dovra-merge: --code 'C2W" + refused},
      {"P2", 2, "dovra-merge: --code 'P2" + refused},
      {"C5Q", 2, "dovra-merge: --code 'C5Q" + refused},
      {"L1C", 2, "dovra-merge: --code 'L1C" + refused},
      {"C1Q", 2, "dovra-merge: --code 'C1Q" + refused},
      {"P1", 1,
       "dovra-merge: base.rnx: no GPS observation type C1W (--code P1) in the header (types: C1C "
       "L1C)\n"},
      {"C1W", 1, "dovra-merge: base.rnx: no GPS observation type C1W in the header (types: C1C L1C)\n"},
      {"C1", 0, ""},
      {"C1C", 0, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    const RunResult run = run_program(MERGE, {"--code", c.code, "base.rnx", "rover.rnx"});
    EXPECT_EQ(run.exit_status, c.status) << run.standard_error;
    // On success standard error holds the merge's report, which the table does not describe, so
    // the text is compared for failures alone.
    if (c.status != 0) {
      EXPECT_EQ(run.standard_error, c.message);
    }
  }
}

// Checks the wording for time windows, intervals and orbit tables, where the user has to learn
// from the message which times or spacings the files really have.
TEST(MergeRun, MessagesSayWhatHappened) {
  ScratchDir scratch;
  // Twenty epochs every 30 s: the last, k = 19, is at 12:09:30, which is the end of the range
  // quoted in the empty-window message.
  write_file("base.rnx", testing::six_satellites(0.0));
  write_file("rover.rnx", testing::six_satellites(2.0));
  // sp3_file withholds the clock of G02 at odd epochs. Without G02 each satellite of these tables
  // has a clock at each epoch.
  const std::vector<std::string> ids = {"G01", "G03", "G04", "G05", "G06"};
  // Twelve epochs every 900 s from 12:00, so the table begins exactly at the first observation.
  // The signals received then were sent a moment earlier, before the table starts.
  write_file("noon.sp3", testing::sp3_file('c', 0, 12, 900, 12, ids));
  // Thirty-six epochs from 08:00 to 16:45, well around the observations. Giving this file twice
  // repeats all 36, which is the count of duplicates expected below.
  const std::string day = testing::sp3_file('c', 0, 8, 900, 36, ids);
  write_file("day.sp3", day);
  std::string changed = day;
  // One clock of one epoch: its last digit.
  const std::size_t g03 = changed.find("PG03", changed.find("*  2021  3 19 10 15"));
  // The character before the line end is the last digit of the clock, so 103.250000 becomes
  // 103.250009. The search starts from the 10:15 epoch, which keeps every other epoch identical
  // and makes the expected number of differing epochs 1.
  changed[changed.find('\n', g03) - 1] = '9';
  write_file("changed.sp3", changed);
  // The name of a case is also its output directory. The comparison after the loop opens two of
  // them by name, so renaming those cases means changing the paths there too.
  const struct {
    const char* name;
    std::vector<std::string> arguments;
    int status;
    std::string phrase;
  } cases[] = {
      {"empty window", {"--start", "2021-03-19T13:00"}, 1,
       "dovra-merge: rover.rnx: no common epoch within --start/--end (2021-03-19 13:00:00 to the "
       "end): the 20 common epochs lie 2021-03-19 12:00:00 to 2021-03-19 12:09:30\n"},
      {"interval finer than the data", {"--interval", "0.5"}, 1,
       "dovra-merge: base.rnx: --interval 0.5 s is finer than the data's spacing of 30 s: give "
       "the spacing or a multiple of it to decimate\n"},
      {"interval off the data", {"--interval", "45"}, 1,
       "dovra-merge: base.rnx: --interval 45 s is not a multiple of the data's spacing of 30 s"},
      {"interval a multiple", {"--interval", "60"}, 0, "tarsel.out: 10 common epochs on the 60 s grid"},
      {"first epoch at the table's", {"--orbit", "noon.sp3"}, 0,
       "dovra-merge: note: the first epoch (2021-03-19 12:00:00) lies at the orbit table's first "
       "epoch; its signals' transmission time is before the table, so dovra gives it no "
       "solution\n"},
      {"same product twice", {"--orbit", "day.sp3", "--orbit", "day.sp3"}, 0,
       "36 duplicate epochs dropped\n"},
      {"two products that differ", {"--orbit", "day.sp3", "--orbit", "changed.sp3"}, 0,
       "36 duplicate epochs dropped\ndovra-merge: warning: 1 epochs given twice by the orbit "
       "files differ (the first at 2021-03-19 10:15:00); the values of the file given first are "
       "kept\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> arguments = {"-C", c.name, "base.rnx", "rover.rnx"};
    arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
    const RunResult run = run_program(MERGE, arguments);
    EXPECT_EQ(run.exit_status, c.status) << run.standard_error;
    // A search, not an equality: the report may hold other lines around the expected phrase.
    EXPECT_NE(run.standard_error.find(c.phrase), std::string::npos) << run.standard_error;
  }
  // Orbits of the file given first are the ones written (the header names both files).
  const std::string kept = read_file("two products that differ/orbit.sp3");
  // In both runs day.sp3 is the first file, so identical epochs prove that the altered clock of
  // changed.sp3 was not taken.
  const std::string first = read_file("same product twice/orbit.sp3");
  // Cutting at the first epoch line drops the headers, which differ. Comparing inside EXPECT_TRUE
  // keeps a failure from printing both tables in full.
  EXPECT_TRUE(kept.substr(kept.find("\n*  ")) == first.substr(first.find("\n*  ")));
}

// Inputs that are odd but usable must still merge with status 0 and be warned of, while sound
// inputs must give no warning. The line naming the base position and its source is checked in the
// same runs.
TEST(MergeRun, DoubtfulInputsAreWarnedOfAndTheBasePositionNamed) {
  ScratchDir scratch;
  const std::string base = small_rinex(4, 0.0);
  write_file("base.rnx", base);
  write_file("rover.rnx", small_rinex(4, 100.0));
  // The link has another name but leads to the same file, so comparing the two path texts would
  // not be enough to notice it.
  std::filesystem::create_symlink("base.rnx", "link.rnx");
  std::string twice = small_rinex(4, 100.0);
  const std::size_t g13 = twice.find("G13");
  // Copies the G13 line of the first epoch, newline included, directly after itself.
  twice.insert(twice.find('\n', g13) + 1, twice.substr(g13, twice.find('\n', g13) + 1 - g13));
  // The satellite count of that epoch has to rise from 2 to 3 with the added line. Otherwise the
  // copy would stand where the next epoch line is expected. Both texts are 7 characters long, so
  // nothing else shifts.
  twice.replace(twice.find("  0  2\n", twice.find("> ")), 7, "  0  3\n");
  write_file("twice.rnx", twice);
  std::string miscounted = small_rinex(4, 100.0);
  // Changes the announced count alone, at equal length, so the header label stays in its columns
  // and the two listed types remain.
  miscounted.replace(miscounted.find("G    2 C1C L1C"), 14, "G    3 C1C L1C");
  write_file("miscounted.rnx", miscounted);
  const std::string header_position =
      "dovra-merge: base position -3959406.8860 3385707.4284 3667527.6518 (from APPROX POSITION "
      "XYZ of base.rnx)\n";
  // Each name serves as the output directory and also decides, after the run, whether a warning is
  // expected.
  const struct {
    const char* name;
    std::vector<std::string> arguments;
    std::vector<std::string> phrases;
  } cases[] = {
      {"sound", {"base.rnx", "rover.rnx"}, {header_position}},
      {"one file twice", {"base.rnx", "base.rnx"},
       {"dovra-merge: warning: base and rover are the same file (base.rnx): the baseline is zero "
        "and says nothing about either receiver\n"}},
      {"a link to the base as rover", {"base.rnx", "link.rnx"},
       {"dovra-merge: warning: base and rover are the same file (link.rnx)"}},
      {"a satellite twice in an epoch", {"base.rnx", "twice.rnx"},
       {"dovra-merge: warning: twice.rnx: 1 satellite records repeat a satellite already listed "
        "in their epoch; the later record of each is used\n"}},
      {"a type count that disagrees", {"base.rnx", "miscounted.rnx"},
       {"dovra-merge: warning: miscounted.rnx: 1 GPS observation-type header(s) whose count "
        "disagrees with the types listed (the first announces 3 types, lists 2); the count is "
        "read\n"}},
      {"the base position given", {"-b", BASE_XYZ, "base.rnx", "rover.rnx"},
       {"dovra-merge: base position -3959400.6310 3385704.5330 3667523.1110 (from "
        "--base-position)\n"}},
      {"the base position geodetic", {"--base-geodetic", "47, 8, 500", "base.rnx", "rover.rnx"},
       {"dovra-merge: base position 4315616.6726 606520.3694 4642130.4657 (from --base-geodetic "
        "47, 8, 500)\n"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> arguments = {"-C", c.name};
    arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
    const RunResult run = run_program(MERGE, arguments);
    EXPECT_EQ(run.exit_status, 0) << run.standard_error;
    for (const std::string& phrase : c.phrases) {
      EXPECT_NE(run.standard_error.find(phrase), std::string::npos) << run.standard_error;
    }
    const bool warned = run.standard_error.find("warning") != std::string::npos;
    // A warning must appear exactly when the name of the case is not "sound" and does not contain
    // "base position". A new case has to be named accordingly, or this expectation turns the wrong
    // way.
    EXPECT_EQ(warned, std::string(c.name).find("base position") == std::string::npos &&
                          std::string(c.name) != "sound");
  }
}

// The outputs are replaced only by a merge that succeeds: whatever the stage of the failure, the
// earlier files must keep their content.
TEST(MergeRun, AFailedMergeLeavesTheOutputsItWouldHaveReplaced) {
  ScratchDir scratch;
  write_file("base.rnx", small_rinex(4, 0.0));
  std::string broken = small_rinex(4, 0.0);
  broken.replace(broken.rfind("21000003.125"), 12, "21000003.1x5");
  write_file("broken.rnx", broken);
  // Without -C the outputs go to the current directory, so these are the very files a successful
  // run would replace.
  write_file("tarsel.out", "earlier merge\n");
  write_file("orbit.sp3", "earlier orbits\n");
  // Three stages of failure: a bad value deep in the rover file, a file that cannot be opened, and
  // an orbit file of the wrong format.
  const struct {
    std::vector<std::string> arguments;
    const char* message;
  } cases[] = {
      {{"base.rnx", "broken.rnx"}, "dovra-merge: broken.rnx:18: unreadable observation value"},
      {{"base.rnx", "missing.rnx"}, "dovra-merge: missing.rnx: cannot open"},
      {{"--orbit", "base.rnx", "base.rnx", "base.rnx"}, "dovra-merge: base.rnx:1: not an SP3 file"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    const RunResult run = run_program(MERGE, c.arguments);
    EXPECT_EQ(run.exit_status, 1);
    EXPECT_EQ(run.standard_error.rfind(c.message, 0), 0u) << run.standard_error;
    EXPECT_EQ(line_count(run.standard_error), 1);
    EXPECT_EQ(read_file("tarsel.out"), "earlier merge\n");
    EXPECT_EQ(read_file("orbit.sp3"), "earlier orbits\n");
  }
  int entries = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(".")) ++entries;
  EXPECT_EQ(entries, 4);  // the four files above: no temporary file left behind
}

// dovra.out's result lines by epoch time: latitude, longitude, height, double differences.
struct ResultLine {
  // The order matters: results() reads the columns of dovra.out in this sequence, after the time.
  double latitude, longitude, height;
  int differences;
};
std::map<double, ResultLine> results(const std::string& text) {
  std::map<double, ResultLine> lines;
  std::istringstream in(text);
  double t;
  ResultLine line;
  // Reading ends at the first item that is not a number or at the end of the text. Text that
  // starts otherwise gives an empty map, so callers check the size before comparing. A repeated
  // time keeps its last line.
  while (in >> t >> line.latitude >> line.longitude >> line.height >> line.differences) {
    lines[t] = line;
  }
  return lines;
}

// Runs dovra in `directory` and returns its result lines.
std::map<double, ResultLine> solve(const std::string& directory) {
  // dovra is started without arguments and works on the files of its current directory. That
  // directory belongs to the whole process, so it is put back straight after the run, before the
  // relative names of the calling test are used again.
  const std::filesystem::path here = std::filesystem::current_path();
  std::filesystem::current_path(directory);
  const RunResult run = run_program(DOVRA);
  std::filesystem::current_path(here);
  // ASSERT_ macros cannot be used in a function that returns a value, so a failed run is recorded
  // here and the function goes on to read the file.
  EXPECT_EQ(run.exit_status, 0) << run.standard_output << run.standard_error;
  return results(read_file(directory + "/dovra.out"));
}

struct Dataset {
  const char* folder;
  std::vector<std::string> plain;       // merge arguments from the plain files
  std::vector<std::string> compressed;  // the same from compressed/
  // A degree of latitude is about 111 km, so 1e-9 degrees is about 0.1 mm on the ground, in step
  // with a height tolerance of 1e-4 m.
  double degrees;                       // tolerance of latitude and longitude
  double metres;                        // tolerance of the height
};

// Two comparisons per dataset: the merge must write the same bytes from plain and from compressed
// files, and dovra must get the same solution from the merged files as from the converter's files
// stored with the data.
TEST(MergeRun, RealDatasetsGiveTheIndependentConvertersResultsFromPlainAndCompressedFiles) {
  if (!std::filesystem::exists(DATA + "/real")) {
    GTEST_SKIP() << "the real datasets (../shared/data/real) are not present";
  }
  const std::string code78 = "COD0IGSRAP_20210780000_01D_15M_ORB.SP3";
  const std::string code265 = "COD0IGSRAP_20212650000_01D_15M_ORB.SP3";
  const Dataset datasets[] = {
      {"cssr_3034_sept_2021078",
       {"--orbit", code78, "3034078M1.21O", "SEPT078M1.21O"},
       {"--orbit", "compressed/" + code78 + ".gz", "compressed/3034078M1.21D.gz",
        "compressed/SEPT078M1.21D.Z"},
       1e-9, 1e-4},
      {"cssr_3034_sept_2021265",
       {"--orbit", code265, "3034265G.21O", "SEPT265G.21O"},
       {"--orbit", "compressed/" + code265 + ".Z", "compressed/3034265G.21D",
        "compressed/SEPT265G.21D.gz"},
       1e-9, 1e-4},
      {"gsi_0759_3040_2005092",
       {"--nav", "07590920.05n", "--nav", "30400920.05n", "07590920.05o", "30400920.05o"},
       {"--nav", "compressed/07590920.05n.gz", "--nav", "30400920.05n",
        "compressed/07590920.05d.Z", "compressed/30400920.05d.gz"},
       1e-8, 1e-3},  // 1 mm: about 1e-8 degrees
  };
  for (const Dataset& dataset : datasets) {
    SCOPED_TRACE(dataset.folder);
    ScratchDir scratch;
    const std::string folder = DATA + "/real/" + dataset.folder + "/";
    // The converter's files are copied because dovra writes dovra.out beside its inputs, and the
    // shared data folder should stay as it is.
    std::filesystem::create_directory("reference");
    std::filesystem::copy_file(folder + "tarsel.out", "reference/tarsel.out");
    std::filesystem::copy_file(folder + "orbit.sp3", "reference/orbit.sp3");
    const auto expected = solve(scratch.path() + "/reference");
    // Guards against an empty comparison: two runs without results would otherwise agree.
    ASSERT_GT(expected.size(), 50u);
    for (const char* kind : {"plain", "compressed"}) {
      std::vector<std::string> arguments = {"-C", kind};
      for (const std::string& a : std::string(kind) == "plain" ? dataset.plain : dataset.compressed) {
        // Options pass unchanged, and everything else in the lists is a file name that needs the
        // dataset's folder in front. -C and its directory are already in place, so they escape
        // this.
        arguments.push_back(a.rfind("--", 0) == 0 ? a : folder + a);
      }
      const RunResult merged = run_program(MERGE, arguments);
      ASSERT_EQ(merged.exit_status, 0) << merged.standard_error;
    }
    // Since both merges must agree byte for byte, solving the plain one covers the compressed one
    // as well.
    EXPECT_EQ(read_file("plain/tarsel.out"), read_file("compressed/tarsel.out"));
    EXPECT_EQ(read_file("plain/orbit.sp3"), read_file("compressed/orbit.sp3"));
    const auto got = solve(scratch.path() + "/plain");
    // Equal sizes, together with each expected time being found below, mean that the two sets of
    // epochs are the same.
    ASSERT_EQ(got.size(), expected.size());
    for (const auto& [t, line] : expected) {
      SCOPED_TRACE(t);
      // Looks the time up exactly, as both maps hold times parsed from dovra's own printed text.
      // The assertion also comes before at(), which would throw on a missing time.
      ASSERT_EQ(got.count(t), 1u);
      const ResultLine& mine = got.at(t);
      EXPECT_NEAR(mine.latitude, line.latitude, dataset.degrees);
      EXPECT_NEAR(mine.longitude, line.longitude, dataset.degrees);
      EXPECT_NEAR(mine.height, line.height, dataset.metres);
      EXPECT_EQ(mine.differences, line.differences);
    }
  }
}

// The simulator's RINEX files of a scenario, merged, give the results of its own tarsel.out:
// with its orbit.sp3, and with its navigation file tabulated.
TEST(MergeRun, SimulatorRinexFilesGiveTheResultsOfItsOwnObservationFile) {
  // The same scenario is written and merged as RINEX 2 and as RINEX 3, so both readers have to
  // lead to the same solution.
  for (const std::string version : {"2", "3"}) {
    SCOPED_TRACE("RINEX " + version);
    ScratchDir scratch;
    const RunResult simulated =
        run_program(DOVRA_SIM, {"--rinex", version, "--rinex-nav", "scenario"});
    ASSERT_EQ(simulated.exit_status, 0) << simulated.standard_error;
    // The simulator records the names of its RINEX files in truth.txt. Lines of the form "key =
    // value" are kept with the first word of the value, and others are passed over.
    std::map<std::string, std::string> truth;
    {
      std::istringstream in(read_file("scenario/truth.txt"));
      std::string key, equals, value;
      for (std::string line; std::getline(in, line);) {
        std::istringstream words(line);
        if (words >> key >> equals >> value && equals == "=") truth[key] = value;
      }
    }
    const std::string s1 = "scenario/" + truth["rinex_station1"];
    const std::string s2 = "scenario/" + truth["rinex_station2"];
    // The reference is the solution from the simulator's own files, computed in its output
    // directory before anything is merged.
    const auto expected = solve(scratch.path() + "/scenario");
    ASSERT_GT(expected.size(), 100u);
    // The second argument is the output directory, which the loop reuses as trace label and as the
    // place to solve, so -C has to stay first. Orbits interpolated from a tabulated navigation
    // file get a tolerance ten times wider.
    const struct {
      std::vector<std::string> arguments;
      double metres;
    } runs[] = {{{"-C", "orbit", "--orbit", "scenario/orbit.sp3", s1, s2}, 1e-4},
                {{"-C", "nav", "--nav", "scenario/" + truth["rinex_navigation"], s1, s2}, 1e-3}};
    for (const auto& merge : runs) {
      SCOPED_TRACE(merge.arguments[1]);
      const RunResult merged = run_program(MERGE, merge.arguments);
      ASSERT_EQ(merged.exit_status, 0) << merged.standard_error;
      const auto got = solve(scratch.path() + "/" + merge.arguments[1]);
      ASSERT_EQ(got.size(), expected.size());
      for (const auto& [t, line] : expected) {
        SCOPED_TRACE(t);
        ASSERT_EQ(got.count(t), 1u);
        // Turns metres into degrees at roughly 1e5 m per degree: 1e-4 m becomes 1e-9 degrees and
        // 1e-3 m becomes 1e-8.
        EXPECT_NEAR(got.at(t).latitude, line.latitude, merge.metres * 1e-5);
        EXPECT_NEAR(got.at(t).longitude, line.longitude, merge.metres * 1e-5);
        EXPECT_NEAR(got.at(t).height, line.height, merge.metres);
        EXPECT_EQ(got.at(t).differences, line.differences);
      }
    }
  }
}

// Every file of ../shared/data/formats merges (with itself, as base and rover; as the orbits or
// the navigation file of another sample) or is refused with one line; none leaves an output
// behind when refused.
TEST(MergeRun, EveryFileOfTheFormatsFolderMergesOrIsRefusedWithOneLine) {
  const std::string folder = DATA + "/formats";
  if (!std::filesystem::exists(folder)) {
    GTEST_SKIP() << "the format samples (../shared/data/formats) are not present";
  }
  // A known good sample that serves as base and rover whenever the file under test is tried as
  // orbits or navigation data.
  const std::string observations = folder + "/P43300USA_R_20190012056_17M_15S_MO.rnx";
  int merged = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    const std::string path = entry.path().string();
    const std::string name = entry.path().filename().string();
    if (name == "README.md") continue;
    // Each file is tried in all three roles whatever its format, so most attempts hand the program
    // a file of the wrong kind.
    for (const std::string role : {"observations", "--orbit", "--nav"}) {
      SCOPED_TRACE(name + " as " + role);
      // A new directory for each attempt: an output left by an earlier success would make the
      // checks for absent files fail.
      ScratchDir scratch;
      // Both positions are given when the file is tried as observations, so the run does not
      // depend on a position in its header.
      const std::vector<std::string> arguments =
          role == "observations"
              ? std::vector<std::string>{path, path, "--interval", "30", "-b", BASE_XYZ, "-r", BASE_XYZ}
              : std::vector<std::string>{role, path, observations, observations};
      const RunResult run = run_program(MERGE, arguments);
      if (run.exit_status == 0) {
        ++merged;
        EXPECT_TRUE(file_exists("tarsel.out"));
        continue;
      }
      // The arguments are well formed, so a refusal has to be status 1, a failure on the input. A
      // crash or a usage error would show as another value.
      EXPECT_EQ(run.exit_status, 1) << run.standard_error;
      EXPECT_EQ(line_count(run.standard_error), 1) << run.standard_error;
      EXPECT_FALSE(file_exists("tarsel.out"));
      EXPECT_FALSE(file_exists("orbit.sp3"));
    }
  }
  // Refusing everything would satisfy the checks in the loop, so a minimum number of merges has to
  // succeed.
  EXPECT_GE(merged, 8);
}

}  // namespace
}  // namespace dovra::merge
