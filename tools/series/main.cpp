// dovra-series: reads many days' results of dovra (the network workflow's job folders, or a
// list of result files with their dates) and writes, per station, the daily series as CSV, its
// picture as SVG and the summary of its robust trend. Exit status 0, 2 for a bad command line,
// 1 for input that cannot be used or an output that cannot be written.
#include <fmt/format.h>
#include <sys/stat.h>

#include <CLI/CLI.hpp>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "series_input.hpp"
#include "series_plot.hpp"
#include "series_text.hpp"
#include "station_series.hpp"
#include "tools/common/atomic_output_file.hpp"
#include "tools/common/station_position.hpp"

namespace {

using namespace dovra::series;
namespace fs = std::filesystem;

// Takes the command from its arguments to its files in stages, each of which can end in `fail`
// with status 2 for the command line or 1 for input and output. The days are gathered from job
// folders or a list, grouped by station and matched with the references, and every station's
// series is then built in memory. Only after that are the output names checked against the inputs
// and the files written, so unusable input is reported before the output folder is touched.
int fail(int status, const std::string& message) {
  fmt::print(stderr, "dovra-series: {}\n", message);
  return status;
}

// The --reference values by station ("" for one given without a station's name).
bool parse_references(const std::vector<std::string>& texts,
                      std::map<std::string, dovra::Vec3>& references, std::string& error) {
  for (const std::string& text : texts) {
    // The first '=' parts the name from the position: "ABCD=1,2,3" is kept under ABCD, and "1,2,3"
    // under the empty name.
    const std::size_t equals = text.find('=');
    const std::string station = equals == std::string::npos ? "" : text.substr(0, equals);
    const std::string position = equals == std::string::npos ? text : text.substr(equals + 1);
    std::string why;
    const auto point = dovra::tools::parse_earth_fixed_position(position, why);
    if (!point) {
      error = fmt::format("--reference '{}': {}", text, why);
      return false;
    }
    // emplace leaves an earlier entry as it is and reports the clash, so two references without a
    // name are refused just like two for one station.
    if (!references.emplace(station, *point).second) {
      error = fmt::format("--reference '{}': a second reference for {}", text,
                          station.empty() ? "the station" : station);
      return false;
    }
  }
  return true;
}

// The files written for a station, by their names' endings.
constexpr const char* CSV_ENDING = ".series.csv";
constexpr const char* SUMMARY_ENDING = ".trend.txt";
constexpr const char* PICTURE_ENDING = ".series.svg";

// A file's identity: its device and inode.
std::optional<std::pair<dev_t, ino_t>> identity(const fs::path& path) {
  struct stat status {};
  // stat follows symbolic links, so a link and its target have the same identity. A path that
  // cannot be examined has none and matches nothing.
  if (::stat(path.c_str(), &status) != 0) return std::nullopt;
  return std::pair{status.st_dev, status.st_ino};
}

// The first output in `folder` that is already one of the inputs (the list, the result files)
// under some name, if any. Inputs are looked at only when an output exists already.
std::optional<fs::path> output_among_inputs(
    const fs::path& folder, const std::string& list,
    const std::map<std::string, std::vector<DayFile>>& stations) {
  // Keyed by identity rather than by path, so that a hard link, a symbolic link or another
  // spelling of the same file is recognised. The picture's name is looked up even with --no-plot.
  std::map<std::pair<dev_t, ino_t>, fs::path> existing;
  for (const auto& [station, files] : stations) {
    for (const char* ending : {CSV_ENDING, SUMMARY_ENDING, PICTURE_ENDING}) {
      const fs::path output = folder / (station + ending);
      if (const auto id = identity(output)) existing.emplace(*id, output);
    }
  }
  if (existing.empty()) return std::nullopt;
  const auto clash = [&](const fs::path& input) -> std::optional<fs::path> {
    const auto id = identity(input);
    if (!id || !existing.count(*id)) return std::nullopt;
    return existing.at(*id);
  };
  // With job folders there is no list, and only the result files are compared.
  if (!list.empty()) {
    if (auto output = clash(list)) return output;
  }
  for (const auto& [station, files] : stations) {
    for (const DayFile& file : files) {
      if (auto output = clash(file.result)) return output;
    }
  }
  return std::nullopt;
}

// Writes the station's files together: all of them or none.
bool write_station_files(const fs::path& folder, const StationSeries& series, bool plot,
                         std::vector<std::string>& written, std::string& error) {
  // Owned here until the function returns, so the plain pointers in `group` stay valid through the
  // commit and the reading of the targets.
  std::vector<std::unique_ptr<dovra::tools::AtomicOutputFile>> files;
  const auto add = [&](const char* ending, const std::string& text) {
    files.push_back(
        std::make_unique<dovra::tools::AtomicOutputFile>(folder / (series.station + ending)));
    files.back()->write(text);
  };
  add(CSV_ENDING, csv_text(series));
  add(SUMMARY_ENDING, summary_text(series));
  if (plot) add(PICTURE_ENDING, svg_text(series));
  std::vector<dovra::tools::AtomicOutputFile*> group;
  for (const auto& file : files) group.push_back(file.get());
  if (!dovra::tools::commit_together(group, error)) return false;
  // Reached only after the whole group is committed, so a station that fails adds no path to the
  // closing "Written" lines.
  for (const auto* file : group) written.push_back(file->target().string());
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  dovra::tools::prepare_output_signals();
  CLI::App app{
      "Reads many days' results of dovra, from the network workflow's job folders or from a "
      "list of result files with their dates, and writes per station a daily series (CSV), its "
      "picture (SVG) and a robust trend with the velocity in mm/yr (text).",
      "dovra-series"};
  std::string jobs = "jobs";
  std::string list;
  std::string output = ".";
  std::vector<std::string> reference_texts;
  bool seasonal = false;
  bool no_plot = false;
  bool version = false;
  auto* jobs_option = app.add_option("--jobs", jobs, "folder of job folders, one a day")
                          ->type_name("DIR")
                          ->capture_default_str();
  // The exclusion applies to a --jobs given on the command line. The default folder does not
  // count, so --list works alone.
  app.add_option("--list", list, "file of lines 'RESULT-FILE YYYY-MM-DD' instead of job folders")
      ->type_name("FILE")
      ->excludes(jobs_option);
  app.add_option("-o,--output-dir", output,
                 "folder for STATION.series.csv, STATION.series.svg, STATION.trend.txt")
      ->type_name("DIR")
      ->capture_default_str();
  // Each --reference takes one value, so that several stations need the option repeated and a
  // following word is not taken as another position.
  app.add_option("--reference", reference_texts,
                 "a station's reference X,Y,Z (Earth-fixed, m), repeatable; without one the "
                 "mean of the station's first day")
      ->type_name("[STATION=]X,Y,Z")
      ->allow_extra_args(false);
  app.add_flag("--seasonal", seasonal, "fit annual and semi-annual terms with the trend");
  app.add_flag("--no-plot", no_plot, "write no picture");
  app.add_flag("--version", version, "print the version and exit");
  try {
    // CallForHelp is itself a ParseError, so its handler must come first. Otherwise --help would
    // be reported as a bad command line with status 2.
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp& e) {
    return app.exit(e);
  } catch (const CLI::ParseError& e) {
    return fail(2, std::string(e.what()) + " (see --help)");
  }
  if (version) {
    fmt::print("dovra-series {}\n", DOVRA_VERSION);
    return 0;
  }

  std::string error;
  std::map<std::string, dovra::Vec3> references;
  if (!parse_references(reference_texts, references, error)) return fail(2, error);

  std::vector<DayFile> days;
  std::vector<std::string> notices;
  const bool gathered = list.empty() ? gather_job_folders(jobs, days, notices, error)
                                     : gather_day_list(list, days, error);
  // Printed before the result is tested, so the skipped jobs are named even when gathering fails
  // because none was left.
  for (const std::string& notice : notices) fmt::print(stderr, "dovra-series: {}\n", notice);
  if (!gathered) return fail(1, error);
  std::map<std::string, std::vector<DayFile>> stations;
  if (!group_by_station(std::move(days), stations, error)) return fail(1, error);
  // One unnamed position cannot serve several stations. The number of stations is known only after
  // grouping, but the fault lies in the command line, hence status 2.
  if (references.count("") && stations.size() > 1) {
    return fail(2, fmt::format("--reference without a station's name, but the input holds {} "
                               "stations: give STATION=X,Y,Z",
                               stations.size()));
  }
  // A misspelt station name ends the run here. Without this test its reference would go unused and
  // the station would be built without it.
  for (const auto& [station, point] : references) {
    if (!station.empty() && !stations.count(station)) {
      return fail(2, fmt::format("--reference: no station {} in the input", station));
    }
  }

  // Sized beforehand, one element for each station, filled in the map's order. Summaries and files
  // therefore come out sorted by station name.
  std::vector<StationSeries> all(stations.size());
  std::size_t index = 0;
  for (const auto& [station, files] : stations) {
    std::optional<dovra::Vec3> reference;
    // The station's own reference goes before the unnamed one. With neither, `reference` stays
    // empty and the series is built without a given point.
    if (const auto found = references.find(station); found != references.end()) {
      reference = found->second;
    } else if (const auto unnamed = references.find(""); unnamed != references.end()) {
      reference = unnamed->second;
    }
    if (!build_station_series(station, files, reference, seasonal, all[index++], error)) {
      return fail(1, error);
    }
  }

  // Nothing is written over an input, whatever its name: a day list named after its station
  // would otherwise be replaced by that station's summary.
  if (const auto clash = output_among_inputs(output, list, stations)) {
    return fail(
        1, fmt::format("{}: is one of the inputs; choose another --output-dir", clash->string()));
  }
  std::error_code failure;
  // A folder that already exists is no error, though the call then returns false, so the error
  // code is tested instead of the result.
  fs::create_directories(output, failure);
  if (failure) return fail(1, fmt::format("{}: cannot be created: {}", output, failure.message()));
  std::vector<std::string> written;
  // Files are committed station by station: if the third station fails, the files of the first two
  // remain and no "Written" line is printed.
  for (const StationSeries& series : all) {
    std::fputs(summary_text(series).c_str(), stdout);
    std::fputs("\n", stdout);
    if (!write_station_files(output, series, !no_plot, written, error)) return fail(1, error);
  }
  for (const std::string& path : written) fmt::print("Written  {}\n", path);
  return 0;
}
