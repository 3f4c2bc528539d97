// Running the program as a batch system would: in a chosen working directory, with descriptors,
// limits and a user set up in the child before the program starts, a deadline, and the way the
// process ended (exit status or signal) and its peak memory.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace dovra::testing {

struct Launch {
  std::vector<std::string> command;       // the program and its arguments
  std::function<void()> prepare_child;    // runs in the child just before exec (after redirection)
  double deadline_seconds = 60.0;         // the child is killed when it runs longer
  // Called in the parent every millisecond while the child runs; returns true once it has acted
  // (sent a signal), after which it is not called again.
  std::function<bool(int pid)> while_running;
};

struct Outcome {
  bool exited = false;
  int exit_status = -1;
  int signal = 0;          // the signal that ended the process, if it did not exit
  bool hung = false;       // killed at the deadline
  long peak_memory_kb = 0;
  std::string standard_output;
  std::string standard_error;
};

// Runs `launch` in the current directory with standard input /dev/null and standard output and
// error captured (prepare_child may replace them).
Outcome launch(const Launch& launch);

}  // namespace dovra::testing
