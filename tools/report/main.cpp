// dovra-report: reads a result file of dovra and prints what it says (epochs, gaps, the mean
// position and the north/east/up statistics against a reference and a reference track), draws
// it as an SVG picture and writes CSV, GeoJSON and solution files. Exit status 0, 2 for a bad
// command line (an output that would replace an input included), 1 for unreadable input or an
// output that cannot be written.
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "analysis.hpp"
#include "common/constants.hpp"
#include "export_files.hpp"
#include "input_files.hpp"
#include "reference_track.hpp"
#include "svg_plot.hpp"
#include "tools/common/atomic_output_file.hpp"
#include "tools/common/same_file.hpp"
#include "tools/common/station_file.hpp"
#include "tools/common/station_position.hpp"
#include "tools/common/text_fields.hpp"

namespace {

using namespace dovra::report;
using dovra::tools::quoted_excerpt;

// The longest part of a command-line parser's message kept (bytes): it may quote an argument
// of any length.
constexpr std::size_t MAX_PARSER_MESSAGE_BYTES = 200;

// Hands `status` back so that main can print the message and end with one `return fail(...)`. Both
// this and warn write to standard error, which keeps standard output to the report itself.
int fail(int status, const std::string& message) {
  fmt::print(stderr, "dovra-report: {}\n", message);
  return status;
}

void warn(const std::string& message) {
  fmt::print(stderr, "dovra-report: warning: {}\n", message);
}

// The file `name` in the directory of `result_path`.
std::string beside(const std::string& result_path, const char* name) {
  // A result path without a directory has an empty parent, so "dovra.out" gives plain "dovra.lst",
  // while "run1/dovra.out" gives "run1/dovra.lst".
  return (std::filesystem::path(result_path).parent_path() / name).string();
}

// A message of the command-line parser as one short line.
std::string parser_message(std::string message) {
  for (char& c : message) {
    // The cast matters where char is signed: bytes from 0x80 on, as in UTF-8 text, would be
    // negative there and be blanked along with the control characters.
    if (static_cast<unsigned char>(c) < 0x20) c = ' ';
  }
  if (message.size() > MAX_PARSER_MESSAGE_BYTES) {
    message = fmt::format("{}... ({} bytes)", message.substr(0, MAX_PARSER_MESSAGE_BYTES),
                          message.size());
  }
  return message;
}

// Nothing when standard output has taken everything written to it; else the message.
std::optional<std::string> standard_output_problem() {
  // Cleared so that an older error is not given as the reason. The flush is needed because output
  // may still sit in the buffer, and ferror catches a write that failed earlier, whose errno may
  // be gone; "write error" is then the text.
  errno = 0;
  if (std::fflush(stdout) == 0 && !std::ferror(stdout)) return std::nullopt;
  return std::string("standard output: cannot be written: ") +
         (errno != 0 ? std::strerror(errno) : "write error");
}

// The reference of --reference X,Y,Z: three numbers near the Earth's surface.
std::optional<Reference> earth_fixed_reference(const std::string& text, std::string& error) {
  const auto values = parse_real_triple(text);
  if (!values) {
    error = "--reference " + quoted_excerpt(text) + ": not three numbers X,Y,Z";
    return std::nullopt;
  }
  const dovra::Vec3 point{(*values)[0], (*values)[1], (*values)[2]};
  if (const auto problem = dovra::tools::station_position_problem(point)) {
    error = "--reference " + quoted_excerpt(text) + ": " + *problem;
    return std::nullopt;
  }
  // The point is kept as given and the geodetic form derived from it; geodetic_reference goes the
  // other way. The last member names the source.
  return Reference{point, cartesian_to_geodetic(point), "--reference"};
}

// The reference of --reference-geodetic LAT,LON,H, checked as tools/common checks a station
// and converted with the report's own formula (the one its results are converted with).
std::optional<Reference> geodetic_reference(const std::string& text, std::string& error) {
  const auto values = parse_real_triple(text);
  // This text stands when parse_real_triple fails, as the && below then skips
  // parse_geodetic_position, which would otherwise be the one to set `why`.
  std::string why = "not a latitude, longitude and height LAT,LON,H";
  // tools/common's parse only checks the point (and says why it is refused); the point itself
  // is converted below, so that it stays what the report always made of it.
  if (values && dovra::tools::parse_geodetic_position(text, why)) {
    const Geodetic point{(*values)[0] / dovra::DEGREES_PER_RADIAN,
                         (*values)[1] / dovra::DEGREES_PER_RADIAN, (*values)[2]};
    return Reference{geodetic_to_cartesian(point), point, "--reference-geodetic"};
  }
  error = "--reference-geodetic " + quoted_excerpt(text) + ": " + why;
  return std::nullopt;
}

// The reference from a station list or SINEX file: the station `name` (by default station 2 of
// the observation header beside the result), propagated to the reference date.
std::optional<Reference> station_file_reference(const std::string& path, std::string name,
                                                const ReportContext& context, std::string& error) {
  const auto table = dovra::tools::load_station_file(path, error);
  if (!table) return std::nullopt;
  // An explicit --station wins; otherwise the name comes from the observation header, so
  // context.header has to be filled before this call.
  if (name.empty()) {
    if (!context.header || dovra::tools::trim(context.header->station2).empty()) {
      error = "--reference-stations " + path +
              ": no station name (--station, or the tarsel.out header beside the result file)";
      return std::nullopt;
    }
    name = std::string(dovra::tools::trim(context.header->station2));
  }
  const auto* station = dovra::tools::find_station(*table, name);
  if (station == nullptr) {
    error = "--reference-stations " + path + ": no station " + quoted_excerpt(name);
    return std::nullopt;
  }
  // A station with an epoch has to be moved to the day of the result, which takes a date; one
  // without an epoch is used where it stands and needs none.
  if (station->has_epoch && !context.date) {
    error = "--reference-stations " + path +
            ": needs the reference date to move the station to its day (--date, or the dovra.lst "
            "beside the result file)";
    return std::nullopt;
  }
  const dovra::Vec3 point =
      station->has_epoch ? station->position_at(dovra::tools::modified_julian_day(*context.date))
                         : station->position;
  if (const auto problem = dovra::tools::station_position_problem(point)) {
    error = "--reference-stations " + path + ": station " + station->name + ": " + *problem;
    return std::nullopt;
  }
  return Reference{point, cartesian_to_geodetic(point), "station " + station->name + " of " + path};
}

// Station 2's position of a truth file as the reference, near the Earth's surface.
std::optional<Reference> truth_reference(const std::string& path, std::string& error) {
  TruthPosition truth;
  if (!read_truth_file(path, truth, error)) return std::nullopt;
  Reference reference;
  if (truth.geodetic) {
    const Geodetic point{truth.values[0] / dovra::DEGREES_PER_RADIAN,
                         truth.values[1] / dovra::DEGREES_PER_RADIAN, truth.values[2]};
    reference = Reference{geodetic_to_cartesian(point), point, "truth file " + path};
  } else {
    const dovra::Vec3 point{truth.values[0], truth.values[1], truth.values[2]};
    reference = Reference{point, cartesian_to_geodetic(point), "truth file " + path};
  }
  if (const auto problem = dovra::tools::station_position_problem(reference.cartesian)) {
    error = path + ": station 2's position " + *problem;
    return std::nullopt;
  }
  return reference;
}

// A file the run reads or writes, as a message names it.
struct NamedFile {
  std::string path;
  std::string role;  // "the result file", "--csv"
};

// Nothing when no output is one of the inputs (the same device and inode); else the message.
std::optional<std::string> output_replacing_input(const std::vector<NamedFile>& outputs,
                                                  const std::vector<NamedFile>& inputs) {
  // Compares each output with each input and reports the first match; with --csv naming the track
  // file the message starts "--csv track.csv: is the reference track track.csv".
  for (const NamedFile& output : outputs) {
    for (const NamedFile& input : inputs) {
      if (dovra::tools::same_file(output.path, input.path)) {
        return output.role + " " + output.path + ": is " + input.role + " " + input.path +
               "; an output may not replace an input";
      }
    }
  }
  return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
  dovra::tools::prepare_output_signals();
  CLI::App app{
      "Reads a result file of dovra (default dovra.out) and reports the epochs, gaps, mean "
      "position and the north/east/up offsets from a reference, with a picture (SVG) and files "
      "for other tools (CSV, GeoJSON, solution file); with a reference track, the differences "
      "epoch by epoch. Without a reference the mean position is the reference.",
      "dovra-report"};
  std::string result_path = "dovra.out";
  std::string reference_text;
  std::string geodetic_text;
  std::string truth_path;
  std::string track_path;
  double track_tolerance = DEFAULT_TRACK_TOLERANCE;
  std::string svg_path = "dovra-report.svg";
  std::string csv_path;
  std::string geojson_path;
  std::string pos_path;
  std::string date_text;
  bool no_plot = false;
  app.add_option("result", result_path, "result file of dovra")
      ->type_name("FILE")
      ->capture_default_str();
  auto* reference_option =
      app.add_option("--reference", reference_text, "reference point X,Y,Z (Earth-fixed, metres)")
          ->type_name("X,Y,Z");
  auto* geodetic_option =
      app.add_option("--reference-geodetic", geodetic_text,
                     "reference point LAT,LON,H (degrees, degrees, metres; WGS 84)")
          ->type_name("LAT,LON,H");
  auto* truth_option =
      app.add_option("--truth", truth_path, "truth file of dovra-sim: station 2's true position")
          ->type_name("FILE");
  std::string stations_path;
  std::string station_name;
  auto* stations_option =
      app.add_option("--reference-stations", stations_path,
                     "station list or SINEX file holding the reference, moved to the reference "
                     "date by its velocity")
          ->type_name("FILE");
  app.add_option("--station", station_name,
                 "the station of --reference-stations (default: station 2 of the tarsel.out "
                 "header beside the result file)")
      ->type_name("NAME")
      ->needs(stations_option);
  // The four sources of a reference exclude one another: each of the six pairs is declared once,
  // which is enough because CLI11 applies excludes both ways. The code below relies on it, since
  // it assigns `reference` in separate places and a later one would replace an earlier one.
  reference_option->excludes(geodetic_option)->excludes(truth_option)->excludes(stations_option);
  geodetic_option->excludes(truth_option)->excludes(stations_option);
  truth_option->excludes(stations_option);
  auto* track_option =
      app.add_option("--reference-track", track_path,
                     "reference trajectory to compare with epoch by epoch: a solution file "
                     "('%' header, GPS time, x/y/z-ecef) or a CSV of time,x,y,z")
          ->type_name("FILE");
  // PositiveNumber refuses 0, which the range alone would accept; together they allow more than 0
  // up to 3600 s.
  app.add_option("--track-tolerance", track_tolerance,
                 "largest time difference of a result epoch and the track epoch it is matched "
                 "with (s)")
      ->type_name("SECONDS")
      ->capture_default_str()
      ->check(CLI::PositiveNumber)
      ->check(CLI::Range(0.0, 3600.0))
      ->needs(track_option);
  auto* svg_option = app.add_option("--svg", svg_path, "picture to write")
                         ->type_name("FILE")
                         ->capture_default_str();
  app.add_option("--csv", csv_path, "CSV table of every epoch to write")->type_name("FILE");
  app.add_option("--geojson", geojson_path, "GeoJSON track and reference to write")
      ->type_name("FILE");
  app.add_option("--pos", pos_path,
                 "the result as a solution file to write ('%' header, GPS time, x/y/z-ecef)")
      ->type_name("FILE");
  // svg_path has a default, so this flag rather than an empty path turns the picture off. Naming a
  // picture and refusing it in the same command is an error.
  app.add_flag("--no-plot", no_plot, "write no picture")->excludes(svg_option);
  app.add_option("--date", date_text,
                 "reference date YYYY-MM-DD for calendar times (default: from the dovra.lst "
                 "beside the result file)")
      ->type_name("YYYY-MM-DD");
  bool version = false;
  app.add_flag("--version", version, "print the version and exit");
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp& e) {
    // CallForHelp is derived from ParseError and must be caught first; otherwise --help would end
    // as a bad command line with status 2. exit() prints the help text and gives the status.
    return app.exit(e);
  } catch (const CLI::ParseError& e) {
    return fail(2, parser_message(e.what()) + " (see --help)");
  }

  // Handled after parsing, so a bad option beside --version still gives status 2, and before any
  // file is looked at.
  if (version) {
    fmt::print("dovra-report {}\n", DOVRA_VERSION);
    if (const auto problem = standard_output_problem()) return fail(1, *problem);
    return 0;
  }

  ReportContext context;
  context.result_path = result_path;
  if (!date_text.empty()) {
    context.date = dovra::tools::parse_date(date_text);
    if (!context.date)
      return fail(2, "--date " + quoted_excerpt(date_text) + ": not a date YYYY-MM-DD");
    context.date_source = "--date";
  }
  std::optional<Reference> reference;
  std::string error;
  // References written out on the command line are resolved before any file is read, and a bad one
  // counts as a bad command line (status 2). Those from files come later and fail with status 1.
  // With none of them `reference` stays empty.
  if (!reference_text.empty()) {
    reference = earth_fixed_reference(reference_text, error);
    if (!reference) return fail(2, error);
  } else if (!geodetic_text.empty()) {
    reference = geodetic_reference(geodetic_text, error);
    if (!reference) return fail(2, error);
  }

  // No output may replace an input: checked before anything is read or written.
  const std::string listing_path = beside(result_path, "dovra.lst");
  const std::string observation_path = beside(result_path, "tarsel.out");
  // The files beside the result are listed whether or not they exist, since each may be read
  // below. Some roles end in a comma because the path follows them in the message: "is the listing
  // beside it, dovra.lst".
  std::vector<NamedFile> inputs = {{result_path, "the result file"},
                                   {observation_path, "the observation file beside it,"},
                                   {listing_path, "the listing beside it,"},
                                   {beside(result_path, "merge.json"), "the merge record beside it,"}};
  if (!truth_path.empty()) inputs.push_back({truth_path, "the truth file"});
  if (!track_path.empty()) inputs.push_back({track_path, "the reference track"});
  if (!stations_path.empty()) inputs.push_back({stations_path, "the station file"});
  std::vector<NamedFile> outputs;
  if (!no_plot) outputs.push_back({svg_path, "--svg"});
  if (!csv_path.empty()) outputs.push_back({csv_path, "--csv"});
  if (!geojson_path.empty()) outputs.push_back({geojson_path, "--geojson"});
  if (!pos_path.empty()) outputs.push_back({pos_path, "--pos"});
  if (const auto problem = output_replacing_input(outputs, inputs)) return fail(2, *problem);

  std::vector<ResultEpoch> epochs;
  // Success means at least one epoch, with times increasing; the use of epochs.front() and
  // epochs.back() below rests on that.
  if (!read_result_file(result_path, epochs, error)) return fail(1, error);
  if (!truth_path.empty()) {
    reference = truth_reference(truth_path, error);
    if (!reference) return fail(1, error);
  }
  if (!context.date) {
    std::string warning;
    context.date = read_listing_date(listing_path, &warning);
    if (context.date) context.date_source = listing_path;
    if (!warning.empty()) warn(warning);
  }
  std::string warning;
  context.header = read_observation_header(observation_path, &warning);
  if (!warning.empty()) warn(warning);
  // The same string serves both readings; left uncleared, a warning about the observation file
  // could be printed a second time as one about the merge record.
  warning.clear();
  context.merge_record = read_merge_record(beside(result_path, "merge.json"), &warning);
  if (!warning.empty()) warn(warning);
  // Placed after the header and the date are settled, because the station's default name comes
  // from the one and its motion to the day from the other.
  if (!stations_path.empty()) {
    reference = station_file_reference(stations_path, station_name, context, error);
    if (!reference) return fail(1, error);
  }
  // Each line of a solution file starts with a calendar time. The test comes before the summary is
  // printed, so the run fails with no output written.
  if (!pos_path.empty() && !context.date) {
    return fail(1, "--pos " + pos_path +
                       ": needs the reference date (--date, or the dovra.lst beside the result "
                       "file)");
  }

  const Analysis analysis = analyse(epochs, reference);
  // Collected in a string, not printed yet, so that a track that cannot be read or matched ends
  // the run without half a report on standard output.
  std::string summary = format_summary(context, epochs, analysis);
  if (!track_path.empty()) {
    ReferenceTrack track;
    if (!read_reference_track(track_path, context.date, track, error)) return fail(1, error);
    const TrackComparison comparison =
        compare_with_track(epochs, analysis.positions, track, track_tolerance);
    // Without a single match there is nothing to compare; both time spans and the tolerance go
    // into the message, so that a shifted time scale or a wrong day can be seen from it.
    if (comparison.matched == 0) {
      return fail(1, fmt::format("{}: no epoch of the track ({:.3f} s to {:.3f} s) within {} s "
                                 "of a result epoch ({:.1f} s to {:.1f} s)",
                                 track_path, track.epochs.front().time, track.epochs.back().time,
                                 track_tolerance, epochs.front().time, epochs.back().time));
    }
    summary += format_track_comparison(track, comparison);
  }
  std::fputs(summary.c_str(), stdout);
  // Flushed and checked before any file is written: if the summary cannot be delivered, the run
  // ends with status 1 and the output files are untouched.
  if (const auto problem = standard_output_problem()) return fail(1, *problem);
  // Writes one file and lists it in a column: `what` is padded to 20 characters, so "CSV" is
  // followed by 17 spaces and the paths line up. The reason for a failure is left in the captured
  // `error`, which the callers pass to fail.
  const auto write = [&](const std::string& path, const std::string& text, const char* what) {
    if (!write_text_file(path, text, error)) return false;
    fmt::print("{:<20}{}\n", what, path);
    return true;
  };
  std::fputs("\n", stdout);
  // The && chains build each text just when its file is asked for. The files are written one after
  // the other, and a failure ends the run there with the earlier ones kept.
  if (!no_plot && !write(svg_path, svg_text(context, epochs, analysis), "Picture")) {
    return fail(1, error);
  }
  if (!csv_path.empty() && !write(csv_path, csv_text(context, epochs, analysis), "CSV")) {
    return fail(1, error);
  }
  if (!geojson_path.empty() &&
      !write(geojson_path, geojson_text(context, epochs, analysis), "GeoJSON")) {
    return fail(1, error);
  }
  if (!pos_path.empty() &&
      !write(pos_path, solution_text(context, epochs, analysis), "Solution file")) {
    return fail(1, error);
  }
  // The lines naming the written files were printed after the previous check and may still be
  // buffered. If they cannot be written, the status is 1 though the files themselves are complete.
  if (const auto problem = standard_output_problem()) return fail(1, *problem);
  return 0;
}
