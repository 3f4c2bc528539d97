// One file under several names: paths, links and hard links compared by device and inode.
#include "tools/common/same_file.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/scratch_dir.hpp"

namespace dovra::tools {
namespace {

using dovra::testing::ScratchDir;
using dovra::testing::write_file;

// Checks that names count as one file when they lead to the same inode, whether by path, symbolic
// link or hard link. input.txt and other.txt hold the same bytes, so a comparison by content would
// fail the test. A missing file is not the same as anything, even itself.
TEST(SameFile, FollowsLinksAndHardLinks) {
  ScratchDir scratch;
  write_file("input.txt", "x\n");
  write_file("other.txt", "x\n");
  std::filesystem::create_symlink("input.txt", "link.txt");
  std::filesystem::create_hard_link("input.txt", "hard.txt");
  std::filesystem::create_directory("sub");
  const struct {
    const char* a;
    const char* b;
    bool same;
  } cases[] = {
      {"input.txt", "input.txt", true},   {"input.txt", "./sub/../input.txt", true},
      {"input.txt", "link.txt", true},    {"hard.txt", "link.txt", true},
      {"input.txt", "other.txt", false},  {"input.txt", "missing.txt", false},
      {"missing.txt", "missing.txt", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.a) + " " + c.b);
    EXPECT_EQ(same_file(c.a, c.b), c.same);
  }
  const std::vector<std::string> inputs = {"other.txt", "input.txt"};
  // hard.txt shares its inode with the second input, and the answer is that input's name as
  // listed.
  EXPECT_EQ(input_behind_output("hard.txt", inputs), "input.txt");
  // An output that does not exist yet cannot be an input.
  EXPECT_EQ(input_behind_output("new.txt", inputs), std::nullopt);
}

}  // namespace
}  // namespace dovra::tools
