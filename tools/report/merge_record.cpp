// Reading merge.json with nlohmann/json.
#include "merge_record.hpp"

#include <fstream>
#include <sstream>
#include <sys/stat.h>

#include <nlohmann/json.hpp>

namespace dovra::report {
namespace {

// A file of exactly 1048576 bytes is still read, since the size check refuses only larger ones.
constexpr off_t MAX_RECORD_BYTES = 1 << 20;

}  // namespace

std::optional<MergeRecord> read_merge_record(const std::string& path, std::string* warning) {
  struct stat status {};
  // A failed stat, whatever its cause, leaves the warning untouched, so the caller sees it as no
  // record at all.
  if (::stat(path.c_str(), &status) != 0) return std::nullopt;
  const auto refuse = [&](const std::string& why) -> std::optional<MergeRecord> {
    if (warning != nullptr) *warning = path + ": " + why + "; not used";
    return std::nullopt;
  };
  // Checked before the file is opened, because opening a FIFO could block; stat follows symbolic
  // links, so a link to a regular file passes.
  if (!S_ISREG(status.st_mode)) return refuse("not a regular file");
  if (status.st_size > MAX_RECORD_BYTES) return refuse("larger than a merge record can be");
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  // Malformed text, a missing key and a wrong type all throw a json::exception, and so does the
  // empty text left by a file that cannot be opened.
  try {
    const nlohmann::json record = nlohmann::json::parse(text.str());
    if (record.at("program").get<std::string>() != "dovra-merge") {
      return refuse("not a record of dovra-merge");
    }
    MergeRecord result;
    result.path = path;
    const auto& base = record.at("base_position");
    result.base_point = base.at("point").get<std::string>();
    result.base_source = base.at("source").get<std::string>();
    for (const auto& station : record.at("stations")) {
      // The first rover in array order is taken; later stations are not looked at.
      if (station.at("role").get<std::string>() != "rover") continue;
      result.rover_name = station.at("name").get<std::string>();
      result.rover_antenna_delta_hen = station.at("antenna_delta_hen").get<std::array<double, 3>>();
      return result;
    }
    return refuse("no rover in the record");
  } catch (const nlohmann::json::exception&) {
    return refuse("not a merge record (JSON with program, base_position and stations)");
  }
}

}  // namespace dovra::report
