// Fuzz target of dovra-merge: its reader of RINEX navigation files (RINEX 2 GPS, RINEX 3 GPS or
// mixed). A bad file must be an InputError of one line naming the file; nothing else may escape
// the reader, and an accepted compressed file was valid to the end of its streams.
#include <cstdint>

#include "broadcast_orbit.hpp"
#include "compressed_end.hpp"
#include "harness.hpp"
#include "input/text_source.hpp"
#include "tool_input_file.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string path = dovra::fuzzing::write_scratch_file("broadcast.nav", data, size);
  try {
    dovra::merge::read_navigation_files({path});
    dovra::fuzzing::expect_valid_to_its_end(path);
  } catch (const dovra::merge::InputError& error) {
    dovra::fuzzing::expect_one_line_naming(error.what(), path);
  }
  return 0;
}
