// Whether an output of the report names one of its inputs: the same device and inode, so that
// a link or another spelling of the path is caught too.
// This belongs in tools/common beside the atomic output file, where every companion program
// can use it; it stays here until tools/common has its own.
#pragma once

#include <string>

namespace dovra::report {

// True when `output` and `input` both exist and are the same file (links followed).
bool is_same_file(const std::string& output, const std::string& input);

}  // namespace dovra::report
