// Runs of the dovra-report executable on fixtures: the command line and its errors, the printed
// summary, the CSV and GeoJSON files, and the SVG picture (rendered with rsvg-convert when the
// machine has it).
#include <gtest/gtest.h>

#include <GeographicLib/Geocentric.hpp>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "local_frame.hpp"
#include "report_fixtures.hpp"
#include "support/scratch_dir.hpp"

namespace dovra::report {
namespace {

using dovra::testing::file_exists;
using dovra::testing::read_file;
using dovra::testing::run_program;
using dovra::testing::RunResult;
using dovra::testing::ScratchDir;
using dovra::testing::write_file;

// Status 2 is kept for a command line that cannot be obeyed; a file that cannot be read or
// understood ends with status 1, as the next test expects. Scripts can tell the two apart only
// while both tests hold.
TEST(ReportRun, CommandLineErrorsAreUsageErrors) {
  ScratchDir scratch;
  // The default input has to exist here. Without it a run that overlooked its bad option could
  // still fail, but over the missing file and with status 1.
  write_file("dovra.out", RESULT_FILE);
  // Each case breaks one rule: an unknown option, two coordinates instead of three, a latitude
  // beyond 90 degrees, two sources for the reference, a day February lacks, an option without its
  // value, two result files, and a picture both forbidden and named. Neither truth.txt nor
  // second.out exists, so status 2 also shows that the arguments are judged before those files are
  // opened.
  const std::vector<std::string> cases[] = {
      {"--no-such-option"},
      {"--reference", "1,2"},
      {"--reference-geodetic", "95,8,500"},
      {"--reference", "1,2,3", "--truth", "truth.txt"},
      {"--date", "2024-02-30"},
      {"--date"},
      {"dovra.out", "second.out"},
      {"--no-plot", "--svg", "x.svg"},
  };
  for (const auto& arguments : cases) {
    SCOPED_TRACE(arguments.front());
    const RunResult run = run_report(arguments);
    EXPECT_EQ(run.exit_status, 2);
    EXPECT_EQ(run.standard_output, "");
    ASSERT_EQ(lines_of(run.standard_error).size(), 1u) << run.standard_error;
    // With a start position of 0, rfind can match only at the very beginning, so this is a test
    // for the prefix.
    EXPECT_EQ(run.standard_error.rfind("dovra-report: ", 0), 0u) << run.standard_error;
  }
  // dovra-report.svg is the name used when neither --svg nor --no-plot is given, so a refused run
  // that went on to draw would leave it here.
  EXPECT_FALSE(file_exists("dovra-report.svg"));
  const RunResult help = run_report({"--help"});
  EXPECT_EQ(help.exit_status, 0);
  EXPECT_TRUE(contains(help.standard_output, "--reference-geodetic")) << help.standard_output;
}

// The order of the steps matters: the case without arguments falls back to dovra.out and needs it
// absent, so that file is written only after the loop.
TEST(ReportRun, InputThatIsNotAResultFileNamesFileAndLine) {
  ScratchDir scratch;
  write_file("dovra.lst", LISTING);
  // The listing's first line has 35 characters before its CR LF. A result line has columns of 8,
  // 15, 15, 10 and 4 characters, which makes 52. The messages are compared whole, so a change of
  // wording has to be made here too.
  const struct {
    std::vector<std::string> arguments;
    const char* error;
  } cases[] = {
      {{"dovra.lst"},
       "dovra-report: dovra.lst:1: not a result line: 35 characters instead of 52\n"},
      {{"absent.out"}, "dovra-report: absent.out: cannot be read\n"},
      {{}, "dovra-report: dovra.out: cannot be read\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.error);
    const RunResult run = run_report(c.arguments);
    EXPECT_EQ(run.exit_status, 1);
    EXPECT_EQ(run.standard_error, c.error);
  }
  // Now the result file is good, so the failure can come only from the truth file, which is a
  // listing without any station2_ key.
  write_file("dovra.out", RESULT_FILE);
  const RunResult truth = run_report({"--truth", "dovra.lst"});
  EXPECT_EQ(truth.exit_status, 1);
  EXPECT_TRUE(contains(truth.standard_error, "dovra.lst: no station2_latitude_degrees"));
}

// The expected values follow from RESULT_FILE. Its steps are 30, 30 and 120 s, so the interval is
// 30 s and the long step lacks 120 / 30 - 1 = 3 epochs. The counts 7, 7, 8 and 6 sort to 6, 7, 7,
// 8, with median 7. The time 7200 s becomes 02:00:00 on the day in the listing's yr,mo,dy line.
TEST(ReportRun, SummaryNamesEpochsGapsAndCounts) {
  ScratchDir scratch;
  write_file("dovra.out", RESULT_FILE);
  write_file("dovra.lst", LISTING);
  const RunResult run =
      run_report({"--no-plot", "--reference-geodetic", "47.03595466,8.07235762,538.6227"});
  ASSERT_EQ(run.exit_status, 0) << run.standard_error;
  const std::string& text = run.standard_output;
  // The line ends inside these strings are part of the check: they prove that nothing follows the
  // value on its line.
  for (const char* expected : {
           "Reference date      2024-03-10 (from dovra.lst)",
           "Epochs solved       4\n",
           "First epoch         7200.0 s (2024-03-10T02:00:00.0)\n",
           "Last epoch          7380.0 s (2024-03-10T02:03:00.0)\n",
           "Time span           180.0 s (3 min 00 s)\n",
           "Interval            30.0 s (most frequent step)\n",
           "Gaps                1, 3 epochs missing; longest 120.0 s without a solution, after "
           "7260.0 s (2024-03-10T02:01:00.0)\n",
           "                    7260.0 s to 7380.0 s: 3 missing\n",
           "Double differences  min 6, median 7, max 8\n",
           "Reference           --reference-geodetic\n",
           "                    47.035954660 deg N, 8.072357620 deg E, height 538.6227 m\n",
       }) {
    EXPECT_TRUE(contains(text, expected)) << expected << "\nin\n" << text;
  }
  EXPECT_FALSE(file_exists("dovra-report.svg"));
}

// The reference from a station file: a station list and the same station in SINEX, moved by its
// velocity to the reference date, give the same reference; a station the file lacks is refused.
TEST(ReportRun, TheReferenceFromAStationListOrSinexIsMovedToItsDay) {
  ScratchDir scratch;
  write_file("dovra.out", RESULT_FILE);
  // The listing supplies the day to which the station is moved, 2024-03-10.
  write_file("dovra.lst", LISTING);
  // 2024-01-01 to 2024-03-10: 69 days at 0.1 m/yr in X.
  write_file("stations.txt", "STA2 4311977.9133 611563.0268 4644884.0565 2024-01-01 0.1 0 0\n");
  // The same position and velocity as in stations.txt, one parameter to a line. The epoch
  // 24:001:00000 is year 24, day 1, second 0, that is 2024-01-01, so both files have to be moved
  // by the same 69 days.
  write_file("stations.snx",
             "%=SNX 2.02\n+SOLUTION/ESTIMATE\n"
             " 1 STAX STA2 A 1 24:001:00000 m 2 4311977.9133 0\n"
             " 2 STAY STA2 A 1 24:001:00000 m 2 611563.0268 0\n"
             " 3 STAZ STA2 A 1 24:001:00000 m 2 4644884.0565 0\n"
             " 4 VELX STA2 A 1 24:001:00000 m/y 2 0.1 0\n"
             " 5 VELY STA2 A 1 24:001:00000 m/y 2 0 0\n"
             " 6 VELZ STA2 A 1 24:001:00000 m/y 2 0 0\n-SOLUTION/ESTIMATE\n");
  // The station is asked for in small letters and reported as STA2, so the case of the name must
  // not matter.
  for (const char* file : {"stations.txt", "stations.snx"}) {
    SCOPED_TRACE(file);
    const RunResult run =
        run_report({"--no-plot", "--reference-stations", file, "--station", "sta2"});
    ASSERT_EQ(run.exit_status, 0) << run.standard_error;
    EXPECT_TRUE(contains(run.standard_output, std::string("Reference           station STA2 of ") +
                                                  file + "\n"));
    // 0.1 m/yr over 69 days is 0.0189 m, which takes X from 4311977.9133 to 4311977.9322. Y and Z
    // have no velocity and stay as given.
    EXPECT_TRUE(contains(run.standard_output, "X 4311977.9322 m, Y 611563.0268 m, Z 4644884.0565 m"))
        << run.standard_output;
  }
  const RunResult unknown =
      run_report({"--no-plot", "--reference-stations", "stations.txt", "--station", "XYZ1"});
  // The command line itself is in order and only the file lacks the station, hence status 1 and
  // not 2.
  EXPECT_EQ(unknown.exit_status, 1);
  EXPECT_EQ(unknown.standard_error,
            "dovra-report: --reference-stations stations.txt: no station \"XYZ1\"\n");
}

// The merge record beside the result: where the base was held, and the rover's marker the
// antenna height below the mean (the antenna reference point dovra solves); a record that is not
// one is a warning and goes unused.
TEST(ReportRun, TheMergeRecordGivesTheBasePointAndTheRoversMarker) {
  ScratchDir scratch;
  write_file("dovra.out", RESULT_FILE);
  write_file("dovra.lst", LISTING);
  // No option names this file; it is found by its name beside the result. The two antenna heights
  // differ, 0.1 m and 1.5 m, so that taking the base's for the rover's would show in the check of
  // the marker below.
  write_file("merge.json",
             "{\"program\": \"dovra-merge\", \"version\": \"0.1.0\", \"stations\": ["
             "{\"role\": \"base\", \"name\": \"STA1\", \"antenna_delta_hen\": [0.1, 0, 0]},"
             "{\"role\": \"rover\", \"name\": \"STA2\", \"antenna_delta_hen\": [1.5, 0, 0]}],"
             "\"base_position\": {\"point\": \"antenna reference point\", \"source\": "
             "\"--base-position + ANTENNA: DELTA H/E/N of base.rnx\"}}\n");
  const RunResult run = run_report({"--no-plot"});
  ASSERT_EQ(run.exit_status, 0) << run.standard_error;
  const std::string& text = run.standard_output;
  // Reads the number between "height " (7 characters) and the next blank, starting from the label:
  // "height 538.6227 m" gives 538.6227. The summary must hold the label with a height after it.
  const auto height_of = [&](const std::string& label) {
    const std::size_t at = text.find(label);
    const std::size_t h = text.find("height ", at);
    return std::stod(text.substr(h + 7, text.find(' ', h + 7) - h - 7));
  };
  EXPECT_TRUE(contains(text, "Merge record        merge.json: the base held at its antenna "
                             "reference point\n"
                             "                    (--base-position + ANTENNA: DELTA H/E/N of "
                             "base.rnx)\n"));
  // The east and north offsets are zero, so the marker differs from the mean in height alone. The
  // tolerance leaves room for both heights being rounded to four decimals, up to 0.5e-4 m each.
  EXPECT_NEAR(height_of("Rover marker"), height_of("Mean position") - 1.5, 1e-4);
  EXPECT_TRUE(contains(text, "the mean position less STA2's ANTENNA: DELTA H/E/N 1.5000 0.0000 "
                             "0.0000 m\n"));
  // This is still valid JSON, so it is the content that makes the program set the record aside.
  // The report itself must not suffer: status 0 and a warning.
  write_file("merge.json", "{\"program\": \"other\"}\n");
  const RunResult other = run_report({"--no-plot"});
  EXPECT_EQ(other.exit_status, 0);
  EXPECT_FALSE(contains(other.standard_output, "Merge record"));
  EXPECT_TRUE(contains(other.standard_error, "merge.json: not a record of dovra-merge; not used"));
}

TEST(ReportRun, ASingleEpochGivesAFullReport) {
  ScratchDir scratch;
  write_file("dovra.out", "  7200.0   47.035949737    8.072359456  539.8913   7\r\n");
  // There is no listing here, so the date has to come from --date. Without --svg or --no-plot the
  // picture goes to dovra-report.svg, which is read below.
  const RunResult run = run_report({"--date", "2024-03-10", "--geojson", "track.geojson"});
  ASSERT_EQ(run.exit_status, 0) << run.standard_error;
  EXPECT_TRUE(contains(run.standard_output, "Interval            - (a single epoch)\n"));
  // No reference is given and there is one epoch, so the offsets are zero. The dash stands where a
  // single epoch yields no value; a number or "nan" there would fail.
  EXPECT_TRUE(contains(run.standard_output,
                       "  north          0.000         -     0.000     0.000     0.000\n"))
      << run.standard_output;
  const std::string svg = read_file("dovra-report.svg");
  EXPECT_TRUE(contains(svg, "1 epoch, 0 gaps")) << svg.substr(0, 2000);
  // GeoJSON LineStrings need two positions; one epoch is a Point.
  EXPECT_TRUE(contains(read_file("track.geojson"),
                       "\"geometry\": {\"type\": \"Point\", \"coordinates\": [8.072359456, "
                       "47.035949737, 539.8913]}}"));
}

TEST(ReportRun, CsvHoldsEveryEpochInEveryForm) {
  ScratchDir scratch;
  write_file("dovra.out", RESULT_FILE);
  write_file("dovra.lst", LISTING);
  // Must stay equal to the --reference-geodetic argument below, since the expected local
  // coordinates are computed from these numbers.
  const double reference[3] = {47.03595466, 8.07235762, 538.6227};
  const RunResult run = run_report({"--no-plot", "--csv", "epochs.csv", "--reference-geodetic",
                                    "47.03595466,8.07235762,538.6227"});
  ASSERT_EQ(run.exit_status, 0) << run.standard_error;
  const std::vector<std::string> lines = lines_of(read_file("epochs.csv"));
  // The header and four epochs. The check is fatal because the loop below indexes lines[1] to
  // lines[4].
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[0],
            "time_s,gps_time,latitude_deg,longitude_deg,height_m,x_m,y_m,z_m,north_m,east_m,up_m,"
            "double_differences");
  const std::vector<std::string> input = lines_of(RESULT_FILE);
  const char* const times[] = {"7200.0,2024-03-10T02:00:00.0", "7230.0,2024-03-10T02:00:30.0",
                               "7260.0,2024-03-10T02:01:00.0", "7380.0,2024-03-10T02:03:00.0"};
  // Geocentric takes the equatorial radius and the flattening f. From e² = f(2 - f) follows f = 1
  // - sqrt(1 - e²).
  const GeographicLib::Geocentric earth(SEMI_MAJOR_AXIS,
                                        1.0 - std::sqrt(1.0 - ECCENTRICITY_SQUARED));
  double x0, y0, z0;
  // GeographicLib fills the matrix only when the vector already has nine elements, so the size has
  // to be set before the call.
  std::vector<double> rotation(9);
  earth.Forward(reference[0], reference[1], reference[2], x0, y0, z0, rotation);
  for (std::size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(lines[i + 1]);
    std::vector<std::string> fields;
    std::istringstream in(lines[i + 1]);
    for (std::string field; std::getline(in, field, ',');) fields.push_back(field);
    ASSERT_EQ(fields.size(), 12u);
    EXPECT_EQ(fields[0] + "," + fields[1], times[i]);
    // Latitude, longitude, height and count as the result line has them.
    std::istringstream line(input[i]);
    // The input lines still end in CR, since lines_of splits at LF only. Reading with >> stops at
    // it as at any white space, so count is "7" and not "7" with a CR.
    std::string time, latitude, longitude, height, count;
    line >> time >> latitude >> longitude >> height >> count;
    // Compared as text, not as numbers: the digits of the result line have to reach the CSV
    // unchanged, with no rounding or reformatting on the way.
    EXPECT_EQ(fields[2], latitude);
    EXPECT_EQ(fields[3], longitude);
    EXPECT_EQ(fields[4], height);
    EXPECT_EQ(fields[11], count);
    // Earth-fixed and local coordinates as GeographicLib computes them, to the 0.1 mm written.
    double x, y, z;
    earth.Forward(std::stod(latitude), std::stod(longitude), std::stod(height), x, y, z);
    // Rounding to four decimals moves a value by at most 0.5e-4, and the rest of the tolerance is
    // for floating-point error.
    EXPECT_NEAR(std::stod(fields[5]), x, 0.6e-4);
    EXPECT_NEAR(std::stod(fields[6]), y, 0.6e-4);
    EXPECT_NEAR(std::stod(fields[7]), z, 0.6e-4);
    // The rotation's columns are east, north and up in Earth-fixed components (row-major).
    const double d[3] = {x - x0, y - y0, z - z0};
    // The matrix turns local components into Earth-fixed ones, so its transpose is needed here:
    // each sum runs down a column, with indices j, j + 3 and j + 6.
    const double east = rotation[0] * d[0] + rotation[3] * d[1] + rotation[6] * d[2];
    const double north = rotation[1] * d[0] + rotation[4] * d[1] + rotation[7] * d[2];
    const double up = rotation[2] * d[0] + rotation[5] * d[1] + rotation[8] * d[2];
    // The CSV has north before east, while the matrix has east first; swapping the two is the easy
    // mistake here.
    EXPECT_NEAR(std::stod(fields[8]), north, 0.6e-4);
    EXPECT_NEAR(std::stod(fields[9]), east, 0.6e-4);
    EXPECT_NEAR(std::stod(fields[10]), up, 0.6e-4);
  }
}

TEST(ReportRun, GeoJsonHoldsTheTrackAndTheReference) {
  ScratchDir scratch;
  // The second epoch has negative coordinates and numbers without a zero before the point, as in
  // "-.250000000" and ".5000". JSON does not allow that form, so the program must write
  // -0.250000000 and 0.5000 and cannot copy the text.
  write_file("dovra.out",
             "  7200.0   47.035949737    8.072359456  539.8913   7\r\n"
             "  7230.0  -33.900000000    -.250000000     .5000  12\r\n");
  const RunResult run =
      run_report({"--no-plot", "--geojson", "track.geojson", "--reference-geodetic", "47,8,500"});
  ASSERT_EQ(run.exit_status, 0) << run.standard_error;
  // RFC 7946: longitude, latitude, height; no date known, so no calendar times.
  EXPECT_EQ(read_file("track.geojson"),
            "{\"type\": \"FeatureCollection\", \"features\": [\n"
            "{\"type\": \"Feature\", \"properties\": {\"name\": \"station 2 track\", \"source\": "
            "\"dovra.out\", \"epochs\": 2, \"first_time_s\": 7200.0, \"last_time_s\": 7230.0},\n"
            " \"geometry\": {\"type\": \"LineString\", \"coordinates\": [\n"
            "[8.072359456, 47.035949737, 539.8913],\n"
            "[-0.250000000, -33.900000000, 0.5000]]}},\n"
            "{\"type\": \"Feature\", \"properties\": {\"name\": \"reference\", \"source\": "
            "\"--reference-geodetic\"},\n"
            " \"geometry\": {\"type\": \"Point\", \"coordinates\": [8.000000000, 47.000000000, "
            "500.0000]}}\n"
            "]}\n");
}

TEST(ReportRun, PictureIsSelfContainedSmallAndRenders) {
  ScratchDir scratch;
  // 172800 epochs less the 600 of the outage, at 54 bytes a line, make about 9.3 MB. The last
  // epoch before the outage is at 57199 s and the next at 57800 s, which is the one gap expected
  // below.
  write_file("dovra.out", long_result_file(172800));
  write_file("dovra.lst", LISTING);
  const RunResult run = run_report({"--svg", "long.svg"});
  ASSERT_EQ(run.exit_status, 0) << run.standard_error;
  const std::string svg = read_file("long.svg");
  // Decimated to the pixels: far below the 9 MB of the result file.
  EXPECT_LT(svg.size(), 3u * 1024 * 1024);
  // Structure: one svg root, balanced groups, nothing scripted or linked.
  EXPECT_EQ(
      svg.rfind(
          "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\"",
          0),
      0u);
  // The closing tag and its line end are 7 characters; a picture cut short would not end with
  // them.
  EXPECT_EQ(svg.substr(svg.size() - 7), "</svg>\n");
  std::size_t opened = 0, closed = 0, svgs = 0;
  // "<g" does not occur in "</g>", so closing tags are not counted as opening ones. It would match
  // any other tag whose name begins with g, and the balance would then fail.
  for (std::size_t at = svg.find("<g"); at != std::string::npos; at = svg.find("<g", at + 1))
    ++opened;
  for (std::size_t at = svg.find("</g>"); at != std::string::npos; at = svg.find("</g>", at + 1))
    ++closed;
  for (std::size_t at = svg.find("<svg"); at != std::string::npos; at = svg.find("<svg", at + 1))
    ++svgs;
  EXPECT_EQ(opened, closed);
  EXPECT_EQ(svgs, 1u);
  // "url(http" and not "url(" alone, so that references within the picture, such as url(#id),
  // remain allowed.
  for (const char* absent : {"<script", "href", "<image", "@import", "url(http"}) {
    EXPECT_FALSE(contains(svg, absent)) << absent;
  }
  // The outage is a gap band, the panels are labelled with units.
  EXPECT_TRUE(contains(svg, "class=\"gap\""));
  for (const char* label : {"North (m)", "East (m)", "Up (m)", "GPS time of day (hh:mm)"}) {
    EXPECT_TRUE(contains(svg, label)) << label;
  }
  EXPECT_TRUE(contains(svg, ", 1 gap")) << svg.substr(0, 1500);

  const RunResult which = run_program("/bin/sh", {"-c", "command -v rsvg-convert"});
  // The skip comes after the checks of the text, so those are made on every machine and only the
  // rendering depends on the tool.
  if (which.exit_status != 0) GTEST_SKIP() << "rsvg-convert is not installed: picture not rendered";
  const RunResult render = run_program("/bin/sh", {"-c", "rsvg-convert -o long.png long.svg"});
  EXPECT_EQ(render.exit_status, 0) << render.standard_error;
  const std::string png = read_file("long.png");
  // A PNG file begins with one byte outside ASCII, followed by these three letters.
  EXPECT_EQ(png.substr(1, 3), "PNG");
}

// True when python3 is there and parses `path` as XML; skips the test, saying so, without it.
void expect_well_formed_xml(const std::string& path) {
  const RunResult which = run_program("/bin/sh", {"-c", "command -v python3"});
  // GTEST_SKIP returns from this helper only, and the calling test would carry on. That is why the
  // call belongs at the end of a test.
  if (which.exit_status != 0) GTEST_SKIP() << "python3 is not installed: XML not parsed";
  // The path is handed over as an argument of its own and not pasted into the Python code, so no
  // character in it needs quoting. A parse error raises an exception, which ends python3 with a
  // status other than 0.
  const RunResult parse = run_program(
      "python3", {"-c", "import sys, xml.etree.ElementTree as E; E.parse(sys.argv[1])", path});
  EXPECT_EQ(parse.exit_status, 0) << parse.standard_error;
}

// The reference's source is written into the picture whole, however long: a truth file's path
// of 490 characters once overflowed its line and left the picture malformed.
TEST(ReportRun, ALongTruthPathKeepsThePictureWellFormed) {
  ScratchDir scratch;
  write_file("dovra.out", RESULT_FILE);
  // Eight folders of 60 letters and a slash make 488 characters, and the file name brings the path
  // to 506. The length is spread over folders because file systems commonly limit a single name to
  // 255 bytes.
  std::string folder;
  for (const char letter : {'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h'}) {
    folder += std::string(60, letter) + "/";
  }
  std::filesystem::create_directories(folder);
  const std::string truth = folder + "truth & <more>.txt";
  write_file(truth,
             "station2_latitude_degrees = 47.03595466\nstation2_longitude_degrees = 8.07235762\n"
             "station2_height = 538.6227\n");
  const RunResult run = run_report({"--truth", truth, "--svg", "long.svg"});
  ASSERT_EQ(run.exit_status, 0) << run.standard_error;
  const std::string svg = read_file("long.svg");
  std::string escaped = truth;
  // The 9 characters " & <more>" are the only part of the path that XML needs escaped, as the
  // folders are plain letters.
  escaped.replace(escaped.find(" & <more>"), 9, " &amp; &lt;more&gt;");
  // The closing tag right after the path shows that the path was neither cut nor run into what
  // follows.
  EXPECT_TRUE(contains(svg, "class=\"small\">Reference: truth file " + escaped + "</text>\n"));
  EXPECT_EQ(svg.substr(svg.size() - 7), "</svg>\n");
  expect_well_formed_xml("long.svg");
}

}  // namespace
}  // namespace dovra::report

namespace dovra::report {
namespace {

// Outputs are written under temporary names and renamed when whole: a file that cannot take
// its place leaves the earlier one as it was and no temporary file behind.
TEST(ReportRun, AFailedOutputLeavesTheEarlierFileAndNoTemporary) {
  ScratchDir scratch;
  write_file("dovra.out", RESULT_FILE);
  write_file("dovra-report.svg", "earlier picture");
  // A regular file cannot be renamed over a directory, whatever the user's rights, so this failure
  // also occurs when the tests run as root.
  std::filesystem::create_directory("taken.csv");  // a directory where the CSV would go
  RunResult run = run_report({"--csv", "taken.csv", "dovra.out"});
  EXPECT_EQ(run.exit_status, 1);
  EXPECT_TRUE(contains(run.standard_error, "taken.csv")) << run.standard_error;
  EXPECT_TRUE(std::filesystem::is_directory("taken.csv"));
  // Outputs take their places one by one: a picture finished before the CSV fails stays, and is
  // not rolled back.
  EXPECT_NE(read_file("dovra-report.svg"), "earlier picture");  // the picture came first
  // A run that succeeds in the same folder, so the search below covers what both the failed and
  // the successful run left behind.
  run = run_report({"--no-plot", "--csv", "epochs.csv", "dovra.out"});
  EXPECT_EQ(run.exit_status, 0) << run.standard_error;
  for (const auto& entry : std::filesystem::directory_iterator(".")) {
    EXPECT_EQ(entry.path().filename().string().find(".tmp-"), std::string::npos)
        << entry.path();
  }
}

}  // namespace
}  // namespace dovra::report
