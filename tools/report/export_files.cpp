// CSV and GeoJSON files of a report.
#include "export_files.hpp"

#include <fmt/format.h>

#include <iterator>

#include "common/constants.hpp"
#include "tools/common/atomic_output_file.hpp"

namespace dovra::report {

namespace {

// Without a header the rover's name is unknown, so a neutral label takes its place.
std::string track_name(const ReportContext& context) {
  return context.header ? context.header->station2 : std::string("station 2");
}

}  // namespace

// Writes one row per epoch, taking position and offset by the epoch's index, so `analysis` must
// have been made from the same `epochs` in the same order.
std::string csv_text(const ReportContext& context, const std::vector<ResultEpoch>& epochs,
                     const Analysis& analysis) {
  std::string text =
      "time_s,gps_time,latitude_deg,longitude_deg,height_m,x_m,y_m,z_m,north_m,east_m,up_m,"
      "double_differences\n";
  // An estimate of the row length that only spares reallocations; longer rows still fit.
  text.reserve(text.size() + epochs.size() * 150);
  for (std::size_t i = 0; i < epochs.size(); ++i) {
    const ResultEpoch& epoch = epochs[i];
    const Vec3& position = analysis.positions[i];
    const Enu& offset = analysis.offsets[i];
    fmt::format_to(std::back_inserter(text), "{:.1f},", epoch.time);
    // Without a date the gps_time field stays empty, but the comma that starts the next part is
    // still written, so every row keeps its 12 columns.
    if (context.date) text += format_calendar_time(*context.date, epoch.time);
    fmt::format_to(std::back_inserter(text),
                   ",{:.9f},{:.9f},{:.4f},{:.4f},{:.4f},{:.4f},{:.4f},{:.4f},{:.4f},{}\n",
                   epoch.latitude_degrees, epoch.longitude_degrees, epoch.height, position.x,
                   position.y, position.z, offset.north, offset.east, offset.up,
                   epoch.double_differences);
  }
  return text;
}

// Returns the text with its surrounding quotes. Quotes, backslashes and control characters are
// escaped; other bytes pass unchanged, so UTF-8 names and paths stay intact.
std::string json_string(const std::string& text) {
  std::string quoted = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\') {
      quoted += '\\';
      quoted += c;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      fmt::format_to(std::back_inserter(quoted), "\\u{:04x}",
                     static_cast<unsigned>(static_cast<unsigned char>(c)));
    } else {
      quoted += c;
    }
  }
  return quoted + "\"";
}

// Builds a collection of two features, the track and the reference point. `epochs` must not be
// empty, since the first and last are read for the times.
std::string geojson_text(const ReportContext& context, const std::vector<ResultEpoch>& epochs,
                         const Analysis& analysis) {
  std::string text = "{\"type\": \"FeatureCollection\", \"features\": [\n";
  text.reserve(text.size() + epochs.size() * 45 + 1000);
  text += "{\"type\": \"Feature\", \"properties\": {\"name\": " +
          json_string(track_name(context) + " track") +
          ", \"source\": " + json_string(context.result_path);
  fmt::format_to(std::back_inserter(text),
                 ", \"epochs\": {}, \"first_time_s\": {:.1f}, \"last_time_s\": {:.1f}",
                 epochs.size(), epochs.front().time, epochs.back().time);
  if (context.date) {
    text +=
        ", \"first_time\": " +
        json_string(format_calendar_time(*context.date, epochs.front().time)) +
        ", \"last_time\": " + json_string(format_calendar_time(*context.date, epochs.back().time));
  }
  text += "},\n \"geometry\": {\"type\": ";
  // A GeoJSON LineString needs at least two positions, so a single epoch is written as a Point,
  // whose coordinates are not wrapped in an outer array.
  text +=
      epochs.size() == 1 ? "\"Point\", \"coordinates\": " : "\"LineString\", \"coordinates\": [\n";
  for (std::size_t i = 0; i < epochs.size(); ++i) {
    const ResultEpoch& epoch = epochs[i];
    // GeoJSON puts longitude before latitude, the reverse of the CSV columns.
    fmt::format_to(std::back_inserter(text), "{}[{:.9f}, {:.9f}, {:.4f}]", i == 0 ? "" : ",\n",
                   epoch.longitude_degrees, epoch.latitude_degrees, epoch.height);
  }
  // Must match the choice of geometry above: only the LineString has an outer array to close. The
  // braces end the geometry and the feature.
  text += epochs.size() == 1 ? "}},\n" : "]}},\n";
  const Geodetic& reference = analysis.reference.geodetic;
  text += "{\"type\": \"Feature\", \"properties\": {\"name\": \"reference\", \"source\": " +
          json_string(analysis.reference.source) + "},\n \"geometry\": {\"type\": \"Point\", ";
  // In a format string doubled braces stand for single ones, unlike in the plain literals above.
  // The reference is held in radians and needs converting, while the epochs are in degrees
  // already.
  fmt::format_to(std::back_inserter(text), "\"coordinates\": [{:.9f}, {:.9f}, {:.4f}]}}}}\n]}}\n",
                 reference.longitude * DEGREES_PER_RADIAN, reference.latitude * DEGREES_PER_RADIAN,
                 reference.height);
  return text;
}

// Requires context.date, which is read without a test, and at least one epoch. Header lines start
// with %, and the data rows follow in epoch order with Earth-fixed coordinates.
std::string solution_text(const ReportContext& context, const std::vector<ResultEpoch>& epochs,
                          const Analysis& analysis) {
  const tools::CalendarDate& date = *context.date;
  const auto header_time = [&](double seconds) {
    std::string time = format_solution_time(date, seconds);
    time.resize(time.size() - 2);  // the tenth of a second, as such headers write it
    return time + " GPST (" + format_gps_week_time(date, seconds) + ")";
  };
  std::string text = "% program   : dovra (solution written by dovra-report)\n";
  text += "% inp file  : " + context.result_path + "\n";
  text += "% obs start : " + header_time(epochs.front().time) + "\n";
  text += "% obs end   : " + header_time(epochs.back().time) + "\n";
  text +=
      "%\n"
      "% (x/y/z-ecef=WGS84,Q=1:fix,2:float,3:sbas,4:dgps,5:single,6:ppp,ns=# of satellites)\n"
      "%  GPST                      x-ecef(m)      y-ecef(m)      z-ecef(m)   Q  ns   sdx(m)   "
      "sdy(m)   sdz(m)  sdxy(m)  sdyz(m)  sdzx(m) age(s)  ratio\n";
  text.reserve(text.size() + epochs.size() * 150);
  constexpr int CODE_DIFFERENTIAL = 4;  // the format's quality of a DGPS solution
  for (std::size_t i = 0; i < epochs.size(); ++i) {
    const Vec3& position = analysis.positions[i];
    text += format_solution_time(date, epochs[i].time);
    // Double differences are formed against one reference satellite, so the satellite count is one
    // higher: 7 differences mean 8 satellites. The eight zeros fill the six deviation columns, the
    // age and the ratio, for which the result epochs supply no values here; they are not estimates
    // of accuracy.
    fmt::format_to(std::back_inserter(text),
                   "{:15.4f}{:15.4f}{:15.4f}{:4}{:4}{:9.4f}{:9.4f}{:9.4f}{:9.4f}{:9.4f}{:9.4f}"
                   "{:7.2f}{:7.1f}\n",
                   position.x, position.y, position.z, CODE_DIFFERENTIAL,
                   epochs[i].double_differences + 1, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0);
  }
  return text;
}

// The file counts as written only after both the write and the commit succeed; a failed write
// skips the commit. `error` is set only on failure and names the path.
bool write_text_file(const std::string& path, const std::string& text, std::string& error) {
  tools::AtomicOutputFile out(path);
  if (out.write(text) && out.commit()) return true;
  error = path + ": " + out.error();
  return false;
}

}  // namespace dovra::report
