// Gathering the days of the series from job folders or a day list, and grouping them.
#include "series_input.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <limits>
#include <optional>
#include <sstream>
#include <system_error>

#include "input_files.hpp"
#include "tools/common/calendar.hpp"
#include "tools/common/text_fields.hpp"

namespace dovra::series {

namespace {

namespace fs = std::filesystem;

// Turns job folders or a day list into DayFile records, then sorts these into one run of days per
// station. Job folders get their date from the files inside them, and unfinished ones are skipped
// with a notice; a list states its dates, which are checked against the listing beside each
// result. Both ways settle on a station name from what lies around the result. group_by_station
// comes last and must run before the names are used in output paths, since it is the step that
// checks their characters and refuses two results for one day.
constexpr std::string_view END_OF_PROCESSING = "End of Processing";

// A listing of dovra is a few lines (80 bytes after a normal run); more is not read.
constexpr std::size_t LISTING_BYTES_READ = 64 * 1024;
// The first record of an observation file is a date "YYYY M D".
constexpr std::size_t DATE_RECORD_BYTES_READ = 256;

// Only regular files are read: a FIFO or a device would hold the program or feed it forever.
enum class Presence { ABSENT, REGULAR, OTHER };
Presence presence(const fs::path& path) {
  std::error_code failure;
  const fs::file_status status = fs::status(path, failure);
  // A path whose status cannot be read counts as absent, like a missing one. Links are followed,
  // so a link to a regular file is REGULAR.
  if (failure || status.type() == fs::file_type::not_found) return Presence::ABSENT;
  return status.type() == fs::file_type::regular ? Presence::REGULAR : Presence::OTHER;
}

// Up to `limit` bytes of a regular file; nothing when it cannot be read.
std::optional<std::string> read_text(const fs::path& path, std::size_t limit) {
  if (presence(path) != Presence::REGULAR) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::string bytes;
  char buffer[65536];
  // The last block is usually short: the read then fails, yet gcount still gives its bytes. The
  // loop therefore tests the count and not the stream.
  while (bytes.size() < limit && in.read(buffer, sizeof buffer).gcount() > 0) {
    bytes.append(buffer, static_cast<std::size_t>(in.gcount()));
  }
  // End of file sets only the eof and fail bits. The bad bit means a read error, and then the part
  // already read is not used.
  if (in.bad()) return std::nullopt;
  // Whole blocks are appended, so a limit of 256 may bring in 65536 bytes, which are cut here.
  if (bytes.size() > limit) bytes.resize(limit);
  return bytes;
}

// The files beside a result that are read, when they are there, must be regular files.
bool check_companions(const fs::path& folder, const std::string& where, std::string& error) {
  for (const char* name : {"dovra.lst", "tarsel.out"}) {
    // Only OTHER is refused. An absent companion passes, because each caller can do without it.
    if (presence(folder / name) == Presence::OTHER) {
      error = fmt::format("{}: {} is not a regular file", where, (folder / name).string());
      return false;
    }
  }
  return true;
}

// The reference date of tarsel.out's first record: year, month and day as free-format integers.
std::optional<tools::CalendarDate> observation_file_date(const fs::path& path) {
  const auto start = read_text(path, DATE_RECORD_BYTES_READ);
  if (!start) return std::nullopt;
  // Without a newline find gives npos, and substr then takes all the text that was read.
  std::istringstream words(start->substr(0, start->find('\n')));
  std::string year, month, day, rest;
  // Exactly three words are accepted: a fourth word, like a missing one, means that the record is
  // no date.
  if (!(words >> year >> month >> day) || (words >> rest)) return std::nullopt;
  tools::CalendarDate date;
  const auto y = tools::parse_integer<int>(year);
  const auto m = tools::parse_integer<int>(month);
  const auto d = tools::parse_integer<int>(day);
  if (!y || !m || !d) return std::nullopt;
  date = {*y, *m, *d};
  if (!tools::is_valid_date(date)) return std::nullopt;
  return date;
}

bool same_date(const tools::CalendarDate& a, const tools::CalendarDate& b) {
  return a.year == b.year && a.month == b.month && a.day == b.day;
}

// Station 2 of the header of the tarsel.out in `folder`, when there is one.
std::optional<std::string> header_station(const fs::path& folder) {
  const auto header = report::read_observation_header((folder / "tarsel.out").string());
  if (!header) return std::nullopt;
  return header->station2;
}

// The job name without dovra-jobs' suffix "_YYYYDDD" (year and day of the year).
std::optional<std::string> station_of_job_name(const std::string& job) {
  constexpr std::size_t SUFFIX = 8;
  // The length test also guards the index after it, and leaves at least one character for the
  // station. "ABCD_2021075" has 12 characters, its underscore is at 12 - 8 = 4, and the result is
  // "ABCD".
  if (job.size() <= SUFFIX || job[job.size() - SUFFIX] != '_') return std::nullopt;
  const std::string_view digits = std::string_view(job).substr(job.size() - SUFFIX + 1);
  if (!std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    return std::nullopt;
  }
  return job.substr(0, job.size() - SUFFIX);
}

bool valid_station_name(const std::string& name) {
  // The name becomes the start of a file name. Refusing a leading dot rules out hidden files and
  // "..", and the characters below leave out the slash, so the output stays in its folder.
  if (name.empty() || name.front() == '.') return false;
  // Ranges are spelled out so that the answer does not depend on the locale, and bytes beyond
  // ASCII are refused.
  return std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' ||
           c == '_' || c == '-';
  });
}

}  // namespace

bool gather_job_folders(const fs::path& jobs, std::vector<DayFile>& days,
                        std::vector<std::string>& notices, std::string& error) {
  std::error_code failure;
  std::vector<fs::path> folders;
  // The forms that take an error code do not throw. An error ends the loop and is reported after
  // it, so a partly read folder is never used.
  for (fs::directory_iterator entry(jobs, failure), end; !failure && entry != end;
       entry.increment(failure)) {
    std::error_code kind;
    if (entry->is_directory(kind)) folders.push_back(entry->path());
  }
  if (failure) {
    error = fmt::format("{}: not a readable folder of jobs: {}", jobs.string(), failure.message());
    return false;
  }
  // The order of a directory is unspecified. Sorting makes the notices and the first error the
  // same from run to run.
  std::sort(folders.begin(), folders.end());
  for (const fs::path& folder : folders) {
    const std::string job = folder.filename().string();
    const Presence result = presence(folder / "dovra.out");
    if (result == Presence::OTHER) {
      error = fmt::format("job {}: {} is not a regular file", job, (folder / "dovra.out").string());
      return false;
    }
    if (result == Presence::ABSENT) {
      notices.push_back(fmt::format("job {}: skipped, no dovra.out", job));
      continue;
    }
    if (!check_companions(folder, "job " + job, error)) return false;
    const auto listing = read_text(folder / "dovra.lst", LISTING_BYTES_READ);
    // Only a listing that was read and lacks the closing words causes a skip. A job without a
    // listing goes on and can take its date from tarsel.out.
    if (listing && listing->find(END_OF_PROCESSING) == std::string::npos) {
      notices.push_back(fmt::format(
          "job {}: skipped, its dovra.lst has no \"End of Processing\" (dovra stopped)", job));
      continue;
    }
    const auto listing_date = report::read_listing_date((folder / "dovra.lst").string());
    const auto header_date = observation_file_date(folder / "tarsel.out");
    if (!listing_date && !header_date) {
      error = fmt::format("job {}: no reference date (neither dovra.lst nor tarsel.out gives one)",
                          job);
      return false;
    }
    // When both files give a date they must agree. When one does, it is enough.
    if (listing_date && header_date && !same_date(*listing_date, *header_date)) {
      error = fmt::format("job {}: dovra.lst's date {} differs from tarsel.out's {}", job,
                          tools::date_text(*listing_date), tools::date_text(*header_date));
      return false;
    }
    DayFile day;
    day.mjd = tools::modified_julian_day(listing_date ? *listing_date : *header_date);
    day.result = folder / "dovra.out";
    day.origin = "job " + job;
    const auto from_name = station_of_job_name(job);
    // The header is read only if the folder's name has no date suffix. The last resort is the
    // whole folder name, so "test1" without a header is station "test1".
    const auto from_header = from_name ? std::nullopt : header_station(folder);
    day.station = from_name ? *from_name : from_header ? *from_header : job;
    days.push_back(std::move(day));
  }
  // The test covers anything already in `days`, so the caller must pass it empty.
  if (days.empty()) {
    error = fmt::format("{}: no job folder holds a dovra.out", jobs.string());
    return false;
  }
  return true;
}

bool gather_day_list(const fs::path& list, std::vector<DayFile>& days, std::string& error) {
  // Read without a limit, since a list cut short would lose its last days unnoticed.
  const auto text = read_text(list, std::numeric_limits<std::size_t>::max());
  if (!text) {
    error = list.string() + ": cannot be read";
    return false;
  }
  const fs::path folder = list.parent_path();
  struct Previous {
    std::int64_t mjd;
    std::size_t line;
  };
  // The latest day and its line for each station, so lines of different stations may be mixed
  // while each station's own dates must rise.
  std::map<std::string, Previous> previous;
  std::istringstream lines(*text);
  std::size_t number = 0;
  for (std::string line; std::getline(lines, line);) {
    // Counted before blank lines and '#' lines are passed over, so messages give the line's place
    // in the file.
    ++number;
    const std::string_view content = tools::trim(line);
    if (content.empty() || content.front() == '#') continue;
    const std::string where = fmt::format("{}:{}", list.string(), number);
    // The date is the last word, so the file name may hold blanks: "day one.out 2021-03-16" is
    // split at its second blank. A line of one word has no blank and is refused.
    const std::size_t blank = content.find_last_of(" \t");
    const auto date = blank == std::string_view::npos
                          ? std::nullopt
                          : tools::parse_date(content.substr(blank + 1));
    if (!date) {
      error = where + ": expected a result file and its date YYYY-MM-DD";
      return false;
    }
    DayFile day;
    // A relative name starts from the list's folder, not from the working folder. An absolute name
    // replaces `folder` in the join.
    day.result = folder / fs::path(std::string(tools::trim(content.substr(0, blank))));
    day.mjd = tools::modified_julian_day(*date);
    day.origin = where;
    if (presence(day.result) == Presence::ABSENT) {
      error = fmt::format("{}: {}: no such file", where, day.result.string());
      return false;
    }
    const fs::path beside = day.result.parent_path();
    if (presence(day.result) == Presence::OTHER) {
      error = fmt::format("{}: {} is not a regular file", where, day.result.string());
      return false;
    }
    if (!check_companions(beside, where, error)) return false;
    const auto listing_date = report::read_listing_date((beside / "dovra.lst").string());
    if (listing_date && !same_date(*listing_date, *date)) {
      error = fmt::format("{}: date {} differs from {}'s {}", where, tools::date_text(*date),
                          (beside / "dovra.lst").string(), tools::date_text(*listing_date));
      return false;
    }
    const auto station = header_station(beside);
    // Without a header the list's own name serves: ABCD.txt gives station ABCD for every such
    // line.
    day.station = station ? *station : list.stem().string();
    // try_emplace leaves an existing entry alone, so `before` still holds the earlier day for the
    // comparison and is updated only after it.
    const auto [before, first] = previous.try_emplace(day.station, Previous{day.mjd, number});
    if (!first) {
      if (day.mjd <= before->second.mjd) {
        error = fmt::format(
            "{}: {}'s date {} does not follow {} of line {} (dates out of order or repeated)",
            where, day.station, tools::date_text(*date),
            tools::date_text(tools::date_of_modified_julian_day(before->second.mjd)),
            before->second.line);
        return false;
      }
      before->second = {day.mjd, number};
    }
    days.push_back(std::move(day));
  }
  if (days.empty()) {
    error = list.string() + ": lists no result file";
    return false;
  }
  return true;
}

bool group_by_station(std::vector<DayFile> days,
                      std::map<std::string, std::vector<DayFile>>& stations, std::string& error) {
  for (DayFile& day : days) {
    if (!valid_station_name(day.station)) {
      error = fmt::format(
          "{}: station name {} cannot name the output files (letters, digits, "
          "'.', '_' and '-')",
          day.origin, tools::quoted_excerpt(day.station));
      return false;
    }
    // The subscript has finished with the name before push_back moves the record away.
    stations[day.station].push_back(std::move(day));
  }
  for (auto& [station, series] : stations) {
    // Sorting by day puts two results for one day side by side, so comparing neighbours finds
    // every repeat. Equal days keep their input order, which the message follows.
    std::stable_sort(series.begin(), series.end(),
                     [](const DayFile& a, const DayFile& b) { return a.mjd < b.mjd; });
    for (std::size_t i = 1; i < series.size(); ++i) {
      if (series[i].mjd == series[i - 1].mjd) {
        error = fmt::format("station {}: two results for {}: {} and {}", station,
                            tools::date_text(tools::date_of_modified_julian_day(series[i].mjd)),
                            series[i - 1].origin, series[i].origin);
        return false;
      }
    }
  }
  return true;
}

}  // namespace dovra::series
