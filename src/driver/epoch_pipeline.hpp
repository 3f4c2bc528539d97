// The epoch loop on several threads: this thread reads the observation file and writes the
// result lines, in file order, while solver threads compute the epochs' geometry and solutions.
// The run behaves exactly as the sequential loop: the same lines in the same order, and an
// ending raised for epoch k (a stop, a fatal record error, a floating-point error) ends the run
// with every line of the epochs before k written, nothing of those after it, the same console
// text and the same exit status.
//
// How that is guaranteed: no thread but this one ever ends the run, and nothing jumps. Solvers
// compute with the floating-point traps off and their endings deferred (ending/run_end.hpp): an
// explicit ending unwinds as an exception, and after each epoch a solver tests the exception
// flags. Either marks the epoch. This thread takes results strictly in epoch order, and computes
// a marked epoch again itself, the sequential way, with the traps on and endings live, so that
// the epoch's first trapped operation or stop ends the run as the sequential loop would.
// This thread's own floating-point work (the grid alignment, the clock term) runs without traps
// too: an epoch whose reading raised a flag travels with its values as read and is computed
// again from them in the same way. An ending of this thread's reading for epoch k first hands
// the part of epoch k read so far to the solvers (its satellites before the failing record, as
// the sequential loop would have computed them), and writes or computes again every epoch up to
// it in order; only then does its own ending go ahead.
#pragma once

#include <cstdint>

#include "driver/station_setup.hpp"
#include "orbit/orbit_table.hpp"
#include "records/record_files.hpp"

namespace dovra {

// The solver threads to use besides the reading one: one less than DOVRA_THREADS when it is set
// to a number from 1 (DOVRA_THREADS=1, no solver thread, is the sequential loop), otherwise one
// less than the cores the process may run on, at most DEFAULT_SOLVER_THREADS; 0 on one core.
// Two solvers keep up with the reading thread (which solves too while it waits): more only spin,
// costing CPU time for no gain in wall time.
constexpr int DEFAULT_SOLVER_THREADS = 2;
constexpr int MAX_SOLVER_THREADS = 16;
int solver_threads();

// Reads, solves and writes up to `budget` epochs of `observations` with up to `solvers` threads
// (at least 1) besides this one. Returns false, having read nothing, when not one solver thread
// can be started (a batch system's limit on processes or threads): the caller then runs the
// sequential loop. Fewer threads than asked for are used as they are.
bool run_epochs_in_parallel(InputFile& observations, const StationSetup& setup,
                            const OrbitTable& table, std::int64_t budget, OutputFile& results,
                            int solvers);

}  // namespace dovra
