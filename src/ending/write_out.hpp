// The files every ending writes out: output files register here, and the endings know them only
// through this interface, so that a run's records reach their files whichever way it ends.
#pragma once

#include <string_view>

namespace dovra {

// An output file as the endings see it. Every member is async-signal-safe: the termination
// signals' handler calls them.
class WriteOutFile {
 public:
  // The file's name, for the messages of the endings.
  virtual std::string_view file_name() const noexcept = 0;
  // Hands every buffered record to the operating system; false when it refused them, now or at
  // an earlier write-out. A file whose writes can wait (a pipe, a FIFO) waits for its reader with
  // the termination signals open, so that they can still end a run whose reader never reads.
  virtual bool write_out() noexcept = 0;
  // write_out for the termination signals' handler, which must never wait: a file whose writes
  // can wait takes only what it can at once, and one whose write the signal interrupted is left
  // as it is (what reached it cannot be taken back, and must not be written twice).
  virtual bool write_out_without_waiting() noexcept = 0;
  // True once a failed write-out has been reported, so that the ending does not report it again.
  virtual bool failure_reported() const noexcept = 0;
  // Why the write-out failed, as a fixed text.
  virtual std::string_view failure_reason() const noexcept = 0;
  // Closes the file after the run's last write-out; false when the close reports an error.
  virtual bool close_at_end() noexcept = 0;

 protected:
  ~WriteOutFile() = default;
};

// Output files that may be registered at once.
constexpr int MAX_WRITE_OUT_FILES = 8;

// Enters `file` among those every ending writes out (once, however often it is registered);
// false when MAX_WRITE_OUT_FILES are registered already.
bool register_write_out(WriteOutFile* file) noexcept;
void unregister_write_out(WriteOutFile* file) noexcept;

// Calls `visit` with every registered file, in the order they were registered. Async-signal-safe
// when `visit` is.
void for_each_write_out(void (*visit)(WriteOutFile& file, void* context), void* context) noexcept;

}  // namespace dovra
