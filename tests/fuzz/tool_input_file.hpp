// For the fuzz targets of the companion tools, whose readers take file names: the fuzz input
// written to a file of a scratch directory (on tmpfs where there is one), removed at exit.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace dovra::fuzzing {

// Writes `size` bytes to the scratch file called `name` and returns its path.
std::string write_scratch_file(const std::string& name, const std::uint8_t* data, std::size_t size);

// Aborts unless `message` is one line that names `path`: the companion tools report a bad input
// in one line with its file and line.
void expect_one_line_naming(const std::string& message, const std::string& path);

}  // namespace dovra::fuzzing
