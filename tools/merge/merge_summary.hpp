// The summary dovra-merge prints on standard error after a merge: the input files, the common
// epochs written, what was dropped and why, and the orbit table.
#pragma once

#include <cstdint>
#include <string>

#include "merge_options.hpp"
#include "merge_plan.hpp"

namespace dovra::merge {

// Prints the summary of a merge whose outputs are written.
void print_summary(const MergeOptions& options, const MergePlan& plan);

// The file name of a path, without its folders (for messages).
std::string file_name(const std::string& path);

// Nanoseconds as exact seconds for messages: "30 s", "0.1 s".
std::string seconds_label(std::int64_t nanoseconds);

}  // namespace dovra::merge
