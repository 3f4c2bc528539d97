// The run sequence of the program and its epoch loop.
#pragma once

#include <cstdint>
#include <string_view>

namespace dovra {

// The number of epochs the loop may take: N + 1, with N the span (end - start) / interval
// rounded to the nearest integer, halves away from zero. An interval of zero ends the run with
// the floating-point error (divide by zero, or invalid for 0/0).
std::int64_t epoch_budget(double span_start, double span_end, double epoch_interval);

struct OrbitTable;
// The epoch loop: prepares and solves the observation file's epochs in file order until the
// budget of the header's span is used up or the file has no further epoch; with `solvers`
// threads besides this one computing the epochs (0: this thread alone), writing the same lines.
void run_epochs(const OrbitTable& table, int solvers);

// The contents of the two input files, for harnesses that run the program in-process.
struct InputContents {
  std::string_view observations;
  std::string_view orbits;
};

// Runs the whole program in the current directory and ends the process (exit status 0 after a
// normal run; a stop code, or 1, otherwise). With `contents`, the input files are not opened:
// their names read the bytes given.
[[noreturn]] void run_program(const InputContents* contents = nullptr);

}  // namespace dovra
