// The files of a run: buffered sequential input of text records, and output files that are
// emptied at their first record and whose records survive every way a run can end.
#pragma once

#include <csignal>
#include <cstddef>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

#include "ending/write_out.hpp"

namespace dovra {

// The longest record a reader accepts, in characters without its line end. A longer record is a
// fatal READ error: no file of the program comes near it, and so a line without end (a file of
// zeros, one endless number) can never make the program hold more than this of it.
constexpr std::size_t MAX_RECORD_LENGTH = std::size_t{1} << 20;

// An input file read record by record through a buffer of fixed size. A record ends at LF; a CR
// just before the LF is not part of it; a last line without LF is still a record. The file is
// either a regular file of the file system or bytes already in memory (the same records, for
// test harnesses that run the readers in-process).
class InputFile {
 public:
  InputFile() = default;
  InputFile(const InputFile&) = delete;
  InputFile& operator=(const InputFile&) = delete;
  ~InputFile();

  // Opens `name` for reading. It must be a regular file: a missing or unreadable file, a
  // directory, a FIFO, a device or a socket is a fatal OPEN error; the open never waits (a FIFO
  // without a writer does not block the run).
  void open(std::string_view name);
  // Makes `bytes` the contents of the file called `name`; they must outlive the file's use.
  void open_memory(std::string_view name, std::string_view bytes);
  // Positions the file at its first record; a failure is a fatal REWIND error.
  void rewind();
  void close();
  bool is_open() const { return fd_ >= 0 || memory_; }
  const std::string& name() const { return name_; }

  // Gives the next record in `record` (valid until the next call) and returns true, or returns
  // false at the end of the file. A read failure, and a record longer than MAX_RECORD_LENGTH,
  // are fatal READ errors.
  bool next_record(std::string_view& record);

 private:
  bool fill();
  [[noreturn]] void record_too_long() const;

  std::string name_;
  int fd_ = -1;
  bool memory_ = false;
  std::unique_ptr<char[]> buffer_;
  const char* data_ = nullptr;  // the buffer, or the bytes of a file in memory
  std::size_t begin_ = 0;  // first unread byte
  std::size_t end_ = 0;    // one past the last byte read from the file
  bool at_end_ = false;    // the file has no bytes beyond end_
};

// When an output file hands its records to the operating system.
enum class WriteOut {
  WHEN_FULL,        // when the buffer fills, and at the end of the run (the result file)
  EVERY_RECORD,     // at once, record by record (the listing: a few lines that must be on disk)
};

// An output file of records. Opening creates a missing file and leaves an existing one as it is;
// the first record written empties it, so that it then holds exactly this run's records. Every
// record is followed by CR LF. Records are kept in the program's own buffer and written out as
// `WriteOut` says and whenever the run ends (end_run), the floating-point trap and the
// termination signals included. The file only ever holds whole records: when the operating
// system takes part of a write and refuses the rest (a full disk, a file-size limit), a regular
// file is cut back to its last whole record.
class OutputFile final : public WriteOutFile {
 public:
  OutputFile() = default;
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;
  ~OutputFile();

  // Opens or creates `name`; a failure is a fatal OPEN error. The open never waits: a FIFO
  // without a reader is an OPEN error rather than a run that hangs. An output that is the same
  // file (device and inode) as one of the files named `inputs` is an OPEN error too, before any
  // record is written.
  void open(std::string_view name, WriteOut write_out = WriteOut::WHEN_FULL,
            std::initializer_list<std::string_view> inputs = {});
  const std::string& name() const { return name_; }
  bool is_open() const { return fd_ >= 0; }

  // Appends one record (its characters, then CR LF). A failure to write is a fatal WRITE error.
  void write_record(std::string_view characters);

  // Writes every buffered record out; a failure is a fatal WRITE error. After it returns, every
  // record written so far is in the file.
  void flush();

  // What every ending calls (ending/write_out.hpp). write_out writes the buffered records out
  // with write(2); after a refusal, now or at an earlier write-out, the file is cut back to its
  // last whole record and takes no further records.
  std::string_view file_name() const noexcept override { return name_; }
  bool write_out() noexcept override;
  bool write_out_without_waiting() noexcept override;
  bool failure_reported() const noexcept override { return failure_reported_; }
  std::string_view failure_reason() const noexcept override;
  bool close_at_end() noexcept override;

 private:
  bool write_bytes(const char* data, std::size_t size) noexcept;
  bool write_bytes_open_to_signals(const char* data, std::size_t size) noexcept;
  // A whole write as the file needs it: a regular file's with the termination signals held (it
  // never waits, and their handler never meets it half done), a pipe's with them open.
  bool write_whole(const char* data, std::size_t size) noexcept;
  // Writes the buffer out; `may_wait` false for the signals' handler (plain write(2) only).
  bool write_buffer(bool may_wait) noexcept;
  void write_out_or_fail();

  std::string name_;
  int fd_ = -1;
  bool regular_ = false;  // a regular file, which is emptied at its first record and can be cut
  bool emptied_ = false;
  bool failed_ = false;   // a write-out failed; nothing more is written
  bool failure_reported_ = false;
  volatile sig_atomic_t writing_ = 0;  // a write that can wait is under way, signals open
  int failure_errno_ = 0;
  WriteOut write_out_policy_ = WriteOut::WHEN_FULL;
  std::unique_ptr<char[]> buffer_;
  std::size_t used_ = 0;  // bytes of complete records in buffer_
  long long whole_size_ = 0;  // bytes of whole records in the file since it was emptied
};

}  // namespace dovra
