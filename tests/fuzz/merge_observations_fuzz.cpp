// Fuzz target of dovra-merge: its reader of RINEX observation files (RINEX 2, 3 and 4, Compact
// RINEX, gzip, bzip2 and Unix compress recognised by content). A bad file must be an InputError
// of one line naming the file; nothing else may escape the reader,
// and an accepted compressed file was valid to the end of its streams.
#include <cstdint>

#include "compressed_end.hpp"
#include "harness.hpp"
#include "input/text_source.hpp"
#include "observation_file.hpp"
#include "tool_input_file.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string path = dovra::fuzzing::write_scratch_file("station.obs", data, size);
  try {
    dovra::merge::ObservationFile file =
        dovra::merge::read_observation_file(path, dovra::merge::ObservableChoice{});
    for (const auto& epoch : file.epochs) {
      if (std::size_t{epoch.first} + epoch.count > file.satellites.size()) {
        dovra::fuzzing::finding("an epoch whose satellites lie outside the file's list");
      }
    }
    dovra::fuzzing::expect_valid_to_its_end(path);
  } catch (const dovra::merge::InputError& error) {
    dovra::fuzzing::expect_one_line_naming(error.what(), path);
  }
  return 0;
}
