// The epoch loop on several threads: this thread reads the observation file and writes the
// result lines, in file order, while solver threads compute the epochs' geometry and solutions.
// The run behaves exactly as the sequential loop: the same lines in the same order, and an
// ending raised for epoch k (a stop, a fatal record error, a floating-point error) ends the run
// with every line of the epochs before k written, nothing of those after it, the same console
// text and the same exit status.
//
// How that is guaranteed: a solver never ends the run. Its endings (the stops of the
// interpolation and the solution, the floating-point trap, an explicit floating-point error)
// are captured with the texts they would have written and travel with the epoch's result; this
// thread takes results strictly in epoch order and replays a captured ending when it reaches it,
// so the first ending in epoch order decides. Within an epoch a solver computes in the
// sequential order, so the first trapped operation of the epoch is the one captured. An ending
// of this thread's own reading, for epoch k, first hands the part of epoch k read so far to the
// solvers (its satellites before the failing record, as the sequential loop would have computed
// them), waits for every epoch up to it and writes or replays them in order; only then does its
// own ending go ahead.
#pragma once

#include <cstdint>

#include "driver/station_setup.hpp"
#include "orbit/orbit_table.hpp"
#include "records/record_files.hpp"

namespace dovra {

// The solver threads to use besides the reading one: one less than DOVRA_THREADS when it is set
// to a number from 1 (DOVRA_THREADS=1, no solver thread, is the sequential loop), otherwise one
// less than the cores the process may run on, at most DEFAULT_SOLVER_THREADS (the reading
// thread cannot feed more); 0 on one core.
constexpr int DEFAULT_SOLVER_THREADS = 4;
constexpr int MAX_SOLVER_THREADS = 16;
int solver_threads();

// Reads, solves and writes up to `budget` epochs of `observations` with `solvers` threads
// (at least 1) besides this one.
void run_epochs_in_parallel(InputFile& observations, const StationSetup& setup,
                            const OrbitTable& table, std::int64_t budget, OutputFile& results,
                            int solvers);

}  // namespace dovra
