// Orbits that cover few or none of the observed satellites: satellites without orbits left out
// and counted, epochs left unsolvable counted, and a merge that can solve nothing refused.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "merge_fixtures.hpp"
#include "support/scratch_dir.hpp"

namespace dovra::merge {
namespace {

using dovra::testing::run_program;
using dovra::testing::ScratchDir;
using dovra::testing::write_file;
using testing::six_satellites;
using testing::sp3_file;

TEST(OrbitCoverage, SatellitesWithoutOrbitsAreLeftOutCountedAndAMergeWithoutSolutionRefused) {
  ScratchDir scratch;
  write_file("base.rnx", six_satellites(0.0));
  write_file("rover.rnx", six_satellites(2.0));
  // With the four-satellite orbits below, this rover leaves 5 of the 20 common epochs with only
  // three usable satellites.
  write_file("rover-short.rnx", six_satellites(2.0, 5));
  // G02 has no clock at every other epoch, so no interpolation window holds it.
  const struct {
    // Also the name of the folder the case is merged into.
    const char* name;
    // The numbers after 'c' are day offset, start hour, step in seconds and number of epochs. From
    // 08:00, 36 epochs of 900 s end at 16:45; 17 end at 12:00, the first observation; from 00:00,
    // 12 end at 02:45.
    std::string orbits;
    std::string rover;
    // 0 when at least one epoch can be solved, even with warnings; 1 when none can.
    int status;
    // Observations run from 12:00:00 to 12:09:30 at 30 s, so 20 epochs. Each satellite without
    // orbits costs 20 records: 20 for one, 40 for two, 60 for three.
    std::vector<std::string> phrases;  // in standard error
  } cases[] = {
      {"all satellites", sp3_file('c', 0, 8, 900, 36, {"G01", "G03", "G04", "G05", "G06"}),
       "rover.rnx", 0, {"dropped satellite records: 20 without orbits at their epoch\n",
                        "warning: the orbits do not give 20 satellite records (G02); they are "
                        "left out of tarsel.out\n"}},
      {"four of six", sp3_file('c', 0, 8, 900, 36, {"G01", "G03", "G04", "G05"}), "rover.rnx", 0,
       {"warning: the orbits do not give 40 satellite records (G02 G06)"}},
      {"four, then three", sp3_file('c', 0, 8, 900, 36, {"G01", "G03", "G04", "G05"}),
       "rover-short.rnx", 0,
       {"warning: 5 of 20 common epochs have fewer than 4 satellites with orbits; dovra cannot "
        "solve them\n"}},
      {"a table ending at the first epoch",
       sp3_file('c', 0, 8, 900, 17, {"G01", "G03", "G04", "G05", "G06"}), "rover.rnx", 0,
       {"dropped epochs: 19 common epochs without a satellite the orbits give\n",
        "tarsel.out: 1 common epochs on the 30 s grid"}},
      {"three of six", sp3_file('c', 0, 8, 900, 36, {"G01", "G03", "G04"}), "rover.rnx", 1,
       {"dovra-merge: orbit.sp3: no common epoch has the 4 satellites with orbits that dovra "
        "needs (60 satellite records without orbits): no epoch can be solved\n"}},
      {"none observed", sp3_file('c', 0, 8, 900, 36, {"G07", "G08", "G09", "G10"}), "rover.rnx",
       1,
       {"dovra-merge: orbit.sp3: the orbits give none of the satellites observed at both "
        "stations at any common epoch (2021-03-19 12:00:00 to 2021-03-19 12:09:30): no epoch "
        "can be solved\n"}},
      {"another time", sp3_file('c', 0, 0, 900, 12, {"G01", "G03", "G04", "G05", "G06"}),
       "rover.rnx", 1,
       {"dovra-merge: orbit.sp3: the orbits cover 2021-03-19 00:00:00 to 2021-03-19 02:45:00, "
        "the observations 2021-03-19 12:00:00 to 2021-03-19 12:09:30: no epoch can be "
        "solved\n"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Overwritten for each case under one name, since the messages name orbit.sp3. The observation
    // files are shared and stay as they are.
    write_file("orbit.sp3", c.orbits);
    // A folder for each case keeps an earlier case's outputs from affecting this one. The test
    // does not create it, so the merge has to.
    const auto run =
        run_program(DOVRA_MERGE_EXECUTABLE, {"-C", c.name, "--orbit", "orbit.sp3", "base.rnx", c.rover});
    EXPECT_EQ(run.exit_status, c.status);
    for (const std::string& phrase : c.phrases) {
      // Phrases are searched for one by one, so other messages and their order do not matter.
      EXPECT_NE(run.standard_error.find(phrase), std::string::npos) << run.standard_error;
    }
  }
}

TEST(OrbitCoverage, ANavigationFileOfAnotherSystemHoldsNoGpsEphemeris) {
  ScratchDir scratch;
  write_file("base.rnx", six_satellites(0.0));
  write_file("rover.rnx", six_satellites(2.0));
  // The header is of a mixed navigation file, so the type of file alone gives no reason to refuse
  // it.
  std::string nav = testing::header_line("     3.04           N: GNSS NAV DATA    M: MIXED",
                                         "RINEX VERSION / TYPE");
  nav += testing::header_line("", "END OF HEADER");
  nav += "R05 2021 03 19 12 15 00 1.000000000000e-04 0.000000000000e+00 4.320000000000e+05\n";
  // A GLONASS record is its epoch line and three more in this version. The record is complete, so
  // the refusal is about the missing GPS ephemerides and not about a broken file.
  for (int l = 0; l < 3; ++l) {
    nav += "     1.000000000000e+04 0.000000000000e+00 0.000000000000e+00 0.000000000000e+00\n";
  }
  write_file("glonass.nav", nav);
  const auto run = run_program(DOVRA_MERGE_EXECUTABLE, {"--nav", "glonass.nav", "base.rnx", "rover.rnx"});
  EXPECT_EQ(run.exit_status, 1);
  // Compared whole: this must be the only line printed.
  EXPECT_EQ(run.standard_error, "dovra-merge: glonass.nav: holds no GPS ephemeris\n");
}

}  // namespace
}  // namespace dovra::merge
