// The run sequence of the program and its epoch loop.
#pragma once

#include <cstdint>

namespace dovra {

// The number of epochs the loop may take: N + 1, with N the span (end - start) / interval
// rounded to the nearest integer, halves away from zero. An interval of zero ends the run with
// the floating-point error (divide by zero, or invalid for 0/0).
std::int64_t epoch_budget(double span_start, double span_end, double epoch_interval);

struct OrbitTable;
// The epoch loop: prepares and solves the observation file's epochs in file order until the
// budget of the header's span is used up or the file has no further epoch.
void run_epochs(const OrbitTable& table);

// Runs the whole program in the current directory and ends the process (exit status 0 after a
// normal run; a stop code, or 1, otherwise).
[[noreturn]] void run_program();

}  // namespace dovra
