// Fuzz target: the loader of the precise-orbit file over a file in memory, for a reference date
// of 2024-03-10. The run may end (a stop code, a READ error, a floating-point error) but only
// in one of its own ways; a table it loads must be consistent with its header.
#include <cmath>
#include <cstdint>

#include "harness.hpp"
#include "orbit/orbit_table.hpp"
#include "orbit/time_tag.hpp"
#include "records/record_files.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace dovra;
  static OrbitTable table;
  InputFile file;
  file.open_memory("orbit.sp3", fuzzing::as_text(data, size));
  const ReferenceMjd reference{60379};  // 2024-03-10
  fuzzing::Ending ending =
      fuzzing::run_in_process([&] { load_orbit_table(file, reference, table); });
  fuzzing::expect_defined_status(ending);
  if (!ending.ended) {
    const auto cells = static_cast<std::size_t>(table.row_stride) * ORBIT_MAX_SATELLITES;
    if (table.x.size() != cells || table.clock.size() != cells) {
      fuzzing::finding("a loaded orbit table whose size is not its header's");
    }
    if (table.last_window_row < 1 || table.last_window_row + ORBIT_WINDOW_SIZE - 1 > table.row_stride) {
      fuzzing::finding("a loaded orbit table whose last window lies outside its rows");
    }
  }
  return 0;
}
