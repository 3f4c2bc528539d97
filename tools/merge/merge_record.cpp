// Writing merge.json: a small JSON writer of its own (strings escaped, numbers as fixed text).
#include "merge_record.hpp"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <vector>

#include "input/text_source.hpp"
#include "tarsel_writer.hpp"
#include "tools/common/sha256.hpp"

namespace dovra::merge {
namespace {

std::string json_string(std::string_view text) {
  std::string out = "\"";
  for (const char c : text) {
    // Where char is signed, a byte of 0x80 or more is negative and would pass the test for control
    // characters below; the unsigned value prevents that.
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (byte < 0x20) {
      out += fmt::format("\\u{:04x}", byte);
    } else {
      out += c;
    }
  }
  return out + "\"";
}

std::string triple(double a, double b, double c) { return fmt::format("[{:.4f}, {:.4f}, {:.4f}]", a, b, c); }
std::string xyz(const Vec3& p) { return triple(p.x, p.y, p.z); }

// One object of the stations array, without a trailing comma or newline, which the caller adds.
// Doubled braces are fmt's escape for a literal brace.
std::string station_entry(const char* role, const Station& station, bool base) {
  const auto& delta = station.file.antenna_delta;
  std::string text = fmt::format("    {{\"role\": {}, \"name\": {}, \"file\": {},\n", json_string(role),
                                 json_string(station.file.marker_name), json_string(station.file.path));
  text += fmt::format("     \"marker\": {}, \"marker_source\": {},\n", xyz(station.marker),
                      json_string(station.position_source));
  // Written as the header gives it, even when --base-at-marker keeps it from being applied.
  text += fmt::format("     \"antenna_delta_hen\": {}", triple(delta[0], delta[1], delta[2]));
  if (base) {
    // Differs from the marker only when read_stations applied a non-zero antenna offset.
    text += fmt::format(",\n     \"held_at\": {}", xyz(station.position));
  }
  return text + "}";
}

// An option not given becomes null, which keeps it distinct from a given 0.
std::string optional_number(const std::optional<double>& value) {
  return value ? fmt::format("{}", *value) : "null";
}

std::string input_entry(const char* role, const std::string& path) {
  std::string error;
  const auto digest = tools::sha256_of_file(path, error);
  if (!digest) throw InputError(path, 0, "cannot be read for its SHA-256: " + error);
  return fmt::format("    {{\"role\": {}, \"path\": {}, \"sha256\": {}}}", json_string(role),
                     json_string(path), json_string(*digest));
}

}  // namespace

// write_outputs calls this before it opens an output, so an input that fails to hash stops the
// merge with no output begun. The JSON is assembled by hand: each piece carries its own commas and
// newlines.
std::string merge_record(const MergeOptions& options, const MergePlan& plan) {
  const Station& base = plan.stations[0];
  std::string text = "{\n";
  text += fmt::format("  \"program\": \"dovra-merge\", \"version\": {},\n", json_string(DOVRA_VERSION));
  text += "  \"stations\": [\n" + station_entry("base", base, true) + ",\n" +
          station_entry("rover", plan.stations[1], false) + "],\n";
  const bool at_antenna = base.at_antenna;
  text += fmt::format("  \"base_position\": {{\"xyz\": {}, \"point\": {}, \"source\": {}}},\n",
                      xyz(base.position),
                      json_string(at_antenna ? "antenna reference point" : "marker"),
                      json_string(at_antenna ? base.position_source + " + ANTENNA: DELTA H/E/N of " +
                                              base.file.path
                                        : base.position_source));
  std::vector<std::string> excluded;
  // The quotes are added here because the join below inserts only separators: 5 becomes "G05", and
  // no exclusions give [].
  for (const int prn : options.excluded) excluded.push_back(fmt::format("\"G{:02}\"", prn));
  text += "  \"options\": {";
  // Interval and tolerance are the resolved rules, not the raw options: by default a 0.2 s grid
  // gets a tolerance of 0.05 s, a 30 s grid 0.1 s.
  text += fmt::format("\"interval_s\": {}, ", exact_seconds(plan.rules.interval, 1));
  text += fmt::format("\"tolerance_s\": {}, ", exact_seconds(plan.rules.tolerance, 1));
  text += fmt::format("\"code\": {}, ", json_string(base.file.types[CODE]));
  text += fmt::format("\"start\": {}, ", options.start ? json_string(calendar_text(*options.start)) : std::string("null"));
  text += fmt::format("\"end\": {}, ", options.end ? json_string(calendar_text(*options.end)) : std::string("null"));
  text += fmt::format("\"excluded\": [{}], ", fmt::join(excluded, ", "));
  text += fmt::format("\"elevation_mask_deg\": {}, ", optional_number(options.elevation_mask_degrees));
  text += fmt::format("\"max_satellites\": {}, ", options.max_satellites);
  text += fmt::format("\"smooth_s\": {}, ", optional_number(options.smooth_window));
  // Hangs on the window, not on the mode's own value, so a run without --smooth names no filter.
  text += fmt::format("\"smooth_mode\": {}, ",
                      options.smooth_window ? json_string(options.smooth_mode == SmoothingMode::HATCH
                                                         ? "hatch"
                                                         : "divergence-free")
                                            : std::string("null"));
  // 0 both without --smooth and when the window is too short to smooth; smooth_s is null only in
  // the first case.
  text += fmt::format("\"smoothing_epochs\": {}, ", plan.smoothing_length);
  text += fmt::format("\"snr_mask_dbhz\": {}, ", optional_number(options.snr_mask));
  text += fmt::format("\"base_at_marker\": {}}},\n", options.base_at_marker ? "true" : "false");
  std::vector<std::string> inputs = {input_entry("base", options.base_path),
                                     input_entry("rover", options.rover_path)};
  // Only paths from the options are listed, so an orbit.sp3 merely kept in the folder does not
  // appear.
  for (const std::string& path : options.orbit_paths) inputs.push_back(input_entry("orbit", path));
  for (const std::string& path : options.nav_paths) inputs.push_back(input_entry("nav", path));
  text += fmt::format("  \"inputs\": [\n{}]\n}}\n", fmt::join(inputs, ",\n"));
  return text;
}

}  // namespace dovra::merge
