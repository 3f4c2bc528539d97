// Launching the program with its surroundings set up in the child, and watching it end.
#include "support/launch.hpp"

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "support/scratch_dir.hpp"

namespace dovra::testing {

// Forks a child that runs the command with its output sent to temporary files, while the parent
// polls it about every millisecond until it ends or passes the deadline. The files are read and
// removed only after the child has been reaped.
Outcome launch(const Launch& launch) {
  Outcome outcome;
  std::string out_name = std::filesystem::temp_directory_path() / "dovra-launch-XXXXXX";
  std::string err_name = out_name;
  // mkstemp fills in the X characters in place, so the two equal templates become different names.
  int out_fd = mkstemp(out_name.data());
  int err_fd = mkstemp(err_name.data());
  pid_t child = fork();
  if (child == 0) {
    int null_fd = open("/dev/null", O_RDONLY);
    dup2(null_fd, STDIN_FILENO);
    dup2(out_fd, STDOUT_FILENO);
    dup2(err_fd, STDERR_FILENO);
    close(null_fd);
    close(out_fd);
    close(err_fd);
    if (launch.prepare_child) launch.prepare_child();
    std::vector<char*> argv;
    for (const auto& word : launch.command) argv.push_back(const_cast<char*>(word.c_str()));
    argv.push_back(nullptr);
    execvp(argv[0], argv.data());
    // Reached only if execvp fails; _exit skips the exit handlers and stdio buffers copied from
    // the parent.
    _exit(127);
  }
  close(out_fd);
  close(err_fd);
  auto start = std::chrono::steady_clock::now();
  // Without a callback this starts true, so the empty function is never called.
  bool acted = !launch.while_running;
  int status = 0;
  struct rusage usage {};
  for (;;) {
    pid_t done = wait4(child, &status, WNOHANG, &usage);
    if (done == child) break;
    if (!acted) acted = launch.while_running(child);
    std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    if (elapsed.count() > launch.deadline_seconds) {
      outcome.hung = true;
      kill(child, SIGKILL);
      // Blocks until the killed child is reaped, which also fills status and usage; a hung run
      // normally reports SIGKILL as its signal too.
      wait4(child, &status, 0, &usage);
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  outcome.peak_memory_kb = usage.ru_maxrss;
  if (WIFEXITED(status)) {
    outcome.exited = true;
    outcome.exit_status = WEXITSTATUS(status);
  } else if (WIFSIGNALED(status)) {
    outcome.signal = WTERMSIG(status);
  }
  outcome.standard_output = read_file(out_name);
  outcome.standard_error = read_file(err_name);
  std::filesystem::remove(out_name);
  std::filesystem::remove(err_name);
  return outcome;
}

}  // namespace dovra::testing
