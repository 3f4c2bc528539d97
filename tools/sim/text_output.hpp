// A text file written through one large buffer: numbers are formatted straight into it, so a
// file of hundreds of megabytes streams out in seconds with flat memory.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace dovra::sim {

class TextFile {
 public:
  // Creates (or empties) the file at `path`; check is_open().
  explicit TextFile(const std::string& path);
  ~TextFile();
  TextFile(const TextFile&) = delete;
  TextFile& operator=(const TextFile&) = delete;

  bool is_open() const { return file_ != nullptr; }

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

  // Writes out the buffer and closes the file. Returns false if any write or the close failed.
  bool close();

 private:
  void reserve(std::size_t bytes);
  void flush();

  std::FILE* file_ = nullptr;
  std::vector<char> buffer_;
  std::size_t used_ = 0;
  bool failed_ = false;
};

}  // namespace dovra::sim
