// Bounded work on inputs that are not what they claim: how far one compressed input may
// expand, how much a merge may hold, and how much of a field a message quotes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "input/merge_input_test_support.hpp"
#include "merge_fixtures.hpp"
#include "support/scratch_dir.hpp"

namespace dovra::merge {
namespace {

using dovra::testing::run_program;
using dovra::testing::ScratchDir;
using dovra::testing::write_file;
using testing::gzip_bytes;
using testing::small_rinex;

// A header and then one epoch repeated until the text passes 70 MiB, gzip inside gzip: a few
// kilobytes on disk.
std::string repeated_epoch_bomb() {
  const std::string file = small_rinex(1, 0.0);
  // The first "> " marks where the header ends and the epoch begins, so the header must not
  // contain that pair. If it were not found, substr would throw std::out_of_range.
  const std::size_t epoch = file.find("> ");
  std::string text = file;
  const std::string block = file.substr(epoch);
  // The loop stops at the first length of 70 MiB or more, so the text overshoots by less than one
  // block and this single reservation covers it. 70 MiB lies beyond both expansion limits tested
  // below, 64 MiB and 16 MiB.
  text.reserve((70u << 20) + block.size());
  while (text.size() < (70u << 20)) text += block;
  return gzip_bytes(gzip_bytes(text));
}

// Exit status 1 goes with input that is refused, 2 with a bad option value.
TEST(BoundedInput, RefusesWhatExpandsOrHoldsBeyondItsLimits) {
  ScratchDir scratch;
  write_file("bomb.rnx.gz", repeated_epoch_bomb());
  // A hundred epochs, so that what is read from this file alone passes the 8 KiB memory limit of
  // the third case.
  write_file("base.rnx", small_rinex(100, 0.0));
  write_file("rover.rnx", small_rinex(100, 3.0));
  const struct {
    const char* name;
    std::vector<std::string> arguments;
    int status;
    // Fragments, each searched for on its own, so the line number and compressed size between them
    // may vary; their order is not checked.
    std::vector<std::string> phrases;
  } cases[] = {
      {"expansion beyond the ratio",
       {"bomb.rnx.gz", "rover.rnx"},
       1,
       {"dovra-merge: bomb.rnx.gz:", ": decompresses to more than 64 MiB from ",
        " bytes, over 200 times its size: not a real observation or orbit file (give "
        "--input-limit to read it all) (line counted in the decompressed text)\n"}},
      {"expansion beyond the size given",
       {"--input-limit", "16M", "bomb.rnx.gz", "rover.rnx"},
       1,
       {": decompresses to more than 16 MiB, the limit of one input (give --input-limit to "
        "raise it)"}},
      {"held beyond the memory limit",
       {"--memory-limit", "8K", "base.rnx", "rover.rnx"},
       1,
       {"dovra-merge: base.rnx:", ": the merge would hold more than 8 KiB of observations and "
                                  "orbits (give --memory-limit to raise it)\n"}},
      {"a malformed limit", {"--input-limit", "0", "base.rnx", "rover.rnx"}, 2,
       {"--input-limit '0': expected a size such as 8G or 500M"}},
      {"a long option value quoted in part",
       {"--code", "C" + std::string(100000, '2'), "base.rnx", "rover.rnx"},
       2,
       {"--code 'C" + std::string(39, '2') + "'... (100001 bytes): expected"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> arguments = {"-C", "out"};
    arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
    const auto run = run_program(DOVRA_MERGE_EXECUTABLE, arguments);
    EXPECT_EQ(run.exit_status, c.status);
    for (const std::string& phrase : c.phrases) {
      EXPECT_NE(run.standard_error.find(phrase), std::string::npos) << run.standard_error;
    }
    // Bounds the whole message: of the 100001-byte --code value only 40 characters, the C and 39
    // digits, may be quoted.
    EXPECT_LT(run.standard_error.size(), 400u);
    // All cases share the folder "out", so a table written by one would fail the later ones too.
    EXPECT_FALSE(dovra::testing::file_exists("out/tarsel.out"));
  }
}

}  // namespace
}  // namespace dovra::merge
