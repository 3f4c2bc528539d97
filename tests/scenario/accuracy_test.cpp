// dovra's positions of station 2 against the simulator's truth, from an a-priori position
// several metres off: without code noise to a millimetre, with noise scattered as the noise is.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <sstream>
#include <string>

#include "support/scratch_dir.hpp"

namespace dovra {
namespace {

using testing::read_file;
using testing::run_program;
using testing::ScratchDir;

constexpr double PI = 3.14159265358979323846;
constexpr double EARTH_RADIUS = 6378137.0;  // m, for small angular differences

std::map<std::string, std::string> read_truth(const std::string& text) {
  std::map<std::string, std::string> values;
  std::istringstream lines(text);
  std::string line;
  while (std::getline(lines, line)) {
    auto equals = line.find('=');
    if (line.empty() || line[0] == '#' || equals == std::string::npos) continue;
    auto trim = [](std::string s) {
      s.erase(0, s.find_first_not_of(' '));
      s.erase(s.find_last_not_of(' ') + 1);
      return s;
    };
    values[trim(line.substr(0, equals))] = trim(line.substr(equals + 1));
  }
  return values;
}

// Per-axis errors (north, east, up, metres) of every result line.
struct Errors {
  std::vector<double> axis[3];
  double mean(int a) const {
    double sum = 0;
    for (double e : axis[a]) sum += e;
    return sum / static_cast<double>(axis[a].size());
  }
  double standard_deviation(int a) const {
    double m = mean(a), sum = 0;
    for (double e : axis[a]) sum += (e - m) * (e - m);
    return std::sqrt(sum / static_cast<double>(axis[a].size() - 1));
  }
  double worst(int a) const {
    double w = 0;
    for (double e : axis[a]) w = std::max(w, std::fabs(e));
    return w;
  }
};

Errors run_scenario(const std::vector<std::string>& arguments, int& lines) {
  ScratchDir scratch;
  std::vector<std::string> command = arguments;
  command.push_back(".");
  EXPECT_EQ(run_program(DOVRA_SIM_EXECUTABLE, command).exit_status, 0);
  auto run = run_program(DOVRA_EXECUTABLE);
  EXPECT_EQ(run.exit_status, 0) << run.standard_output << run.standard_error;
  auto truth = read_truth(read_file("truth.txt"));
  double latitude = std::stod(truth["station2_latitude_degrees"]);
  double longitude = std::stod(truth["station2_longitude_degrees"]);
  double height = std::stod(truth["station2_height"]);
  Errors errors;
  std::istringstream results(read_file("dovra.out"));
  std::string line;
  lines = 0;
  while (std::getline(results, line)) {
    ++lines;
    double degrees = PI / 180.0;
    errors.axis[0].push_back((std::stod(line.substr(8, 15)) - latitude) * degrees * EARTH_RADIUS);
    errors.axis[1].push_back((std::stod(line.substr(23, 15)) - longitude) * degrees *
                             EARTH_RADIUS * std::cos(latitude * degrees));
    errors.axis[2].push_back(std::stod(line.substr(38, 10)) - height);
  }
  return errors;
}

TEST(Accuracy, WithoutNoiseEveryEpochIsWithinAMillimetreOfTheTruth) {
  const std::vector<std::string> scenarios[] = {
      {"--sigma", "0"},
      {"--sigma", "0", "--station1", "-33.9,151.2,40", "--apriori-error", "-6,5,-8",
       "--seed", "7"},
      {"--sigma", "0", "--station1", "60.5,-120.3,1500", "--interval", "1", "--span", "600"},
  };
  for (const auto& arguments : scenarios) {
    SCOPED_TRACE(arguments[3 % arguments.size()]);
    int lines = 0;
    Errors errors = run_scenario(arguments, lines);
    EXPECT_GT(lines, 100);
    for (int a = 0; a < 3; ++a) EXPECT_LT(errors.worst(a), 0.001) << "axis " << a;
  }
}

TEST(Accuracy, WithCodeNoiseTheScatterFollowsTheNoise) {
  // Half-metre code noise makes double differences of 1 m; the geometry of 7 to 10 satellites
  // spreads them to about 0.4-0.8 m horizontally and 1.3 m in height.
  int lines = 0;
  Errors errors = run_scenario({"--sigma", "0.5"}, lines);
  EXPECT_EQ(lines, 121);
  for (int a = 0; a < 3; ++a) {
    SCOPED_TRACE(a);
    double scatter = errors.standard_deviation(a);
    EXPECT_GT(scatter, 0.15);
    EXPECT_LT(scatter, 2.0);
    EXPECT_LT(std::fabs(errors.mean(a)), 3.0 * scatter / std::sqrt(121.0) + 0.05);
  }
  // The solution is linear in the noise: with the same draws at half the noise every error is
  // half as large, to the model's sub-millimetre error.
  Errors half = run_scenario({"--sigma", "0.25"}, lines);
  for (int a = 0; a < 3; ++a) {
    for (std::size_t k = 0; k < half.axis[a].size(); ++k) {
      EXPECT_NEAR(2.0 * half.axis[a][k], errors.axis[a][k], 0.002);
    }
  }
  std::printf("scatter north %.3f east %.3f up %.3f m, mean %.3f %.3f %.3f m\n",
              errors.standard_deviation(0), errors.standard_deviation(1),
              errors.standard_deviation(2), errors.mean(0), errors.mean(1), errors.mean(2));
}

}  // namespace
}  // namespace dovra
