// Scratch directories, file bytes and captured program runs for the tests.
#include "support/scratch_dir.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/launch.hpp"

namespace dovra::testing {

// Gives each test a working directory of its own and the means to fill it, inspect it and run a
// program in it. The constructor changes the current directory of the whole process, so relative
// names given to the file helpers resolve inside the scratch directory until the destructor goes
// back. Problems are reported with ADD_FAILURE, which fails the test but lets it run on.
ScratchDir::ScratchDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "dovra-test-XXXXXX").string();
  // mkdtemp replaces the six X characters in place, so `pattern` holds the real name afterwards.
  if (mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "cannot create " << pattern;
  path_ = pattern;
  previous_ = std::filesystem::current_path().string();
  std::filesystem::current_path(path_);
}

ScratchDir::~ScratchDir() {
  std::error_code ignored;
  // The directory is left before it is removed, and the error_code overloads keep the destructor
  // from throwing.
  std::filesystem::current_path(previous_, ignored);
  std::filesystem::remove_all(path_, ignored);
}

void write_file(const std::string& name, std::string_view bytes) {
  std::ofstream out(name, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) ADD_FAILURE() << "cannot write " << name;
}

std::string read_file(const std::string& name) {
  std::ifstream in(name, std::ios::binary);
  if (!in) {
    ADD_FAILURE() << "cannot read " << name;
    return {};
  }
  std::ostringstream bytes;
  // For an empty file this insertion sets failbit on `bytes`, but str() still returns the empty
  // string.
  bytes << in.rdbuf();
  return bytes.str();
}

bool file_exists(const std::string& name) { return std::filesystem::exists(name); }

RunResult run_program(const std::string& program, const std::vector<std::string>& arguments) {
  Launch run;
  run.command.push_back(program);
  run.command.insert(run.command.end(), arguments.begin(), arguments.end());
  run.deadline_seconds = 3600.0;  // no test runs that long: a hang, not a slow machine
  Outcome outcome = launch(run);
  RunResult result;
  if (outcome.exited) result.exit_status = outcome.exit_status;
  result.standard_output = std::move(outcome.standard_output);
  result.standard_error = std::move(outcome.standard_error);
  return result;
}

}  // namespace dovra::testing
