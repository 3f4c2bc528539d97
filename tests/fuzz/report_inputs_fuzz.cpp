// Fuzz target of dovra-report: its readers of dovra's files. The input is read as a result file,
// as a listing and as an observation file's header; a bad result file must come back as a
// one-line error naming the file, and a result read must be a line of dovra's writer.
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "harness.hpp"
#include "input_files.hpp"
#include "tool_input_file.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace dovra::report;
  const std::string path = dovra::fuzzing::write_scratch_file("dovra.out", data, size);
  std::vector<ResultEpoch> epochs;
  std::string error;
  if (!read_result_file(path, epochs, error)) {
    dovra::fuzzing::expect_one_line_naming(error, path);
  }
  for (const ResultEpoch& epoch : epochs) {
    if (!std::isfinite(epoch.latitude_degrees) || !std::isfinite(epoch.height)) {
      dovra::fuzzing::finding("a result read as a value that is not finite");
    }
  }
  read_listing_date(path);
  read_observation_header(path);
  return 0;
}
