// A text file written through one large buffer: numbers are formatted straight into it, so a
// file of hundreds of megabytes streams out in seconds with flat memory. The file is an atomic
// output: it appears under its name only when committed (commit_together in scenario_files).
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "tools/common/atomic_output_file.hpp"

namespace dovra::sim {

using tools::AtomicOutputFile;

class TextFile {
 public:
  // Creates the temporary file of `target`; check is_open(), and output().error() if not.
  explicit TextFile(const std::filesystem::path& target);
  TextFile(const TextFile&) = delete;
  TextFile& operator=(const TextFile&) = delete;

  bool is_open() const { return output_.is_open(); }

  void put(std::string_view text);
  void put(char c);
  // An integer, no padding.
  void put_integer(std::int64_t value);
  // An integer right-aligned in `width` columns.
  void put_integer(std::int64_t value, int width);
  // A real with exactly `decimals` decimals, correctly rounded, no padding.
  void put_fixed(double value, int decimals);
  // A real with `decimals` decimals right-aligned in `width` columns; a value that needs more
  // columns marks the file as failed (the planner keeps every value inside its field).
  void put_fixed(double value, int width, int decimals);
  // A real in the shortest decimal form that reads back as the same double, always with a
  // decimal point and never with an exponent ("7200.0", "7200.0031415926535").
  void put_exact(double value);
  // Ends the line with LF.
  void end_line() { put('\n'); }

  // Bytes put so far: the offset of the next one.
  std::uint64_t offset() const { return output_.size() + used_; }
  // Overwrites bytes already put, from `offset`, with `text` of the same length.
  void patch(std::uint64_t offset, std::string_view text);

  // Writes out the buffer. Returns false if any write failed or a value did not fit its field;
  // the file is then still to be committed or discarded through output().
  bool finish();
  AtomicOutputFile& output() { return output_; }

 private:
  void reserve(std::size_t bytes);
  void flush();

  AtomicOutputFile output_;
  std::vector<char> buffer_;
  std::size_t used_ = 0;
  bool failed_ = false;
};

}  // namespace dovra::sim
