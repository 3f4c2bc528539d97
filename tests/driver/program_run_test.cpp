// End-to-end runs of the dovra program in a scratch directory: its files, console, standard
// error and exit status when input files are missing, and its command-line arguments.
#include <gtest/gtest.h>

#include <string>

#include "driver/run_sequence.hpp"
#include "ending/run_end.hpp"
#include "support/scratch_dir.hpp"

namespace dovra {
namespace {

using testing::file_exists;
using testing::read_file;
using testing::run_program;
using testing::ScratchDir;
using testing::write_file;

// Written before the input files are opened, so it is in the listing even when the first of them
// is missing.
const std::string TITLE = " dovra -- dd short range -- 10mar02\r\n";

TEST(ProgramRun, MissingObservationFileLeavesOnlyTheTitle) {
  ScratchDir scratch;
  // An old listing shows that the run replaces the file rather than appending to it.
  write_file("dovra.lst", "an earlier listing\r\n");
  auto run = run_program(DOVRA_EXECUTABLE);
  EXPECT_EQ(run.exit_status, 1);
  EXPECT_EQ(run.standard_output, "");
  EXPECT_EQ(run.standard_error,
            "\r\nrun-time error 1101: OPEN(tarsel.out)\r\n- file not found\r\n");
  EXPECT_EQ(read_file("dovra.lst"), TITLE);
  EXPECT_FALSE(file_exists("dovra.out"));  // opened only after both input files
}

// The observation file needs no more than a date here: opening orbit.sp3 fails before the rest of
// the header is missed, and the listing has no date line yet.
TEST(ProgramRun, MissingOrbitFileEndsTheRunBeforeTheResultFileIsOpened) {
  ScratchDir scratch;
  write_file("tarsel.out", "2002 3 10\n");
  // Opening dovra.out for a run would discard these results, so finding them unchanged proves the
  // order of the opens.
  write_file("dovra.out", "yesterday's results\r\n");
  auto run = run_program(DOVRA_EXECUTABLE);
  EXPECT_EQ(run.exit_status, 1);
  EXPECT_EQ(run.standard_error, "\r\nrun-time error 1101: OPEN(orbit.sp3)\r\n- file not found\r\n");
  EXPECT_EQ(read_file("dovra.lst"), TITLE);
  EXPECT_EQ(read_file("dovra.out"), "yesterday's results\r\n");
}

// The two options are accepted as the sole argument. With a second one the run is refused with
// status 2, and the message names the first argument, even though it is a known option.
TEST(ProgramRun, ArgumentsNeverStartARun) {
  const struct {
    std::vector<std::string> arguments;
    int status;
    const char* output_start;
    const char* error_start;
  } cases[] = {
      {{"--help"}, 0, "Usage: dovra", ""},
      {{"--version"}, 0, "dovra ", ""},
      {{"-h"}, 2, "", "dovra: unexpected argument '-h'"},
      {{"--help", "extra"}, 2, "", "dovra: unexpected argument '--help'"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arguments[0]);
    ScratchDir scratch;
    write_file("tarsel.out", "2002 3 10\n");
    // A run replaces the listing even when it fails at its input files, so the old text surviving
    // shows that none was started.
    write_file("dovra.lst", "old listing\r\n");
    write_file("dovra.out", "old results\r\n");
    auto run = run_program(DOVRA_EXECUTABLE, c.arguments);
    EXPECT_EQ(run.exit_status, c.status);
    // rfind with position 0 can match at the start alone, which makes it a prefix test; the text
    // after "dovra " is left open.
    EXPECT_EQ(run.standard_output.rfind(c.output_start, 0), 0u) << run.standard_output;
    EXPECT_EQ(run.standard_error.rfind(c.error_start, 0), 0u) << run.standard_error;
    if (c.status == 2) {
      EXPECT_EQ(run.standard_error.back(), '\n');
    }
    EXPECT_EQ(read_file("dovra.lst"), "old listing\r\n");
    EXPECT_EQ(read_file("dovra.out"), "old results\r\n");
  }
}

}  // namespace
}  // namespace dovra
