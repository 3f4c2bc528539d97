// The single way out of a run, and the floating-point traps that lead to it.
#include "records/run_end.hpp"

#include <cerrno>
#include <cfenv>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define DOVRA_LEAK_CHECK 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define DOVRA_LEAK_CHECK 1
#endif
#ifdef DOVRA_LEAK_CHECK
#include <sanitizer/lsan_interface.h>
#endif

#include "records/console.hpp"
#include "records/ending_capture.hpp"
#include "records/record_files.hpp"

namespace dovra {
namespace {

// Set once an ending has begun, so that a failure while writing out cannot start a second one.
volatile sig_atomic_t ending = 0;

// The harness hook that replaces the process exit, or null.
RunEndHook volatile run_end_hook = nullptr;

constexpr int TRAPPED_EXCEPTIONS = FE_DIVBYZERO | FE_OVERFLOW | FE_INVALID;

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


// Writes out and closes every output file; reports each loss on standard error, once. Returns
// true when a record was lost. Async-signal-safe.
bool write_out_and_close_output_files() noexcept {
  bool lost = false;
  for_each_output_file(
      [](OutputFile& file, void* context) {
        bool written = file.write_out();
        if (!written) {
          *static_cast<bool*>(context) = true;
          if (!file.failure_reported()) {
            write_record_error(FileOperation::WRITE, file.name(), RecordErrorCode::WRITE_FAILED,
                               file.failure_reason());
          }
        }
        if (!file.close_at_end() && written) {
          *static_cast<bool*>(context) = true;
          write_record_error(FileOperation::CLOSE, file.name(), RecordErrorCode::CLOSE_FAILED,
                             "records may not have reached the file");
        }
      },
      &lost);
  return lost;
}

// The common end of every ending, after its own messages. Async-signal-safe up to the leak check
// of sanitizer builds, which runs where the process would otherwise exit without one.
[[noreturn]] void finish_run(int status, bool in_signal_handler) {
  sigset_t held = termination_signals();
  sigprocmask(SIG_BLOCK, &held, nullptr);
  ending = 1;
  close_console_line();
  if (write_out_and_close_output_files() && status == 0) status = 1;
  if (RunEndHook hook = run_end_hook) {
    hook(status, in_signal_handler);
  }
#ifdef DOVRA_LEAK_CHECK
  __lsan_do_leak_check();
#endif
  ::_exit(status);
}

// SIGINT, SIGTERM, SIGHUP: every whole record written so far goes to its file, then the process
// ends by the same signal, so that the shell or batch system sees the interruption.
void on_termination_signal(int signal_number) {
  if (!ending) {
    ending = 1;
    close_console_line();
    write_out_and_close_output_files();
  }
  struct sigaction action {};
  action.sa_handler = SIG_DFL;
  sigemptyset(&action.sa_mask);
  sigaction(signal_number, &action, nullptr);
  sigset_t this_one;
  sigemptyset(&this_one);
  sigaddset(&this_one, signal_number);
  sigprocmask(SIG_UNBLOCK, &this_one, nullptr);
  ::raise(signal_number);
  ::_exit(128 + signal_number);
}

// Opens a closed descriptor 0, 1 or 2 on /dev/null: open(2) takes the lowest free descriptor, so
// checking them in order fills exactly the closed ones.
void open_missing_standard_descriptors() {
  for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
    if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
    int opened = ::open("/dev/null", fd == STDIN_FILENO ? O_RDONLY : O_WRONLY);
    if (opened < 0) ::_exit(1);  // no /dev/null: nothing safe to write with
    if (opened != fd) {
      ::dup2(opened, fd);
      ::close(opened);
    }
  }
}

}  // namespace

sigset_t termination_signals() noexcept {
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, SIGINT);
  sigaddset(&set, SIGTERM);
  sigaddset(&set, SIGHUP);
  return set;
}

void end_run(int status) { finish_run(status, false); }

// The text of `from` into the fixed buffer `to`, cut to fit.
template <std::size_t N>
void copy_text(std::string_view from, char (&to)[N]) noexcept {
  const std::size_t n = std::min(from.size(), N - 1);
  for (std::size_t i = 0; i < n; ++i) to[i] = from[i];
  to[n] = '\0';
}

void stop_with_code(StopCode code) {
  {
    CapturedEnding captured;
    captured.kind = CapturedEnding::Kind::STOP;
    captured.stop = code;
    capture_ending_if_armed(captured);
  }
  run_ending_prelude();
  const int status = static_cast<int>(code);
  write_console_text(Message().add("Return code ").add(status).add("\r\n").text());
  end_run(status);
}

void fatal_record_error(FileOperation operation, std::string_view file_name, RecordErrorCode code,
                        std::string_view reason) {
  {
    CapturedEnding captured;
    captured.kind = CapturedEnding::Kind::RECORD_ERROR;
    captured.operation = operation;
    captured.record_error = code;
    copy_text(file_name, captured.file_name);
    copy_text(reason, captured.reason);
    capture_ending_if_armed(captured);
  }
  run_ending_prelude();
  if (ending) ::_exit(1);
  write_record_error(operation, file_name, code, reason);
  end_run(1);
}

void floating_point_error(FloatingPointFault fault) noexcept {
  {
    CapturedEnding captured;
    captured.kind = CapturedEnding::Kind::FLOATING_POINT;
    captured.fault = fault;
    capture_ending_if_armed(captured);
  }
  run_ending_prelude();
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
  finish_run(1, true);
}

void prepare_process_for_run() {
  open_missing_standard_descriptors();
  struct sigaction action {};
  action.sa_handler = on_termination_signal;
  action.sa_mask = termination_signals();  // one ending at a time
  for (int signal_number : {SIGINT, SIGTERM, SIGHUP}) {
    struct sigaction previous {};
    // A signal ignored by whoever started the run (nohup) stays ignored.
    if (sigaction(signal_number, nullptr, &previous) == 0 && previous.sa_handler == SIG_IGN) {
      continue;
    }
    sigaction(signal_number, &action, nullptr);
  }
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  sigaction(SIGPIPE, &ignore, nullptr);  // a write to a closed pipe then fails with EPIPE
  sigaction(SIGXFSZ, &ignore, nullptr);  // a write beyond the file-size limit fails with EFBIG
  install_floating_point_traps();
}

void install_floating_point_handler() {
  struct sigaction action {};
  action.sa_sigaction = on_floating_point_trap;
  action.sa_flags = SA_SIGINFO;
  sigemptyset(&action.sa_mask);
  sigaction(SIGFPE, &action, nullptr);
}

void install_floating_point_traps() {
  install_floating_point_handler();
  feclearexcept(FE_ALL_EXCEPT);
  feenableexcept(TRAPPED_EXCEPTIONS);
}

void set_run_end_hook(RunEndHook hook) noexcept { run_end_hook = hook; }

void reset_run_end_state() noexcept {
  ending = 0;
  reset_console();
  sigset_t held = termination_signals();
  sigprocmask(SIG_UNBLOCK, &held, nullptr);
}

FloatingPointTraps::FloatingPointTraps() noexcept {
  feclearexcept(FE_ALL_EXCEPT);
  feenableexcept(TRAPPED_EXCEPTIONS);
}

FloatingPointTraps::~FloatingPointTraps() {
  fedisableexcept(TRAPPED_EXCEPTIONS);
  feclearexcept(FE_ALL_EXCEPT);
}

}  // namespace dovra
