// One run of dovra-merge: read both observation files and the orbits, pair, choose, write
// tarsel.out (and orbit.sp3) under temporary names, rename them together, and report on
// standard error.
#pragma once

#include "merge_options.hpp"

namespace dovra::merge {

// Exit statuses.
constexpr int EXIT_MERGED = 0;
constexpr int EXIT_INPUT_ERROR = 1;
constexpr int EXIT_USAGE_ERROR = 2;

// Runs the merge; prints the summary or the one-line error to standard error. Returns the exit
// status: 0 merged, 1 an input could not be read (or gives nothing to merge) or an output could
// not be written.
int run_merge(const MergeOptions& options);

}  // namespace dovra::merge
