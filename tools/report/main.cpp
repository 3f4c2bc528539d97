// dovra-report: reads a result file of dovra and prints what it says (epochs, gaps, the mean
// position and the north/east/up statistics against a reference), draws it as an SVG picture
// and writes CSV and GeoJSON files. Exit status 0, 2 for a bad command line, 1 for unreadable
// input or an output that cannot be written.
#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

#include "analysis.hpp"
#include "common/constants.hpp"
#include "export_files.hpp"
#include "input_files.hpp"
#include "svg_plot.hpp"

namespace {

using namespace dovra::report;

int fail(int status, const std::string& message) {
  fmt::print(stderr, "dovra-report: {}\n", message);
  return status;
}

// The file `name` in the directory of `result_path`.
std::string beside(const std::string& result_path, const char* name) {
  return (std::filesystem::path(result_path).parent_path() / name).string();
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{
      "Reads a result file of dovra (default dovra.out) and reports the epochs, gaps, mean "
      "position and the north/east/up offsets from a reference, with a picture (SVG) and files "
      "for other tools (CSV, GeoJSON). Without a reference the mean position is the reference.",
      "dovra-report"};
  std::string result_path = "dovra.out";
  std::string reference_text;
  std::string geodetic_text;
  std::string truth_path;
  std::string svg_path = "dovra-report.svg";
  std::string csv_path;
  std::string geojson_path;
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
  reference_option->excludes(geodetic_option)->excludes(truth_option);
  geodetic_option->excludes(truth_option);
  auto* svg_option = app.add_option("--svg", svg_path, "picture to write")
                         ->type_name("FILE")
                         ->capture_default_str();
  app.add_option("--csv", csv_path, "CSV table of every epoch to write")->type_name("FILE");
  app.add_option("--geojson", geojson_path, "GeoJSON track and reference to write")
      ->type_name("FILE");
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
    return app.exit(e);
  } catch (const CLI::ParseError& e) {
    return fail(2, std::string(e.what()) + " (see --help)");
  }

  if (version) {
    fmt::print("dovra-report {}\n", DOVRA_VERSION);
    return 0;
  }

  ReportContext context;
  context.result_path = result_path;
  if (!date_text.empty()) {
    context.date = dovra::tools::parse_date(date_text);
    if (!context.date) return fail(2, "--date: not a date YYYY-MM-DD: " + date_text);
    context.date_source = "--date";
  }
  std::optional<Reference> reference;
  if (!reference_text.empty()) {
    const auto values = parse_real_triple(reference_text);
    if (!values) return fail(2, "--reference: not three numbers X,Y,Z: " + reference_text);
    const dovra::Vec3 point{(*values)[0], (*values)[1], (*values)[2]};
    reference = Reference{point, cartesian_to_geodetic(point), "--reference"};
  } else if (!geodetic_text.empty()) {
    const auto values = parse_real_triple(geodetic_text);
    if (!values || std::fabs((*values)[0]) > 90.0 || std::fabs((*values)[1]) > 360.0) {
      return fail(2, "--reference-geodetic: not a latitude, longitude and height LAT,LON,H: " +
                         geodetic_text);
    }
    const Geodetic point{(*values)[0] / dovra::DEGREES_PER_RADIAN,
                         (*values)[1] / dovra::DEGREES_PER_RADIAN, (*values)[2]};
    reference = Reference{geodetic_to_cartesian(point), point, "--reference-geodetic"};
  }

  std::vector<ResultEpoch> epochs;
  std::string error;
  if (!read_result_file(result_path, epochs, error)) return fail(1, error);
  if (!truth_path.empty()) {
    TruthPosition truth;
    if (!read_truth_file(truth_path, truth, error)) return fail(1, error);
    if (truth.geodetic) {
      const Geodetic point{truth.values[0] / dovra::DEGREES_PER_RADIAN,
                           truth.values[1] / dovra::DEGREES_PER_RADIAN, truth.values[2]};
      reference = Reference{geodetic_to_cartesian(point), point, "truth file " + truth_path};
    } else {
      const dovra::Vec3 point{truth.values[0], truth.values[1], truth.values[2]};
      reference = Reference{point, cartesian_to_geodetic(point), "truth file " + truth_path};
    }
  }
  if (!context.date) {
    context.date = read_listing_date(beside(result_path, "dovra.lst"));
    if (context.date) context.date_source = beside(result_path, "dovra.lst");
  }
  context.header = read_observation_header(beside(result_path, "tarsel.out"));

  const Analysis analysis = analyse(epochs, reference);
  std::fputs(format_summary(context, epochs, analysis).c_str(), stdout);
  std::fflush(stdout);
  const auto write = [&](const std::string& path, const std::string& text, const char* what) {
    if (!write_text_file(path, text, error)) return false;
    fmt::print("{:<20}{}\n", what, path);
    return true;
  };
  std::fputs("\n", stdout);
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
  return 0;
}
