// Small RINEX observation files written by the tests: header lines padded to their label
// columns, epoch records of both layouts, observation fields in F14.3 with flags.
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

}  // namespace dovra::merge::testing
