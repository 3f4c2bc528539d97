// merge.json: a machine-readable record of one merge beside its outputs, for dovra-report and
// the workflows: the stations, their marker positions and antenna offsets, the base position
// used and its source, the options, the input files with their SHA-256 and the version.
#pragma once

#include <string>
#include <string_view>

#include "merge_options.hpp"
#include "merge_plan.hpp"

namespace dovra::merge {

constexpr std::string_view MERGE_RECORD_FILE = "merge.json";

// The record's text (JSON, one object). Throws InputError naming an input that cannot be read
// for its hash.
std::string merge_record(const MergeOptions& options, const MergePlan& plan);

}  // namespace dovra::merge
