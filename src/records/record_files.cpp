// Buffered record input and output on file descriptors.
#include "records/record_files.hpp"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "records/run_end.hpp"

namespace dovra {
namespace {

constexpr std::size_t INPUT_BUFFER_SIZE = 1 << 20;   // bytes
constexpr std::size_t OUTPUT_BUFFER_SIZE = 1 << 16;  // bytes

// The output files of the run, so that every ending can write them out. The program opens two.
OutputFile* volatile output_files[MAX_OPEN_OUTPUT_FILES] = {};

// Enters `file` in the list that every ending writes out; false when the list is full.
bool register_output(OutputFile* file) {
  for (auto& slot : output_files) {
    if (slot == file) return true;
  }
  for (auto& slot : output_files) {
    if (slot == nullptr) {
      slot = file;
      return true;
    }
  }
  return false;
}

void unregister_output(OutputFile* file) {
  for (auto& slot : output_files) {
    if (slot == file) slot = nullptr;
  }
}

bool write_all(int fd, const char* data, std::size_t size) noexcept {
  while (size > 0) {
    ssize_t written = ::write(fd, data, size);
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += written;
    size -= static_cast<std::size_t>(written);
  }
  return true;
}

}  // namespace

InputFile::~InputFile() { close(); }

void InputFile::open(std::string_view name) {
  close();
  name_ = name;
  fd_ = ::open(name_.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd_ < 0) {
    fatal_record_error(FileOperation::OPEN, name_, RecordErrorCode::FILE_NOT_OPENED,
                       errno == ENOENT ? "file not found" : "file cannot be opened for reading");
  }
  if (!buffer_) {
    capacity_ = INPUT_BUFFER_SIZE;
    buffer_ = std::make_unique<char[]>(capacity_);
  }
  begin_ = end_ = 0;
  at_end_ = false;
}

void InputFile::rewind() {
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
}

bool InputFile::fill() {
  if (at_end_) return false;
  if (begin_ > 0) {  // keep the unfinished record at the front
    std::memmove(buffer_.get(), buffer_.get() + begin_, end_ - begin_);
    end_ -= begin_;
    begin_ = 0;
  }
  if (end_ == capacity_) {  // a record longer than the buffer: grow it
    auto larger = std::make_unique<char[]>(capacity_ * 2);
    std::memcpy(larger.get(), buffer_.get(), end_);
    buffer_ = std::move(larger);
    capacity_ *= 2;
  }
  for (;;) {
    ssize_t got = ::read(fd_, buffer_.get() + end_, capacity_ - end_);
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

bool InputFile::next_record(std::string_view& record) {
  std::size_t scanned = begin_;
  for (;;) {
    const char* base = buffer_.get();
    const void* lf = std::memchr(base + scanned, '\n', end_ - scanned);
    if (lf != nullptr) {
      std::size_t stop = static_cast<std::size_t>(static_cast<const char*>(lf) - base);
      std::size_t length = stop - begin_;
      if (length > 0 && base[stop - 1] == '\r') --length;
      record = std::string_view(base + begin_, length);
      begin_ = stop + 1;
      return true;
    }
    std::size_t pending = end_ - begin_;
    if (!fill()) {
      if (pending == 0) return false;
      // A last line without LF is a complete record.
      std::size_t length = pending;
      if (buffer_[begin_ + length - 1] == '\r') --length;
      record = std::string_view(buffer_.get() + begin_, length);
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
    unregister_output(this);
  }
}

void OutputFile::open(std::string_view name) {
  name_ = name;
  // Registered before it exists, so that a file the endings could not write out is never made.
  if (!register_output(this)) {
    fatal_record_error(FileOperation::OPEN, name_, RecordErrorCode::FILE_NOT_OPENED,
                       "more output files open than a run can keep");
  }
  fd_ = ::open(name_.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
  if (fd_ < 0) {
    fatal_record_error(FileOperation::OPEN, name_, RecordErrorCode::FILE_NOT_OPENED,
                       "file cannot be created or opened for writing");
  }
  buffer_ = std::make_unique<char[]>(OUTPUT_BUFFER_SIZE);
  used_ = 0;
  emptied_ = false;
}

void OutputFile::write_record(std::string_view characters) {
  if (!emptied_) {
    // The old contents are discarded at the first record of the run, not at opening. Only a
    // regular file has contents to discard; a device or a pipe is written as it is.
    struct stat status {};
    bool regular = ::fstat(fd_, &status) == 0 && S_ISREG(status.st_mode);
    if (regular && (::ftruncate(fd_, 0) != 0 || ::lseek(fd_, 0, SEEK_SET) != 0)) {
      fatal_record_error(FileOperation::WRITE, name_, RecordErrorCode::WRITE_FAILED,
                         "file cannot be emptied for writing");
    }
    emptied_ = true;
  }
  std::size_t size = characters.size() + 2;
  if (used_ + size > OUTPUT_BUFFER_SIZE && !write_out()) {
    fatal_record_error(FileOperation::WRITE, name_, RecordErrorCode::WRITE_FAILED,
                       "record cannot be written");
  }
  if (size > OUTPUT_BUFFER_SIZE) {  // longer than the buffer: straight to the file
    if (!write_all(fd_, characters.data(), characters.size()) || !write_all(fd_, "\r\n", 2)) {
      fatal_record_error(FileOperation::WRITE, name_, RecordErrorCode::WRITE_FAILED,
                         "record cannot be written");
    }
    return;
  }
  char* at = buffer_.get() + used_;
  std::memcpy(at, characters.data(), characters.size());
  at[characters.size()] = '\r';
  at[characters.size() + 1] = '\n';
  used_ += size;  // only complete records are counted, so an ending never writes half a record
}

bool OutputFile::write_out() noexcept {
  if (fd_ < 0 || used_ == 0) return true;
  bool ok = write_all(fd_, buffer_.get(), used_);
  used_ = 0;
  return ok;
}

const OutputFile* write_out_all_output_files() noexcept {
  const OutputFile* failed = nullptr;
  for (OutputFile* file : output_files) {
    if (file != nullptr && !file->write_out() && failed == nullptr) failed = file;
  }
  return failed;
}

}  // namespace dovra
