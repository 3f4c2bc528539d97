// What the tests that run the dovra-report executable share: running it, splitting its output,
// and the result files they run it on.
#pragma once

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "support/scratch_dir.hpp"

namespace dovra::report {

inline dovra::testing::RunResult run_report(const std::vector<std::string>& arguments) {
  return dovra::testing::run_program(DOVRA_REPORT_EXECUTABLE, arguments);
}

// Runs `command` with /bin/sh in the current directory.
inline dovra::testing::RunResult run_shell(const std::string& command) {
  return dovra::testing::run_program("/bin/sh", {"-c", command});
}

inline std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

inline bool contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// Three epochs of STA2 at 30 s, then a gap of three epochs, then a fourth; a listing beside.
constexpr const char* RESULT_FILE =
    "  7200.0   47.035949737    8.072359456  539.8913   7\r\n"
    "  7230.0   47.035947713    8.072354408  540.4458   7\r\n"
    "  7260.0   47.035950035    8.072356674  540.8255   8\r\n"
    "  7380.0   47.035961358    8.072359171  540.0416   6\r\n";
constexpr const char* LISTING =
    " dovra -- dd short range -- 10mar02\r\nyr,mo,dy = 2024  3 10\r\n End of Processing\r\n";

// The real datasets beside the source tree, when they are there.
inline const std::string REAL_DATA = DOVRA_SOURCE_DIR "/../shared/data/real";

// Copies the tarsel.out and orbit.sp3 of the dataset folder `data` into the current directory
// and solves them with dovra; false when dovra fails.
inline bool solve_dataset(const std::string& data) {
  for (const char* name : {"tarsel.out", "orbit.sp3"}) {
    std::filesystem::copy_file(data + "/" + name, name);
    std::filesystem::permissions(name, std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::add);
  }
  return dovra::testing::run_program(DOVRA_EXECUTABLE).exit_status == 0;
}

// A long synthetic session: a day and a half at 1 s with a wobble, an outage and a jump.
inline std::string long_result_file(std::size_t epochs) {
  std::string text;
  text.reserve(epochs * 54);
  char line[64];
  for (std::size_t i = 0; i < epochs; ++i) {
    if (i >= 50000 && i < 50600) continue;  // ten minutes without solutions
    const double t = 7200.0 + static_cast<double>(i);
    const double wobble = std::sin(static_cast<double>(i) * 0.001) * 1e-5;
    const double noise = static_cast<double>((i * 7919) % 1000) * 1e-8;
    std::snprintf(line, sizeof line, "%8.1f%15.9f%15.9f%10.4f%4d\r\n", t, 47.0 + wobble + noise,
                  8.0 - noise, 500.0 + 2.0 * std::cos(static_cast<double>(i) * 0.0003),
                  static_cast<int>(5 + i / 20000 % 6));
    text += line;
  }
  return text;
}

}  // namespace dovra::report
