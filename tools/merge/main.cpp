// dovra-merge: writes dovra's tarsel.out and orbit.sp3 from two receivers' RINEX observation
// files and SP3 or broadcast orbits. Exit status 0 merged, 1 unreadable input, 2 usage error.
#include <cstdio>
#include <string>

#include "merge_options.hpp"
#include "merge_run.hpp"
#include "tools/common/atomic_output_file.hpp"

int main(int argc, char** argv) {
  using namespace dovra::merge;
  dovra::tools::prepare_output_signals();
  MergeOptions options;
  std::string message;
  switch (parse_merge_options(argc, argv, options, message)) {
    case CommandLineOutcome::EXIT_SUCCESS_NOW:
      std::fputs(message.c_str(), stdout);
      return EXIT_MERGED;
    case CommandLineOutcome::USAGE_ERROR:
      std::fprintf(stderr, "dovra-merge: %s (see dovra-merge --help)\n", message.c_str());
      return EXIT_USAGE_ERROR;
    case CommandLineOutcome::RUN:
      break;
  }
  return run_merge(options);
}
