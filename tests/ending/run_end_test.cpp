// The four endings of a run through the real exit path, with their texts and exit statuses.
#include "records/real_to_integer.hpp"
#include "ending/run_end.hpp"

#include <gtest/gtest.h>

#include <unistd.h>

#include <string>

#include "support/scratch_dir.hpp"

namespace dovra {
namespace {

using testing::read_file;
using testing::run_program;
using testing::ScratchDir;

std::string records(int count) {
  std::string bytes;
  for (int k = 1; k <= count; ++k) {
    std::string number = std::to_string(k);
    bytes += " record" + std::string(11 - number.size(), ' ') + number + "\r\n";
  }
  return bytes;
}

TEST(RunEnd, EachEndingWritesItsTextsAndKeepsTheRecords) {
  const std::string math = "\r\nrun-time error 1201: MATH\r\n- floating-point error: ";
  const struct {
    const char* ending;
    int status;
    const char* standard_output;
    std::string standard_error;
  } cases[] = {
      {"normal", 0, "", ""},
      {"stop", 84343 % 256, "Return code 84343\r\n", ""},
      {"stop-after-console", 47395 % 256,
       "ephem prn error, prn=          -1\r\nReturn code 47395\r\n", ""},
      {"record-error", 1, "", "\r\nrun-time error 1102: READ(tarsel.out)\r\n- end of file\r\n"},
      {"divide", 1, "", math + "divide by zero\r\n"},
      {"zero-by-zero", 1, "", math + "invalid\r\n"},
      {"overflow", 1, "", math + "overflow\r\n"},
      {"square-root", 1, "", math + "invalid\r\n"},
      {"conversion", 1, "", math + "invalid\r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ending);
    ScratchDir scratch;
    auto run = run_program(DOVRA_RUN_END_PROBE, {c.ending, "3"});
    EXPECT_EQ(run.exit_status, c.status);
    EXPECT_EQ(run.standard_output, c.standard_output);
    EXPECT_EQ(run.standard_error, c.standard_error);
    EXPECT_EQ(read_file("probe.out"), records(3));
  }
}

TEST(RunEnd, KeepsEveryRecordOfALongFileWhenATrapEndsTheRun) {
  ScratchDir scratch;
  auto run = run_program(DOVRA_RUN_END_PROBE, {"divide", "20000"});
  EXPECT_EQ(run.exit_status, 1);
  EXPECT_EQ(read_file("probe.out"), records(20000));
}

TEST(RunEnd, AnExistingOutputKeepsItsContentsUntilTheFirstRecord) {
  ScratchDir scratch;
  testing::write_file("probe.out", "yesterday's results\r\n");
  auto untouched = run_program(DOVRA_RUN_END_PROBE, {"normal", "0"});
  EXPECT_EQ(untouched.exit_status, 0);
  EXPECT_EQ(read_file("probe.out"), "yesterday's results\r\n");
  auto written = run_program(DOVRA_RUN_END_PROBE, {"normal", "1"});
  EXPECT_EQ(written.exit_status, 0);
  EXPECT_EQ(read_file("probe.out"), records(1));
}

// Records that cannot be written out make even a normal end a failure, and every other ending
// reports the loss too: a lost record is never reported as success, nor passed over in silence.
TEST(RunEnd, RecordsThatCannotBeWrittenOutAreReportedByEveryEnding) {
  if (access("/dev/full", W_OK) != 0) GTEST_SKIP() << "no /dev/full to fail the writes";
  const std::string lost =
      "\r\nrun-time error 1106: WRITE(probe.out)\r\n- records cannot be written: no space left on "
      "device\r\n";
  const struct {
    const char* ending;
    int status;
    std::string standard_error;
  } cases[] = {
      {"normal", 1, lost},
      {"stop", 84343 % 256, lost},
      {"record-error", 1, "\r\nrun-time error 1102: READ(tarsel.out)\r\n- end of file\r\n" + lost},
      {"divide", 1, "\r\nrun-time error 1201: MATH\r\n- floating-point error: divide by zero\r\n" +
                        lost},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ending);
    ScratchDir scratch;
    ASSERT_EQ(symlink("/dev/full", "probe.out"), 0);
    auto run = run_program(DOVRA_RUN_END_PROBE, {c.ending, "3"});
    EXPECT_EQ(run.exit_status, c.status);
    EXPECT_EQ(run.standard_error, c.standard_error);
  }
}

// The sanitizer build checks for leaks at every ending (which leaves by _exit, past the check a
// normal exit would make): a block lost before the end is reported and fails the run.
TEST(RunEnd, TheSanitizerBuildChecksForLeaksAtTheEnding) {
#if defined(__SANITIZE_ADDRESS__)
  ScratchDir scratch;
  setenv("ASAN_OPTIONS", "handle_sigfpe=0:detect_leaks=1", 1);
  auto leaking = run_program(DOVRA_RUN_END_PROBE, {"leak", "1"});
  auto clean = run_program(DOVRA_RUN_END_PROBE, {"normal", "1"});
  EXPECT_NE(leaking.exit_status, 0);
  EXPECT_NE(leaking.standard_error.find("LeakSanitizer: detected memory leaks"), std::string::npos);
  EXPECT_EQ(clean.exit_status, 0);
  EXPECT_EQ(clean.standard_error, "");
#else
  GTEST_SKIP() << "only the sanitizer build checks for leaks";
#endif
}

// On a thread whose endings are deferred, every ending the program raises itself unwinds as a
// DeferredEnding, writes nothing and leaves the run going; the scopes nest.
TEST(RunEnd, DeferredEndingsUnwindInsteadOfEndingTheRun) {
  const struct {
    const char* ending;
    void (*raise)();
  } cases[] = {
      {"stop", [] { stop_with_code(StopCode::TOO_MANY_DOUBLE_DIFFERENCES); }},
      {"record error",
       [] {
         fatal_record_error(FileOperation::READ, "tarsel.out", RecordErrorCode::END_OF_FILE,
                            "end of file");
       }},
      {"floating-point error", [] { floating_point_error(FloatingPointFault::OVERFLOW_RANGE); }},
      {"conversion out of range", [] { (void)truncate_to_int32(1.0e19); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ending);
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    {
      DeferEndings outer;
      { DeferEndings inner; }
      EXPECT_THROW(c.raise(), DeferredEnding);
    }
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
  }
}

}  // namespace
}  // namespace dovra
