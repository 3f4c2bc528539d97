// Scratch files for the fuzz targets of the companion tools.
#include "tool_input_file.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

#include "harness.hpp"

namespace dovra::fuzzing {
namespace {

std::string scratch;
// Each path written so far, once; the exit handler unlinks them before its rmdir, which removes
// only an empty directory.
std::vector<std::string> made;

// Makes the directory on the first call and returns the same one afterwards. mkdtemp writes the
// final name over the X's in pattern, so scratch is set only once that has succeeded.
const std::string& scratch_directory() {
  if (!scratch.empty()) return scratch;
  std::string pattern = access("/dev/shm", W_OK) == 0 ? "/dev/shm/dovra-fuzz-tool-XXXXXX"
                                                       : "/tmp/dovra-fuzz-tool-XXXXXX";
  if (mkdtemp(pattern.data()) == nullptr) finding("no scratch directory");
  scratch = pattern;
  std::atexit([] {
    for (const auto& path : made) unlink(path.c_str());
    rmdir(scratch.c_str());
  });
  return scratch;
}

}  // namespace

std::string write_scratch_file(const std::string& name, const std::uint8_t* data,
                               std::size_t size) {
  std::string path = scratch_directory() + "/" + name;
  int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) finding("cannot write a scratch file");
  // write may take fewer bytes than asked, so each pass resumes at done. Size 0 skips the loop and
  // leaves an empty file.
  for (std::size_t done = 0; done < size;) {
    ssize_t written = write(fd, data + done, size - done);
    if (written <= 0) finding("cannot write a scratch file");
    done += static_cast<std::size_t>(written);
  }
  close(fd);
  bool known = false;
  // A target writes the same name for input after input; without this search the list would grow
  // with each call.
  for (const auto& p : made) known = known || p == path;
  if (!known) made.push_back(path);
  return path;
}

void expect_one_line_naming(const std::string& message, const std::string& path) {
  if (message.find('\n') != std::string::npos) finding("a message of more than one line");
  // Without a slash, rfind gives npos and npos + 1 wraps to 0, so the whole path is the name.
  std::string name = path.substr(path.rfind('/') + 1);
  if (message.find(name) == std::string::npos) finding("a message that does not name its file");
}

}  // namespace dovra::fuzzing
