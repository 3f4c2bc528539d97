// Output files: how many a run may keep open.
#include "records/record_files.hpp"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>

#include "support/scratch_dir.hpp"

namespace dovra {
namespace {

// Every open output file is written out at every ending, from a fixed list; a file beyond the
// list would be silently lost at the end, so opening it is an error, before it is created.
TEST(OutputFileDeathTest, OneFileMoreThanTheEndingsKeepIsAnOpenError) {
  testing::ScratchDir scratch;
  auto open_one_too_many = [] {
    static std::array<OutputFile, MAX_WRITE_OUT_FILES + 1> files;
    for (int k = 0; k < MAX_WRITE_OUT_FILES; ++k) {
      files[static_cast<std::size_t>(k)].open("out" + std::to_string(k));
    }
    files.back().open("one-too-many");
  };
  EXPECT_EXIT(open_one_too_many(), ::testing::ExitedWithCode(1),
      "run-time error 1101: OPEN\\(one-too-many\\)\r\n- more output files open than a run can keep");
  EXPECT_FALSE(std::filesystem::exists("one-too-many"));
}

}  // namespace
}  // namespace dovra
