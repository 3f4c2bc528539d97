// The single way out of a run, and the floating-point traps that lead to it.
#include "records/run_end.hpp"

#include <cerrno>
#include <cfenv>
#include <csignal>
#include <cstring>
#include <unistd.h>

#include "records/console.hpp"
#include "records/record_files.hpp"

namespace dovra {
namespace {

// Set once an ending has begun, so that a failure while writing out cannot start a second one.
volatile sig_atomic_t ending = 0;

// A small text buffer for messages, filled without allocation (usable in the signal handler).
class Message {
 public:
  Message& add(std::string_view text) noexcept {
    for (char c : text) {
      if (size_ < sizeof(text_)) text_[size_++] = c;
    }
    return *this;
  }
  Message& add(long long value) noexcept {
    char digits[24];
    int count = 0;
    unsigned long long magnitude = value < 0 ? 0ULL - static_cast<unsigned long long>(value)
                                             : static_cast<unsigned long long>(value);
    do {
      digits[count++] = static_cast<char>('0' + magnitude % 10);
      magnitude /= 10;
    } while (magnitude != 0);
    if (value < 0) add("-");
    while (count > 0) add(std::string_view(&digits[--count], 1));
    return *this;
  }
  std::string_view text() const noexcept { return {text_, size_}; }
  void write_to(int fd) const noexcept { write_all_to(fd, text()); }

 private:
  char text_[512];
  std::size_t size_ = 0;
};

std::string_view operation_word(FileOperation operation) noexcept {
  switch (operation) {
    case FileOperation::OPEN: return "OPEN";
    case FileOperation::READ: return "READ";
    case FileOperation::WRITE: return "WRITE";
    case FileOperation::CLOSE: return "CLOSE";
    case FileOperation::REWIND: return "REWIND";
  }
  return "";
}

void write_record_error(FileOperation operation, std::string_view file_name, RecordErrorCode code,
                        std::string_view reason) noexcept {
  Message()
      .add("\r\nrun-time error ")
      .add(static_cast<long long>(code))
      .add(": ")
      .add(operation_word(operation))
      .add("(")
      .add(file_name)
      .add(")\r\n- ")
      .add(reason)
      .add("\r\n")
      .write_to(STDERR_FILENO);
}

void on_floating_point_trap(int, siginfo_t* info, void*) {
  FloatingPointFault fault = FloatingPointFault::INVALID_OPERATION;
  switch (info->si_code) {
    case FPE_FLTDIV:
    case FPE_INTDIV: fault = FloatingPointFault::DIVIDE_BY_ZERO; break;
    case FPE_FLTOVF:
    case FPE_INTOVF: fault = FloatingPointFault::OVERFLOW_RANGE; break;
    default: break;
  }
  floating_point_error(fault);
}

}  // namespace

void end_run(int status) noexcept {
  ending = 1;
  close_console_line();
  if (const OutputFile* failed = write_out_all_output_files(); failed != nullptr && status == 0) {
    write_record_error(FileOperation::WRITE, failed->name(), RecordErrorCode::WRITE_FAILED,
                       "records cannot be written");
    status = 1;
  }
  ::_exit(status);
}

void stop_with_code(StopCode code) {
  const int status = static_cast<int>(code);
  write_console_text(Message().add("Return code ").add(status).add("\r\n").text());
  end_run(status);
}

void fatal_record_error(FileOperation operation, std::string_view file_name, RecordErrorCode code,
                        std::string_view reason) {
  if (ending) ::_exit(1);
  write_record_error(operation, file_name, code, reason);
  end_run(1);
}

void floating_point_error(FloatingPointFault fault) noexcept {
  if (ending) ::_exit(1);
  std::string_view what = fault == FloatingPointFault::DIVIDE_BY_ZERO ? "divide by zero"
                          : fault == FloatingPointFault::OVERFLOW_RANGE ? "overflow"
                                                                         : "invalid";
  Message()
      .add("\r\nrun-time error ")
      .add(FLOATING_POINT_ERROR_CODE)
      .add(": MATH\r\n- floating-point error: ")
      .add(what)
      .add("\r\n")
      .write_to(STDERR_FILENO);
  end_run(1);
}

void install_floating_point_traps() {
  struct sigaction action {};
  action.sa_sigaction = on_floating_point_trap;
  action.sa_flags = SA_SIGINFO;
  sigemptyset(&action.sa_mask);
  sigaction(SIGFPE, &action, nullptr);
  feclearexcept(FE_ALL_EXCEPT);
  feenableexcept(FE_DIVBYZERO | FE_OVERFLOW | FE_INVALID);
}

}  // namespace dovra
