// Files compared by device and inode.
#include "tools/common/same_file.hpp"

#include <sys/stat.h>

namespace dovra::tools {

// Identifies a file by the device and inode that stat reports, so that paths are compared by where
// they lead and not by their spelling.
std::optional<FileIdentity> file_identity(const std::filesystem::path& path) {
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0) return std::nullopt;
  return FileIdentity{static_cast<unsigned long long>(status.st_dev),
                      static_cast<unsigned long long>(status.st_ino)};
}

bool same_file(const std::filesystem::path& a, const std::filesystem::path& b) {
  const auto first = file_identity(a);
  // Two empty optionals compare equal, so without the test of `first` two missing files would
  // count as the same.
  return first && first == file_identity(b);
}

std::optional<std::string> input_behind_output(const std::filesystem::path& output,
                                               std::span<const std::string> inputs) {
  const auto target = file_identity(output);
  // Without this return, a missing input would match the empty identity of an output not yet
  // created.
  if (!target) return std::nullopt;
  for (const std::string& input : inputs) {
    if (file_identity(input) == target) return input;
  }
  return std::nullopt;
}

}  // namespace dovra::tools
