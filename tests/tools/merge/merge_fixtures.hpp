// Small RINEX observation files written by the tests: header lines padded to their label
// columns, epoch records of both layouts, observation fields in F14.3 with flags; and small SP3
// files.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

namespace dovra::merge::testing {

// A header line: `content` in columns 1-60, `label` from column 61.
inline std::string header_line(std::string content, const std::string& label) {
  content.resize(60, ' ');
  return content + label + "\n";
}

// One F14.3 observation field with blank flags, or 16 blanks for an absent value.
inline std::string field(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%14.3f  ", value);
  return text;
}
inline std::string blank_field() { return std::string(16, ' '); }

struct FixtureObservation {
  std::string id;                  // "G05", "R07"
  std::vector<std::string> fields; // one field() or blank_field() per observation type
};

// A RINEX 3 file: version (e.g. "3.04", "4.00"), GPS types, epochs of (time text after "> ",
// satellites). Other systems' satellites take the same number of fields.
inline std::string rinex3_file(const std::string& version, const std::vector<std::string>& types,
                               const std::vector<std::pair<std::string, std::vector<FixtureObservation>>>& epochs,
                               const std::string& position = " -3959406.8860  3385707.4284  3667527.6518") {
  std::string text = header_line("     " + version + "           OBSERVATION DATA    M: Mixed",
                                 "RINEX VERSION / TYPE");
  text += header_line("TEST", "MARKER NAME");
  text += header_line(position, "APPROX POSITION XYZ");
  // GPS types over several lines of 13; a GLONASS line before them.
  text += header_line("R    2 C1C L1C", "SYS / # / OBS TYPES");
  std::string line;
  char count[16];
  std::snprintf(count, sizeof count, "G  %3zu", types.size());
  line = count;
  for (std::size_t i = 0; i < types.size(); ++i) {
    if (i > 0 && i % 13 == 0) {
      text += header_line(line, "SYS / # / OBS TYPES");
      line = "      ";
    }
    line += " " + types[i];
  }
  text += header_line(line, "SYS / # / OBS TYPES");
  text += header_line("  2021    03    19    12    00   00.0000000     GPS", "TIME OF FIRST OBS");
  text += header_line("", "END OF HEADER");
  for (const auto& [time, satellites] : epochs) {
    char epoch[64];
    std::snprintf(epoch, sizeof epoch, "> %s  0%3zu", time.c_str(), satellites.size());
    text += epoch;
    text += "\n";
    for (const FixtureObservation& observation : satellites) {
      text += observation.id;
      for (const std::string& f : observation.fields) text += f;
      text += "\n";
    }
  }
  return text;
}

// A RINEX 3 file of `epochs` epochs at 30 s from 12:00 with satellites G05 and G13.
inline std::string small_rinex(int epochs, double offset) {
  std::vector<std::pair<std::string, std::vector<FixtureObservation>>> list;
  for (int k = 0; k < epochs; ++k) {
    char time[40];
    std::snprintf(time, sizeof time, "2021 03 19 12 %02d %010.7f", k / 2, (k % 2) * 30.0);
    list.push_back({time,
                    {{"G05", {field(21000000.125 + k + offset), field(110000000.5)}},
                     {"G13", {field(22000000.25 + k + offset), field(115000000.75)}}}});
  }
  return rinex3_file("3.04", {"C1C", "L1C"}, list);
}

// 20 epochs at 30 s from 12:00 of 2021-03-`day` of G01 to G06; the last `short_epochs` lack G05.
inline std::string six_satellites(double offset, int short_epochs = 0, int day = 19) {
  std::vector<std::pair<std::string, std::vector<FixtureObservation>>> epochs;
  for (int k = 0; k < 20; ++k) {
    char time[40];
    std::snprintf(time, sizeof time, "2021 03 %02d 12 %02d %010.7f", day, k / 2, (k % 2) * 30.0);
    std::vector<FixtureObservation> satellites;
    for (int prn = 1; prn <= 6; ++prn) {
      if (prn == 5 && k >= 20 - short_epochs) continue;
      char id[8];
      std::snprintf(id, sizeof id, "G%02d", prn);
      satellites.push_back({id, {field(20000000.0 + 1000.0 * prn + k + offset), field(1e8)}});
    }
    epochs.push_back({time, satellites});
  }
  return rinex3_file("3.04", {"C1C", "L1C"}, epochs);
}

// An SP3 file of `epochs` epochs every `interval` seconds from `first_hour` of 2021-03-19 plus
// `first_day` days, one position line per id (x = 1000 km × satellite number + hours since the
// start of the day, clock absent for R and for G02 at odd epochs).
inline std::string sp3_file(char version, int first_day, int first_hour, int interval, int epochs,
                     const std::vector<std::string>& ids) {
  char line[128];
  std::snprintf(line, sizeof line, "#%cP2021  3 %2d %2d  0  0.00000000 %7d ORBIT IGb14 FIT  AIUB\n",
                version, 19 + first_day, first_hour, epochs);
  std::string text = line;
  text += "## 2149 432000.00000000   900.00000000 59292 0.0000000000000\n";
  std::snprintf(line, sizeof line, "+  %3zu   ", ids.size());
  text += line;
  for (const std::string& id : ids) text += id;
  text += "\n";
  for (int i = 0; i < 19; ++i) text += "/* header line\n";
  for (int k = 0; k < epochs; ++k) {
    const int seconds = first_hour * 3600 + k * interval;
    const int day = 19 + first_day + seconds / 86400;
    const int in_day = seconds % 86400;
    std::snprintf(line, sizeof line, "*  2021  3 %2d %2d %2d  0.00000000\n", day, in_day / 3600,
                  in_day / 60 % 60);
    text += line;
    for (const std::string& id : ids) {
      const int number = std::stoi(id.substr(1));
      const bool absent = id[0] == 'R' || (id == "G02" && k % 2 == 1);
      std::snprintf(line, sizeof line, "P%s%14.6f%14.6f%14.6f%14.6f\n", id.c_str(),
                    1000.0 * number + (seconds + 86400.0 * first_day) / 3600.0, 20000.0, -15000.5,
                    absent ? 999999.999999 : 100.25 + number);
      text += line;
      text += "V" + id + "      1.000000      1.000000      1.000000      0.000000\n";
    }
  }
  return text + "EOF\n";
}

}  // namespace dovra::merge::testing
