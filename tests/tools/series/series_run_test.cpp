// Runs of the dovra-series executable in scratch folders: job folders and day lists of
// synthetic result files to the station files, the picture checked as XML, and the refusals of
// input that cannot make a series.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <GeographicLib/Geocentric.hpp>
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "series_fixtures.hpp"
#include "support/scratch_dir.hpp"
#include "tools/common/calendar.hpp"

namespace dovra::series {
namespace {

using dovra::testing::file_exists;
using dovra::testing::read_file;
using dovra::testing::run_program;
using dovra::testing::RunResult;
using dovra::testing::ScratchDir;
using dovra::testing::write_file;
using testing::day_file;
using testing::listing;
using testing::observation_header;

RunResult run_series(const std::vector<std::string>& arguments) {
  return run_program(DOVRA_SERIES_EXECUTABLE, arguments);
}

bool contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// Counts newlines, so a last line without one is not counted. A CSV file of n days gives n + 1
// with its header.
std::size_t line_count(const std::string& text) {
  return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
}

// A job folder jobs/<job> of day `mjd` with a result file of three epochs about `centre`.
void write_job(const std::string& job, std::int64_t mjd, const std::array<double, 3>& centre,
               bool with_header = true, const std::string& jobs = "jobs") {
  // One date serves both the listing and the observation header, so the two can never disagree
  // within a job made here.
  const tools::CalendarDate date = tools::date_of_modified_julian_day(mjd);
  const std::string folder = jobs + "/" + job + "/";
  std::filesystem::create_directories(folder);
  write_file(folder + "dovra.out", day_file(centre));
  write_file(folder + "dovra.lst", listing(date.year, date.month, date.day));
  // Without tarsel.out the job name is the one place left that tells the station.
  if (with_header) {
    write_file(folder + "tarsel.out", observation_header(date.year, date.month, date.day, "ROV1"));
  }
}

// The job name dovra-jobs gives a station's day: "<station>_<YYYY><DDD>".
std::string job_name(const std::string& station, std::int64_t mjd) {
  const tools::CalendarDate date = tools::date_of_modified_julian_day(mjd);
  // The day of the year is padded to three digits: 2024-03-10 is day 70, so rov1 gets
  // rov1_2024070.
  return fmt::format("{}_{:04d}{:03d}", station, date.year, tools::day_of_year(date));
}

bool well_formed_xml(const std::string& path) {
  const RunResult parse =
      run_program("/usr/bin/python3",
                  {"-c", "import sys, xml.etree.ElementTree as E; E.parse(sys.argv[1])", path});
  return parse.exit_status == 0;
}

constexpr std::int64_t FIRST_DAY = 60379;  // 2024-03-10

TEST(SeriesRun, JobFoldersGiveEachStationItsFiles) {
  ScratchDir scratch;
  // rov1: 400 days of every other day moving 3 mm/yr north and 2 mm/yr up, the merged inputs
  // deleted (no tarsel.out) on most days; one day 20 cm high, and a day that dovra stopped.
  for (int d = 0; d < 400; d += 2) {
    // The division is in floating point and uses the year of 365.25 days, so the slopes put in
    // here come back from the trend as 3.00 and 2.00 mm/yr.
    const double years = d / 365.25;
    // The header is written for d = 0, 50, ... 350 only, 8 of the 200 days. It names ROV1, yet
    // those days are expected in the series rov1: a station and date in the job name go before the
    // header.
    write_job(job_name("rov1", FIRST_DAY + d), FIRST_DAY + d,
              {0.003 * years, 0.0, 0.002 * years + (d == 100 ? 0.2 : 0.0)}, d % 50 == 0);
  }
  // Day 201 is d = 131, an odd day between two good ones. Were it taken in, the CSV file would
  // have one line more and the summary one gap fewer.
  std::filesystem::create_directories("jobs/rov1_2024201");
  write_file("jobs/rov1_2024201/dovra.out", day_file({0, 0, 0}));
  write_file("jobs/rov1_2024201/dovra.lst", listing(2024, 7, 19, false));
  // A job not run, and a prepared job whose name has no date: named by its tarsel.out.
  std::filesystem::create_directories("jobs/rov2_2024070/log");
  write_job("prepared", FIRST_DAY, {0.0, 0.0, 0.0});
  write_job("prepared-2", FIRST_DAY + 1, {0.001, 0.0, 0.0});

  // The folder series does not exist yet; the run has to create it.
  const RunResult run = run_series({"--jobs", "jobs", "-o", "series"});
  ASSERT_EQ(run.exit_status, 0) << run.standard_error;
  // Skipped jobs are told on standard error but leave the exit status at 0. The whole text is
  // compared, so a further warning would fail the test too.
  EXPECT_EQ(run.standard_error,
            "dovra-series: job rov1_2024201: skipped, its dovra.lst has no \"End of Processing\" "
            "(dovra stopped)\n"
            "dovra-series: job rov2_2024070: skipped, no dovra.out\n");
  const std::string csv = read_file("series/rov1.series.csv");
  // The header and 200 days, d = 0 to 398 in steps of 2.
  EXPECT_EQ(line_count(csv), 201u);
  // The latitude ends in 6600 and not in the station's 6597 because the result files carry nine
  // decimals, and the mean is taken from those.
  EXPECT_EQ(csv.substr(csv.find('\n') + 1, 30), "2024-03-10,3,47.0359546600,8.0");
  // Day 100, the outlier.
  const std::size_t outlier = csv.find("\n2024-06-18,3,");
  ASSERT_NE(outlier, std::string::npos);
  // The search starts one past the match, since the match itself begins with the newline before
  // the row. The last three characters of the row are then the outlier flag and its line end.
  EXPECT_EQ(csv.substr(csv.find('\n', outlier + 1) - 2, 3), ",1\n");
  const std::string summary = read_file("series/rov1.trend.txt");
  // Between 200 days two apart lie 199 single missing days. With all gaps equally long, the first
  // one is named.
  EXPECT_TRUE(contains(summary,
                       "Gaps                199 days without a result in 199 gaps, "
                       "the longest 1 day from 2024-03-11\n"))
      << summary;
  EXPECT_TRUE(contains(summary, "the mean of the first day, 2024-03-10")) << summary;
  EXPECT_TRUE(contains(summary, "north                 3.00")) << summary;
  // This holds only if the high day is left out of the fit: 0.2 m at day 100, 99 days before the
  // middle of the span, would pull the velocity down by about 2.7 mm/yr.
  EXPECT_TRUE(contains(summary, "up                    2.00")) << summary;
  EXPECT_TRUE(contains(summary, "Outliers            2024-06-18\n")) << summary;
  EXPECT_TRUE(contains(run.standard_output, summary));
  EXPECT_TRUE(well_formed_xml("series/rov1.series.svg"));
  // The prepared jobs are station ROV1 of their tarsel.out's header, a series of their own.
  EXPECT_EQ(line_count(read_file("series/ROV1.series.csv")), 3u);
  EXPECT_TRUE(well_formed_xml("series/ROV1.series.svg"));
  EXPECT_TRUE(contains(run.standard_output, "Written  series/ROV1.series.svg\n"));
}

TEST(SeriesRun, DayListWithReferenceAndSeasonalTerms) {
  ScratchDir scratch;
  // The space in the folder name shows that the date is taken from the end of a list line and not
  // from its second word.
  std::filesystem::create_directories("archive/day one");
  // A comment and an empty line come first; both have to be passed over.
  std::string list = "# rover STA2, from the archive\n\n";
  for (int d = 0; d < 400; d += 5) {
    const std::string path = d == 0 ? "archive/day one/dovra.out" : fmt::format("d{}.out", d);
    // West at 4 mm/yr, the only motion in these files, which the seasonal terms must not take up.
    write_file(path, day_file({0.0, -0.004 * d / 365.25, 0.0}));
    list += fmt::format("{}  {}\n", path,
                        tools::date_text(tools::date_of_modified_julian_day(FIRST_DAY + d)));
  }
  // The station is named after the list file, so the outputs are sta2.*, whatever the comment
  // inside the list says. Without an output option they go to the current folder.
  write_file("sta2.txt", list);
  // The reference 1 m south of the station's point.
  const GeographicLib::LocalCartesian frame(testing::STATION_LATITUDE, testing::STATION_LONGITUDE,
                                            testing::STATION_HEIGHT);
  double latitude = 0.0, longitude = 0.0, height = 0.0, x = 0.0, y = 0.0, z = 0.0;
  // The arguments are in the order east, north, up, so -1.0 in second place is the metre south.
  // The option wants geocentric X, Y, Z, hence the second conversion.
  frame.Reverse(0.0, -1.0, 0.0, latitude, longitude, height);
  GeographicLib::Geocentric::WGS84().Forward(latitude, longitude, height, x, y, z);
  const RunResult run = run_series({"--list", "sta2.txt", "--seasonal", "--no-plot", "--reference",
                                    fmt::format("{:.4f},{:.4f},{:.4f}", x, y, z)});
  ASSERT_EQ(run.exit_status, 0) << run.standard_error;
  // These result files have no dovra.lst beside them, and that brings no warning for a day list.
  EXPECT_EQ(run.standard_error, "");
  const std::string csv = read_file("sta2.series.csv");
  EXPECT_EQ(line_count(csv), 81u);
  // The first day 1 m north of the reference (to dovra.out's 1e-9 degrees), its epochs 1 cm
  // apart in north and up.
  const std::string first = csv.substr(csv.find('\n') + 1, csv.find('\n', csv.find('\n') + 1));
  EXPECT_TRUE(contains(first, "4644884.0565,1.000")) << first;
  // The norths are -1, 0 and 1 cm about their mean: the standard deviation is sqrt(2 / 2) = 1 cm,
  // and the standard error 1 / sqrt(3) = 0.58 cm. East does not vary, and the last 0 says that the
  // day is no outlier.
  EXPECT_TRUE(contains(first, ",0.0100,0.0000,0.0100,0.0058,0.0000,0.0058,0\n")) << first;
  const std::string summary = read_file("sta2.trend.txt");
  EXPECT_TRUE(contains(summary,
                       "Trend               offset, velocity, annual and semi-annual "
                       "terms, 80 of 80 days used"))
      << summary;
  EXPECT_TRUE(contains(summary, "east                 -4.00")) << summary;
  EXPECT_TRUE(contains(summary, "m), --reference\n")) << summary;
  EXPECT_FALSE(file_exists("sta2.series.svg"));
}

TEST(SeriesRun, RefusesInputThatCannotMakeASeries) {
  struct Case {
    const char* name;
    std::vector<std::string> arguments;
    std::string list;  // written as days.txt
    // 1 when the input cannot make a series, 2 when the options themselves are refused.
    int status;
    // Looked for as a part of the output right after the program's name, so it may stop before the
    // end of the real message.
    std::string message;
  };
  const std::vector<Case> cases = {
      {"missing file",
       {"--list", "days.txt"},
       "a.out 2024-03-10\nnone.out 2024-03-11\n",
       1,
       "days.txt:2: none.out: no such file"},
      {"not a result file",
       {"--list", "days.txt"},
       "a.out 2024-03-10\nbad.out 2024-03-11\n",
       1,
       "days.txt:2: bad.out:2: not a result line: 20 characters instead of 52"},
      {"out of order",
       {"--list", "days.txt"},
       "a.out 2024-03-10\nb.out 2024-03-09\n",
       1,
       "days.txt:2: days's date 2024-03-09 does not follow 2024-03-10 of line 1 (dates out of "
       "order or repeated)"},
      {"repeated",
       {"--list", "days.txt"},
       "a.out 2024-03-10\nb.out 2024-03-10\n",
       1,
       "days.txt:2: days's date 2024-03-10 does not follow 2024-03-10 of line 1"},
      {"one day",
       {"--list", "days.txt"},
       "a.out 2024-03-10\n",
       1,
       "station days: 1 day: a trend needs at least two days"},
      {"no date",
       {"--list", "days.txt"},
       "a.out\n",
       1,
       "days.txt:1: expected a result file and its date YYYY-MM-DD"},
      {"date of another day",
       {"--list", "days.txt"},
       "a.out 2024-03-10\nlisted/dovra.out 2024-03-12\n",
       1,
       "days.txt:2: date 2024-03-12 differs from listed/dovra.lst's 2024-03-11"},
      {"output over an input",
       {"--list", "days.txt"},
       "a.out 2024-03-10\nold/days.series.csv 2024-03-11\n",
       1,
       "./days.series.csv: is one of the inputs; choose another --output-dir"},
      {"a FIFO beside",
       {"--list", "days.txt"},
       "a.out 2024-03-10\nfifo/dovra.out 2024-03-11\n",
       1,
       "days.txt:2: fifo/dovra.lst is not a regular file"},
      {"no list", {"--list", "none.txt"}, "", 1, "none.txt: cannot be read"},
      {"no jobs folder", {"--jobs", "none"}, "", 1, "none: not a readable folder of jobs"},
      {"two results a day",
       {"--jobs", "twice"},
       "",
       1,
       "station ROV1: two results for 2024-03-10: job prepared-a and job prepared-b"},
      {"reference not a position",
       {"--list", "days.txt", "--reference", "47,8,500"},
       "",
       2,
       "--reference '47,8,500': "},
      {"reference of no station",
       {"--reference", "NONE=4311977.9,611563.0,4644884.0"},
       "",
       2,
       "--reference: no station NONE in the input"},
      {"jobs and list", {"--jobs", "jobs", "--list", "days.txt"}, "", 2, "--jobs excludes --list"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    // A new folder for each case, so that no output of an earlier case can pass for one of this
    // case.
    ScratchDir scratch;
    write_file("a.out", day_file({0, 0, 0}));
    write_file("b.out", day_file({0, 0, 0}));
    write_file("bad.out", day_file({0, 0, 0}).substr(0, 53) + "7200.0   47.0359 8.0\n");
    std::filesystem::create_directories("old");
    write_file("old/days.series.csv", day_file({0, 0, 0}));
    // Input and output are one file under two names. Comparing paths would not find this; the
    // files themselves have to be compared before anything is written.
    std::filesystem::create_hard_link("old/days.series.csv", "days.series.csv");
    std::filesystem::create_directories("fifo");
    write_file("fifo/dovra.out", day_file({0, 0, 0}));
    // Opening a FIFO that nobody writes to blocks the reader, so the program has to look at the
    // file type first; otherwise this case would hang instead of failing.
    ASSERT_EQ(mkfifo("fifo/dovra.lst", 0600), 0);
    std::filesystem::create_directories("listed");
    write_file("listed/dovra.out", day_file({0, 0, 0}));
    write_file("listed/dovra.lst", listing(2024, 3, 11));
    write_job("rov1_2024070", FIRST_DAY, {0, 0, 0});
    // Neither name holds a date, so both jobs take station ROV1 and the same day from their files
    // and collide.
    write_job("prepared-a", FIRST_DAY, {0, 0, 0}, true, "twice");
    write_job("prepared-b", FIRST_DAY, {0, 0, 0}, true, "twice");
    if (!test.list.empty()) write_file("days.txt", test.list);
    const RunResult run = run_series(test.arguments);
    EXPECT_EQ(run.exit_status, test.status);
    EXPECT_EQ(run.standard_output, "");
    EXPECT_TRUE(contains(run.standard_error, "dovra-series: " + test.message))
        << run.standard_error;
    EXPECT_EQ(line_count(run.standard_error), 1u) << run.standard_error;
    // The CSV file of days cannot be checked here, because the hard link above already has that
    // name; the trend file stands for the outputs of the list.
    EXPECT_FALSE(file_exists("days.trend.txt"));
    EXPECT_FALSE(file_exists("rov1.series.csv"));
  }
}

}  // namespace
}  // namespace dovra::series
