// Buffered record input and output on file descriptors.
#include "records/record_files.hpp"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

#include "ending/run_end.hpp"
#include "ending/termination_signals.hpp"

namespace dovra {
namespace {

constexpr std::size_t INPUT_BUFFER_SIZE = MAX_RECORD_LENGTH + 2;  // a longest record and CR LF
constexpr std::size_t OUTPUT_BUFFER_SIZE = 1 << 16;               // bytes

// Why a file is not one the program reads: only regular files have records to give.
const char* not_regular_reason(mode_t mode) {
  if (S_ISDIR(mode)) return "not a regular file: a directory";
  if (S_ISFIFO(mode)) return "not a regular file: a FIFO";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "not a regular file: a device";
  if (S_ISSOCK(mode)) return "not a regular file: a socket";
  return "not a regular file";
}

// Turns off the non-blocking mode the file was opened in, so that reads and writes wait as
// usual once the open itself could not hang.
void make_blocking(int fd) {
  int flags = ::fcntl(fd, F_GETFL);
  if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
}

}  // namespace

InputFile::~InputFile() { close(); }

void InputFile::open(std::string_view name) {
  close();
  name_ = name;
  fd_ = ::open(name_.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd_ < 0) {
    const char* reason = errno == ENOENT   ? "file not found"
                         : errno == EACCES ? "file cannot be opened for reading: permission denied"
                                           : "file cannot be opened for reading";
    fatal_record_error(FileOperation::OPEN, name_, RecordErrorCode::FILE_NOT_OPENED, reason);
  }
  struct stat status {};
  if (::fstat(fd_, &status) != 0 || !S_ISREG(status.st_mode)) {
    const char* reason = not_regular_reason(status.st_mode);
    close();
    fatal_record_error(FileOperation::OPEN, name_, RecordErrorCode::FILE_NOT_OPENED, reason);
  }
  make_blocking(fd_);
  if (!buffer_) buffer_ = std::make_unique<char[]>(INPUT_BUFFER_SIZE);
  data_ = buffer_.get();
  begin_ = end_ = 0;
  at_end_ = false;
}

void InputFile::open_memory(std::string_view name, std::string_view bytes) {
  close();
  name_ = name;
  memory_ = true;
  data_ = bytes.empty() ? "" : bytes.data();  // never null: the scan passes it to memchr
  begin_ = 0;
  end_ = bytes.size();
  at_end_ = true;
}

void InputFile::rewind() {
  if (memory_) {
    begin_ = 0;
    return;
  }
  if (::lseek(fd_, 0, SEEK_SET) < 0) {
    fatal_record_error(FileOperation::REWIND, name_, RecordErrorCode::REWIND_FAILED,
                       "file cannot be positioned at its start");
  }
  begin_ = end_ = 0;
  at_end_ = false;
}

void InputFile::close() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  memory_ = false;
}

bool InputFile::fill() {
  if (at_end_) return false;
  if (begin_ > 0) {  // keep the unfinished record at the front
    std::memmove(buffer_.get(), buffer_.get() + begin_, end_ - begin_);
    end_ -= begin_;
    begin_ = 0;
  }
  if (end_ == INPUT_BUFFER_SIZE) record_too_long();
  for (;;) {
    ssize_t got = ::read(fd_, buffer_.get() + end_, INPUT_BUFFER_SIZE - end_);
    if (got < 0) {
      if (errno == EINTR) continue;
      fatal_record_error(FileOperation::READ, name_, RecordErrorCode::READ_FAILED,
                         "input/output error");
    }
    if (got == 0) {
      at_end_ = true;
      return false;
    }
    end_ += static_cast<std::size_t>(got);
    return true;
  }
}

void InputFile::record_too_long() const {
  fatal_record_error(FileOperation::READ, name_, RecordErrorCode::RECORD_TOO_LONG,
                     "record longer than 1048576 characters");
}

bool InputFile::next_record(std::string_view& record) {
  std::size_t scanned = begin_;
  for (;;) {
    const char* base = data_;
    const void* lf = std::memchr(base + scanned, '\n', end_ - scanned);
    if (lf != nullptr) {
      std::size_t stop = static_cast<std::size_t>(static_cast<const char*>(lf) - base);
      std::size_t length = stop - begin_;
      if (length > 0 && base[stop - 1] == '\r') --length;
      if (length > MAX_RECORD_LENGTH) record_too_long();
      record = std::string_view(base + begin_, length);
      begin_ = stop + 1;
      return true;
    }
    std::size_t pending = end_ - begin_;
    if (!fill()) {
      if (pending == 0) return false;
      // A last line without LF is a complete record.
      std::size_t length = pending;
      if (data_[begin_ + length - 1] == '\r') --length;
      if (length > MAX_RECORD_LENGTH) record_too_long();
      record = std::string_view(data_ + begin_, length);
      begin_ = end_;
      return true;
    }
    scanned = begin_ + pending;
  }
}

OutputFile::~OutputFile() {
  if (fd_ >= 0) {
    write_out();
    ::close(fd_);
    unregister_write_out(this);
  }
}

void OutputFile::open(std::string_view name, WriteOut write_out,
                      std::initializer_list<std::string_view> inputs) {
  name_ = name;
  // Registered before it exists, so that a file the endings could not write out is never made.
  if (!register_write_out(this)) {
    fatal_record_error(FileOperation::OPEN, name_, RecordErrorCode::FILE_NOT_OPENED,
                       "more output files open than a run can keep");
  }
  fd_ = ::open(name_.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0666);
  if (fd_ < 0) {
    const char* reason =
        errno == ENXIO    ? "file cannot be opened for writing: a FIFO without a reader"
        : errno == EISDIR ? "file cannot be opened for writing: a directory"
        : errno == EACCES ? "file cannot be created or opened for writing: permission denied"
                          : "file cannot be created or opened for writing";
    fatal_record_error(FileOperation::OPEN, name_, RecordErrorCode::FILE_NOT_OPENED, reason);
  }
  make_blocking(fd_);
  struct stat status {};
  const bool known = ::fstat(fd_, &status) == 0;
  regular_ = known && S_ISREG(status.st_mode);
  // An output that is an input under another name (a link, a symbolic link) would lose the input
  // at its first record: refused before anything is written.
  for (std::string_view input : inputs) {
    struct stat input_status {};
    if (known && ::stat(std::string(input).c_str(), &input_status) == 0 &&
        input_status.st_dev == status.st_dev && input_status.st_ino == status.st_ino) {
      ::close(fd_);
      fd_ = -1;
      unregister_write_out(this);
      fatal_record_error(FileOperation::OPEN, name_, RecordErrorCode::FILE_NOT_OPENED,
                         "file cannot be opened for writing: it is the input file " +
                             std::string(input));
    }
  }
  write_out_policy_ = write_out;
  buffer_ = std::make_unique<char[]>(OUTPUT_BUFFER_SIZE);
  used_ = 0;
  emptied_ = false;
  failed_ = false;
  failure_reported_ = false;
  failure_errno_ = 0;
  whole_size_ = 0;
}

void OutputFile::write_record(std::string_view characters) {
  if (!emptied_) {
    // The old contents are discarded at the first record of the run, not at opening. Only a
    // regular file has contents to discard; a device or a pipe is written as it is.
    if (regular_ && (::ftruncate(fd_, 0) != 0 || ::lseek(fd_, 0, SEEK_SET) != 0)) {
      fatal_record_error(FileOperation::WRITE, name_, RecordErrorCode::WRITE_FAILED,
                         "file cannot be emptied for writing");
    }
    emptied_ = true;
  }
  std::size_t size = characters.size() + 2;
  if (used_ + size > OUTPUT_BUFFER_SIZE) write_out_or_fail();
  if (size > OUTPUT_BUFFER_SIZE) {  // longer than the buffer: straight to the file, as one write
    auto record = std::make_unique<char[]>(size);
    std::memcpy(record.get(), characters.data(), characters.size());
    std::memcpy(record.get() + characters.size(), "\r\n", 2);
    if (failed_ || !write_whole(record.get(), size)) write_out_or_fail();
    return;
  }
  char* at = buffer_.get() + used_;
  std::memcpy(at, characters.data(), characters.size());
  at[characters.size()] = '\r';
  at[characters.size() + 1] = '\n';
  // Only complete records are counted, so an ending (a signal handler among them) never writes
  // half a record: the characters are in the buffer before the count that covers them.
  std::atomic_signal_fence(std::memory_order_seq_cst);
  used_ += size;
  std::atomic_signal_fence(std::memory_order_seq_cst);
  if (write_out_policy_ == WriteOut::EVERY_RECORD) write_out_or_fail();
}

void OutputFile::flush() { write_out_or_fail(); }

void OutputFile::write_out_or_fail() {
  // write_whole holds the termination signals over a regular file's write and keeps them open
  // over a pipe's, which can wait for its reader as long as the reader likes.
  if (!write_out()) {
    failure_reported_ = true;
    fatal_record_error(FileOperation::WRITE, name_, RecordErrorCode::WRITE_FAILED,
                       failure_reason());
  }
}

bool OutputFile::write_bytes(const char* data, std::size_t size) noexcept {
  std::size_t done = 0;
  while (done < size) {
    ssize_t written = ::write(fd_, data + done, size - done);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) {
      failed_ = true;
      failure_errno_ = written < 0 ? errno : ENOSPC;
      // Cut a regular file back to its last whole record: the part of this write that reached
      // the file may end inside a record.
      std::size_t whole = done;
      while (whole > 0 && data[whole - 1] != '\n') --whole;
      whole_size_ += static_cast<long long>(whole);
      if (regular_ && whole != done) {
        if (::ftruncate(fd_, static_cast<off_t>(whole_size_)) != 0 ||
            ::lseek(fd_, static_cast<off_t>(whole_size_), SEEK_SET) < 0) {
          failure_errno_ = errno;
        }
      }
      return false;
    }
    done += static_cast<std::size_t>(written);
  }
  whole_size_ += static_cast<long long>(size);
  return true;
}

// A write that can wait, with the termination signals open (whatever the caller holds) and
// marked as under way for their handler. Async-signal-safe.
bool OutputFile::write_bytes_open_to_signals(const char* data, std::size_t size) noexcept {
  sigset_t open = termination_signals(), previous;
  writing_ = 1;
  pthread_sigmask(SIG_UNBLOCK, &open, &previous);
  bool ok = write_bytes(data, size);
  pthread_sigmask(SIG_SETMASK, &previous, nullptr);
  writing_ = 0;
  return ok;
}

bool OutputFile::write_whole(const char* data, std::size_t size) noexcept {
  if (!regular_) return write_bytes_open_to_signals(data, size);
  HoldTerminationSignals held;
  return write_bytes(data, size);
}

bool OutputFile::write_buffer(bool may_wait) noexcept {
  if (failed_) return false;
  if (fd_ < 0 || used_ == 0) return true;
  bool ok = may_wait ? write_whole(buffer_.get(), used_) : write_bytes(buffer_.get(), used_);
  used_ = 0;
  return ok;
}

bool OutputFile::write_out() noexcept { return write_buffer(true); }

bool OutputFile::write_out_without_waiting() noexcept {
  if (writing_) return true;  // the interrupted write: neither finished nor repeated
  if (regular_) return write_buffer(true);  // a regular file's write never waits
  if (fd_ >= 0) {
    int flags = ::fcntl(fd_, F_GETFL);
    if (flags >= 0) ::fcntl(fd_, F_SETFL, flags | O_NONBLOCK);
  }
  return write_buffer(false);
}

std::string_view OutputFile::failure_reason() const noexcept {
  switch (failure_errno_) {
    case ENOSPC: return "records cannot be written: no space left on device";
    case EDQUOT: return "records cannot be written: disk quota exceeded";
    case EFBIG: return "records cannot be written: file size limit exceeded";
    case EPIPE: return "records cannot be written: the reader of the pipe has gone";
    case EAGAIN: return "records cannot be written: the reader of the pipe takes no more";
    case EIO: return "records cannot be written: input/output error";
    default: return "records cannot be written";
  }
}

bool OutputFile::close_at_end() noexcept {
  if (fd_ < 0) return true;
  bool ok = ::close(fd_) == 0 || errno == EINTR;
  fd_ = -1;
  unregister_write_out(this);
  return ok;
}

}  // namespace dovra
