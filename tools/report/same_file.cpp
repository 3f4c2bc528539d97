// The same-file test of outputs against inputs, on stat(2).
#include "same_file.hpp"

#include <sys/stat.h>

namespace dovra::report {

bool is_same_file(const std::string& output, const std::string& input) {
  struct stat a {};
  struct stat b {};
  if (stat(output.c_str(), &a) != 0 || stat(input.c_str(), &b) != 0) return false;
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

}  // namespace dovra::report
