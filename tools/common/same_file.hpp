// Whether two paths lead to one file (same device and inode, links followed), so that a tool
// can refuse, before it writes anything, an output that would replace one of its inputs, and
// tell a file given twice under two names.
#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>

namespace dovra::tools {

// The device and inode of the file `path` leads to (stat(2): links followed); nothing when
// there is no such file.
struct FileIdentity {
  unsigned long long device = 0;
  unsigned long long inode = 0;
  friend bool operator==(const FileIdentity&, const FileIdentity&) = default;
};
std::optional<FileIdentity> file_identity(const std::filesystem::path& path);

// True when both paths lead to an existing file, the same one (a path and a symbolic or hard
// link to it, or two spellings of one path).
bool same_file(const std::filesystem::path& a, const std::filesystem::path& b);

// The first of `inputs` that `output` leads to, if any: an output that is one of the inputs
// under another name (a link, a hard link, "./x" for "x"), which writing it would destroy.
std::optional<std::string> input_behind_output(const std::filesystem::path& output,
                                               std::span<const std::string> inputs);

}  // namespace dovra::tools
