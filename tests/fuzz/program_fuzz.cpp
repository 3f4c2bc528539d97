// Fuzz target: the whole program, in-process, on a pair of input files split from one fuzz
// input: tarsel.out is everything before the first line that starts with '#' (the first line of
// every SP3 file), orbit.sp3 is the rest. The outputs are written to a scratch directory. The
// run must end in one of its own ways and leave only whole records in its files.
#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "driver/run_sequence.hpp"
#include "harness.hpp"
#include "support/whole_records.hpp"

namespace {

std::string scratch_directory;

// Moves into a scratch directory of its own (on tmpfs where there is one), once; it goes at exit.
void enter_scratch_directory() {
  if (!scratch_directory.empty()) return;
  std::string pattern = access("/dev/shm", W_OK) == 0 ? "/dev/shm/dovra-fuzz-XXXXXX"
                                                       : "/tmp/dovra-fuzz-XXXXXX";
  if (mkdtemp(pattern.data()) == nullptr || chdir(pattern.c_str()) != 0) {
    dovra::fuzzing::finding("no scratch directory for the outputs");
  }
  scratch_directory = pattern;
  std::atexit([] {
    unlink((scratch_directory + "/dovra.out").c_str());
    unlink((scratch_directory + "/dovra.lst").c_str());
    rmdir(scratch_directory.c_str());
  });
}

std::string file_bytes(const char* name) {
  std::string bytes;
  int fd = open(name, O_RDONLY);
  if (fd < 0) return bytes;
  char chunk[65536];
  for (ssize_t got; (got = read(fd, chunk, sizeof chunk)) > 0;) {
    bytes.append(chunk, static_cast<std::size_t>(got));
  }
  close(fd);
  return bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace dovra;
  enter_scratch_directory();
  unlink("dovra.out");
  unlink("dovra.lst");
  std::string_view input = fuzzing::as_text(data, size);
  std::size_t split = input.starts_with('#') ? 0 : input.find("\n#");
  split = split == std::string_view::npos ? input.size() : split == 0 ? 0 : split + 1;
  const InputContents contents{input.substr(0, split), input.substr(split)};
  fuzzing::Ending ending = fuzzing::run_in_process([&] { run_program(&contents); });
  if (!ending.ended) fuzzing::finding("the program returned without ending its run");
  fuzzing::expect_defined_status(ending);
  using dovra::testing::whole_records;
  if (!whole_records(file_bytes("dovra.out")) || !whole_records(file_bytes("dovra.lst"))) {
    fuzzing::finding("an output file that ends inside a record");
  }
  return 0;
}
