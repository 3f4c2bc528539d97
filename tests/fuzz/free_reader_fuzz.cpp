// Fuzz target: the free-form reader over a file in memory. The first byte chooses the targets of
// each read (integers or reals, one to eight of them); the reads go on until the file ends or a
// value cannot be read. Every value read must be finite, and a read must never end the run.
#include <cmath>
#include <cstdint>
#include <vector>

#include "harness.hpp"
#include "records/record_files.hpp"
#include "records/record_reader.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace dovra;
  if (size == 0) return 0;
  const unsigned pattern = data[0];
  const std::size_t count = 1 + (pattern & 7u);
  std::vector<std::int32_t> integers(count, 0);
  std::vector<double> reals(count, 0.0);
  std::vector<ReadTarget> targets;
  for (std::size_t k = 0; k < count; ++k) {
    // Bits 3 to 7 choose integer or real targets, the last bit repeating.
    const bool integer = (pattern >> (3 + std::min<std::size_t>(k, 4))) & 1u;
    if (integer) {
      targets.emplace_back(&integers[k]);
    } else {
      targets.emplace_back(&reals[k]);
    }
  }
  InputFile file;
  file.open_memory("tarsel.out", fuzzing::as_text(data + 1, size - 1));
  fuzzing::Ending ending = fuzzing::run_in_process([&] {
    ReadFailure failure{};
    for (std::size_t reads = 0; reads <= size; ++reads) {
      FreeRead result = scan_free_values(file, targets, (reads & 1) == 0, failure);
      if (result != FreeRead::VALUES) break;
      for (double value : reals) {
        if (!std::isfinite(value)) fuzzing::finding("a real read as a value that is not finite");
      }
    }
  });
  if (ending.ended) fuzzing::finding("the free-form reader ended the run");
  return 0;
}
