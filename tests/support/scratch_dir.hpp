// Test support: a fresh working directory per test (the program works on fixed file names in
// the current directory), file bytes, and running a program with its output captured.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace dovra::testing {

// Creates a fresh directory under the system's temporary directory and makes it the current
// directory; the destructor returns to the previous directory and removes it.
class ScratchDir {
 public:
  ScratchDir();
  ~ScratchDir();
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;
  const std::string& path() const { return path_; }

 private:
  std::string path_;
  std::string previous_;
};

// Writes `bytes` to `name` exactly as given (no line-end translation).
void write_file(const std::string& name, std::string_view bytes);
// The bytes of `name`; fails the test if it cannot be read.
std::string read_file(const std::string& name);
bool file_exists(const std::string& name);

// The result of running a program.
struct RunResult {
  int exit_status = -1;  // the exit status, or -1 if the program did not exit normally
  std::string standard_output;
  std::string standard_error;
};

// Runs `program` with `arguments` in the current directory, standard input empty, and captures
// its standard output and standard error.
RunResult run_program(const std::string& program, const std::vector<std::string>& arguments = {});

}  // namespace dovra::testing
