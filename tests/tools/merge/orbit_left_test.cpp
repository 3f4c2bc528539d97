// What a merge finds in the folder it writes: an orbit.sp3 kept without orbits only when it
// covers the observations (or --keep-orbit says so); the pair committed under the folder's
// lock, so that merges into one folder at once always leave one merge's pair; and outputs that
// are inputs under another name refused.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "merge_fixtures.hpp"
#include "support/scratch_dir.hpp"
#include "tools/common/atomic_output_file.hpp"

namespace dovra::merge {
namespace {

using dovra::testing::read_file;
using dovra::testing::run_program;
using dovra::testing::ScratchDir;
using dovra::testing::write_file;
using testing::six_satellites;
using testing::sp3_file;

// All six observed satellites, so that the time covered is what decides in these tests.
const std::vector<std::string> SATELLITES = {"G01", "G02", "G03", "G04", "G05", "G06"};

void write_two_days() {
  // Day 19 has offset 0 and day 20 offset 1. Each day's orbits run from 08:00 to 16:45 and so
  // cover that day's observations at noon, but none of the other day's.
  for (const int day : {19, 20}) {
    const std::string d = std::to_string(day);
    write_file("base" + d + ".rnx", six_satellites(0.0, 0, day));
    write_file("rover" + d + ".rnx", six_satellites(2.0, 0, day));
    write_file("orbit" + d + ".sp3", sp3_file('c', day - 19, 8, 900, 36, SATELLITES));
  }
}

TEST(OrbitLeftInFolder, IsKeptOnlyWhenItCoversTheObservations) {
  ScratchDir scratch;
  write_two_days();
  const struct {
    const char* name;
    const char* orbit_in_folder;  // written into the folder before the merge; "" for none
    std::vector<std::string> arguments;
    int status;
    std::string phrase;
  } cases[] = {
      {"same day", "orbit19.sp3", {"base19.rnx", "rover19.rnx"}, 0,
       "dovra-merge: orbit.sp3: none given; the one in out covers 2021-03-19 08:00:00 to "
       "2021-03-19 16:45:00, the observations 2021-03-19 12:00:00 to 2021-03-19 12:09:30: kept\n"},
      {"another day", "orbit19.sp3", {"base20.rnx", "rover20.rnx"}, 1,
       "dovra-merge: out/orbit.sp3: covers 2021-03-19 08:00:00 to 2021-03-19 16:45:00, not the "
       "observations (2021-03-20 12:00:00 to 2021-03-20 12:09:30): give --orbit or --nav, remove "
       "it, or give --keep-orbit to keep it\n"},
      {"another day kept", "orbit19.sp3", {"--keep-orbit", "base20.rnx", "rover20.rnx"}, 0,
       "dovra-merge: warning: orbit.sp3: none given; the one in out covers 2021-03-19 08:00:00 "
       "to 2021-03-19 16:45:00, not the observations (2021-03-20 12:00:00 to 2021-03-20 "
       "12:09:30): kept as --keep-orbit asks\n"},
      {"not orbits", "base19.rnx", {"base20.rnx", "rover20.rnx"}, 1,
       "dovra-merge: out/orbit.sp3: cannot be read as orbits (out/orbit.sp3:1: not an SP3 file"},
      {"none", "", {"base20.rnx", "rover20.rnx"}, 0,
       "dovra-merge: orbit.sp3: none given and none in out; put the observations' orbits there "
       "before running dovra\n"},
      {"--keep-orbit with orbits", "", {"--keep-orbit", "--orbit", "orbit20.sp3", "base20.rnx",
       "rover20.rnx"}, 2, "--keep-orbit is for a merge without --orbit or --nav"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Starting from an empty folder keeps the orbit.sp3 of one case from being found by the next.
    std::filesystem::remove_all("out");
    std::filesystem::create_directory("out");
    // Text no merge would write, so any write to tarsel.out can be seen.
    const std::string earlier_tarsel = "an earlier tarsel.out\n";
    write_file("out/tarsel.out", earlier_tarsel);
    std::string orbit_before;
    // With no file to put there, orbit_before stays empty and the comparison after the run is left
    // out.
    if (*c.orbit_in_folder != '\0') {
      orbit_before = read_file(c.orbit_in_folder);
      write_file("out/orbit.sp3", orbit_before);
    }
    std::vector<std::string> arguments = {"-C", "out"};
    arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
    const auto run = run_program(DOVRA_MERGE_EXECUTABLE, arguments);
    EXPECT_EQ(run.exit_status, c.status);
    EXPECT_NE(run.standard_error.find(c.phrase), std::string::npos) << run.standard_error;
    // The merge must leave the orbits found in the folder byte for byte as they were, whether it
    // keeps them or refuses to run.
    if (!orbit_before.empty()) {
      EXPECT_EQ(read_file("out/orbit.sp3"), orbit_before);
    }
    // A refused merge must not have replaced the earlier tarsel.out either, or the folder would
    // hold a pair that does not belong together.
    if (c.status != 0) {
      EXPECT_EQ(read_file("out/tarsel.out"), earlier_tarsel);
    }
  }
}

// The day of tarsel.out's date record ("2021 3 19") and of orbit.sp3's first epoch line.
int tarsel_day(const std::string& text) { return std::stoi(text.substr(7, 2)); }
int orbit_day(const std::string& text) {
  // The newline in the search ties the match to a line start. Counted from it, in "\n*  2021  3
  // 19" the year is at 4, the month at 9 and the day at 12.
  return std::stoi(text.substr(text.find("\n*  ") + 12, 2));
}

TEST(OrbitLeftInFolder, MergesIntoOneFolderAtOnceLeaveOneMergesPair) {
  ScratchDir scratch;
  write_two_days();
  const char* chosen = std::getenv("DOVRA_MERGE_UNDER_TEST");  // another build's, to compare
  const std::string merge = chosen != nullptr ? chosen : DOVRA_MERGE_EXECUTABLE;
  const std::string with_orbits = merge + " -C out --orbit orbit19.sp3 base19.rnx rover19.rnx";
  // This merge reads the orbit.sp3 it finds in out. If day 19's merge has finished first, it finds
  // orbits of the wrong day and is refused; if not, it keeps day 20's and day 19's merge then
  // replaces both files.
  const std::string without = merge + " -C out base20.rnx rover20.rnx";
  // Each round starts from day 20's pair; a merge of day 19 with its orbits and one of day 20
  // without orbits run at once. Whichever order they take, the pair left must be of one day.
  const std::string round =
      "(" + with_orbits + " 2>/dev/null & " + without + " 2>/dev/null; wait) 2>/dev/null";
  int mismatched = 0;
  // The harmful order is rare: day 20's merge accepts the orbits, day 19's writes its pair, then
  // day 20's writes tarsel.out beside day 19's orbits. Many rounds make it likely to show if the
  // check and the writing are not under one lock.
  for (int k = 0; k < 60; ++k) {
    // Puts back day 20's orbits, without which the merge without orbits would be refused in each
    // later round.
    ASSERT_EQ(std::system((merge + " -C out --orbit orbit20.sp3 base20.rnx rover20.rnx "
                                   "2>/dev/null").c_str()),
              0);
    // The status is that of wait, which is 0 without operands, so a merge refused in the round
    // does not fail the test here.
    ASSERT_EQ(std::system(round.c_str()), 0);
    const std::string tarsel = read_file("out/tarsel.out");
    const std::string orbit = read_file("out/orbit.sp3");
    // Makes sure there is a date record before the day is cut out of it at a fixed column.
    ASSERT_EQ(tarsel.substr(0, 5), "2021 ");
    // Counted, not asserted, so that all rounds run and a failure tells how often the pair was
    // mixed.
    if (tarsel_day(tarsel) != orbit_day(orbit)) ++mismatched;
  }
  EXPECT_EQ(mismatched, 0);
}

TEST(OutputsOverInputs, AreRefusedBeforeAnythingIsWritten) {
  ScratchDir scratch;
  write_two_days();
  std::filesystem::create_directories("data");
  // Copies with the outputs' own names: here input and output have the same path.
  std::filesystem::copy_file("base19.rnx", "data/tarsel.out");
  std::filesystem::copy_file("orbit19.sp3", "data/orbit.sp3");
  std::filesystem::create_directories("linked");
  // A hard link has another name but the same file behind it, so comparing paths would not find
  // it.
  std::filesystem::create_hard_link("base19.rnx", "linked/tarsel.out");
  // The target of a symbolic link is resolved from the link's own folder, hence the "../".
  std::filesystem::create_symlink("../orbit19.sp3", "linked/orbit.sp3");
  // The last case gives rover19.rnx as both stations: base19.rnx would clash with
  // linked/tarsel.out, and the link to the orbits could not be tested by itself.
  const struct {
    const char* name;
    std::vector<std::string> arguments;
    std::string message;
  } cases[] = {
      {"base named tarsel.out", {"-C", "data", "data/tarsel.out", "rover19.rnx"},
       "dovra-merge: data/tarsel.out: is the same file as the input data/tarsel.out: writing it "
       "would destroy that input; write into another folder (-C) or rename the input\n"},
      {"orbits named orbit.sp3",
       {"-C", "data", "--orbit", "data/orbit.sp3", "base19.rnx", "rover19.rnx"},
       "dovra-merge: data/orbit.sp3: is the same file as the input data/orbit.sp3: writing it "
       "would destroy that input; write into another folder (-C) or rename the input\n"},
      {"a hard link of the base", {"-C", "linked", "base19.rnx", "rover19.rnx"},
       "dovra-merge: linked/tarsel.out: is the same file as the input base19.rnx: writing it "
       "would destroy that input; write into another folder (-C) or rename the input\n"},
      {"a link to the orbits",
       {"-C", "./linked/", "--orbit", "orbit19.sp3", "rover19.rnx", "rover19.rnx"},
       "dovra-merge: ./linked/orbit.sp3: is the same file as the input orbit19.sp3"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Read before the run, to compare the inputs and their links with afterwards.
    const std::string base = read_file("base19.rnx");
    const std::string orbits = read_file("orbit19.sp3");
    const auto run = run_program(DOVRA_MERGE_EXECUTABLE, c.arguments);
    EXPECT_EQ(run.exit_status, 1);
    // Only the start is compared, since the last case gives just the beginning of its message.
    EXPECT_EQ(run.standard_error.substr(0, c.message.size()), c.message);
    EXPECT_EQ(read_file("data/tarsel.out"), base);
    EXPECT_EQ(read_file("data/orbit.sp3"), orbits);
    // Reading through the hard link also shows that base19.rnx itself is unchanged.
    EXPECT_EQ(read_file("linked/tarsel.out"), base);
    int entries = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("data")) ++entries;
    EXPECT_EQ(entries, 2);  // no temporary file, no lock file left
  }
}

TEST(OutputFolder, AKilledMergesTemporaryFilesAreRemovedAndAFileSizeLimitReported) {
  ScratchDir scratch;
  write_two_days();
  std::filesystem::create_directory("out");
  // Two leftovers of the same form, one for each output. Only the first is made old below, so age
  // alone must decide which one goes.
  write_file("out/.tarsel.out.k1ll3d00.tmp", "partial\n");
  write_file("out/.orbit.sp3.l1v3ly00.tmp", "partial\n");
  // A minute past the limit, so that the file is old enough beyond doubt.
  const long old = tools::STALE_TEMPORARY_AGE + 60;
  // Access time and modification time, in the order utimensat takes them.
  const timespec times[2] = {{std::time(nullptr) - old, 0}, {std::time(nullptr) - old, 0}};
  ASSERT_EQ(utimensat(AT_FDCWD, "out/.tarsel.out.k1ll3d00.tmp", times, 0), 0);
  const std::vector<std::string> merge = {"-C", "out", "--orbit", "orbit19.sp3", "base19.rnx",
                                          "rover19.rnx"};
  auto run = run_program(DOVRA_MERGE_EXECUTABLE, merge);
  EXPECT_EQ(run.exit_status, 0) << run.standard_error;
  // The count must be 1: the young file could belong to a merge still running, and removing it
  // would break that merge.
  EXPECT_NE(run.standard_error.find(
                "dovra-merge: removed 1 temporary file(s) that a killed merge left in out\n"),
            std::string::npos);
  EXPECT_FALSE(std::filesystem::exists("out/.tarsel.out.k1ll3d00.tmp"));
  EXPECT_TRUE(std::filesystem::exists("out/.orbit.sp3.l1v3ly00.tmp"));  // too young to tell

  // The limit is set in a shell of its own, so it does not touch the test program. With exec the
  // merge takes the shell's place, and the exit status is the merge's own.
  std::string command = "ulimit -f 8 && exec " + std::string(DOVRA_MERGE_EXECUTABLE);
  // Joined without quotes, which works because no argument holds a blank or a character special to
  // the shell.
  for (const std::string& argument : merge) command += " " + argument;
  // Also removes the young temporary file, which would make the last check fail.
  std::filesystem::remove_all("out");
  run = run_program("/bin/sh", {"-c", command});
  // By default the system kills a process that exceeds the limit with SIGXFSZ. Status 1 and a
  // message mean that the merge got the write error and handled it.
  EXPECT_EQ(run.exit_status, 1);
  EXPECT_NE(run.standard_error.find(": cannot be written: File too large\n"), std::string::npos)
      << run.standard_error;
  // After the failed write neither output, temporary file nor lock file may stay behind.
  EXPECT_TRUE(std::filesystem::is_empty("out"));
}

}  // namespace
}  // namespace dovra::merge
