// The files of a run: buffered sequential input of text records, and output files that are
// emptied at their first record and whose records survive every way a run can end.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace dovra {

// An input file read record by record through a large buffer. A record ends at LF; a CR just
// before the LF is not part of it; a last line without LF is still a record.
class InputFile {
 public:
  InputFile() = default;
  InputFile(const InputFile&) = delete;
  InputFile& operator=(const InputFile&) = delete;
  ~InputFile();

  // Opens `name` for reading; a file that cannot be opened is a fatal OPEN error.
  void open(std::string_view name);
  // Positions the file at its first record; a failure is a fatal REWIND error.
  void rewind();
  void close();
  bool is_open() const { return fd_ >= 0; }
  const std::string& name() const { return name_; }

  // Gives the next record in `record` (valid until the next call) and returns true, or returns
  // false at the end of the file. A read failure is a fatal READ error.
  bool next_record(std::string_view& record);

 private:
  bool fill();

  std::string name_;
  int fd_ = -1;
  std::unique_ptr<char[]> buffer_;
  std::size_t capacity_ = 0;
  std::size_t begin_ = 0;  // first unread byte
  std::size_t end_ = 0;    // one past the last byte read from the file
  bool at_end_ = false;    // the file has no bytes beyond end_
};

// An output file of records. Opening creates a missing file and leaves an existing one as it is;
// the first record written empties it, so that it then holds exactly this run's records. Every
// record is followed by CR LF. Records are kept in the program's own buffer and written out when
// it fills and whenever the run ends (end_run), the floating-point trap included.
class OutputFile {
 public:
  OutputFile() = default;
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;
  ~OutputFile();

  // Opens or creates `name`; a failure is a fatal OPEN error.
  void open(std::string_view name);
  const std::string& name() const { return name_; }
  bool is_open() const { return fd_ >= 0; }

  // Appends one record (its characters, then CR LF). A failure to write is a fatal WRITE error.
  void write_record(std::string_view characters);

  // Writes the buffered records out with write(2). Async-signal-safe. Returns false when the
  // operating system refused them.
  bool write_out() noexcept;

 private:
  std::string name_;
  int fd_ = -1;
  bool emptied_ = false;
  std::unique_ptr<char[]> buffer_;
  std::size_t used_ = 0;  // bytes of complete records in buffer_
};

// Output files that may be open at once; opening one more is a fatal OPEN error.
constexpr int MAX_OPEN_OUTPUT_FILES = 8;

// Writes out every open output file; returns the first that failed, or nullptr. Async-signal-safe.
const OutputFile* write_out_all_output_files() noexcept;

}  // namespace dovra
