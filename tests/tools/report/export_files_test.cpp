// The exchange files' pieces: JSON string literals, and whole files written whole.
#include "export_files.hpp"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/scratch_dir.hpp"

namespace dovra::report {
namespace {

using dovra::testing::read_file;
using dovra::testing::ScratchDir;

TEST(JsonString, EscapesQuotesBackslashesAndControlCharacters) {
  EXPECT_EQ(json_string("dovra.out"), "\"dovra.out\"");
  EXPECT_EQ(json_string("a \"b\" \\c"), "\"a \\\"b\\\" \\\\c\"");
  EXPECT_EQ(json_string("tab\there\x01\n"), "\"tab\\u0009here\\u0001\\u000a\"");
  EXPECT_EQ(json_string("\xc3\xa9t\xc3\xa9"), "\"\xc3\xa9t\xc3\xa9\"");  // UTF-8 as it is
}

TEST(WriteTextFile, ReplacesTheFileWholeOrLeavesIt) {
  ScratchDir scratch;
  std::string error;
  ASSERT_TRUE(write_text_file("out.csv", "first\n", error)) << error;
  // Writes 3,000,000 bytes over a file of 6. The size read back shows that no old text stays and
  // that a long text is not cut short.
  ASSERT_TRUE(write_text_file("out.csv", std::string(3'000'000, 'x'), error)) << error;
  EXPECT_EQ(read_file("out.csv").size(), 3'000'000u);
  EXPECT_FALSE(write_text_file("absent/out.csv", "text", error));
  // The reason is named.
  EXPECT_EQ(error, "absent/out.csv: cannot be created: No such file or directory");
  // Counts entries so that a temporary file left behind by any of the three writes would show up.
  std::size_t files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(".")) {
    ++files;
    EXPECT_EQ(entry.path().filename(), "out.csv");
  }
  EXPECT_EQ(files, 1u);
}

}  // namespace
}  // namespace dovra::report
