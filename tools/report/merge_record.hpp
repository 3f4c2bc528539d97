// The record dovra-merge writes beside its outputs (merge.json): what dovra-report takes from
// it to say where the base was held and where the rover's marker lies.
#pragma once

#include <array>
#include <optional>
#include <string>

namespace dovra::report {

struct MergeRecord {
  std::string path;
  std::string base_point;   // "marker" or "antenna reference point"
  std::string base_source;  // where the base's position came from
  std::string rover_name;
  std::array<double, 3> rover_antenna_delta_hen{};  // m: height, east, north of the antenna
};

// Reads the merge record at `path`. Nothing when there is none; nothing and a `warning` naming
// the file when it is not a regular file of at most 1 MiB or not such a record.
std::optional<MergeRecord> read_merge_record(const std::string& path, std::string* warning);

}  // namespace dovra::report
