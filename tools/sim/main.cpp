// dovra-sim: writes a simulated two-station scenario (observations, orbits, truth) into a
// directory. Exit status 0 on success, 2 for a bad command line, 1 when a file cannot be written.
#include <cstdio>
#include <string>
#include <vector>

#include "scenario.hpp"
#include "scenario_files.hpp"
#include "sim_options.hpp"
#include "tools/common/atomic_output_file.hpp"

int main(int argc, char** argv) {
  using namespace dovra::sim;
  dovra::tools::prepare_output_signals();
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  SimOptions options;
  CommandLineAction action = CommandLineAction::RUN;
  std::string error;
  if (!parse_command_line(arguments, options, action, error)) {
    std::fprintf(stderr, "dovra-sim: %s\n", error.c_str());
    return 2;
  }
  if (action == CommandLineAction::HELP) {
    std::fputs(usage_text().c_str(), stdout);
    return 0;
  }
  if (action == CommandLineAction::VERSION) {
    std::printf("dovra-sim %s\n", DOVRA_VERSION);
    return 0;
  }
  Scenario scenario;
  if (!plan_scenario(options, scenario, error)) {
    std::fprintf(stderr, "dovra-sim: %s\n", error.c_str());
    return 2;
  }
  switch (write_scenario(scenario, options.directory, error)) {
    case WriteOutcome::WRITTEN:
      return 0;
    case WriteOutcome::BAD_DIRECTORY:
      std::fprintf(stderr, "dovra-sim: %s\n", error.c_str());
      return 2;
    case WriteOutcome::WRITE_FAILED:
      break;
  }
  std::fprintf(stderr, "dovra-sim: %s\n", error.c_str());
  return 1;
}
