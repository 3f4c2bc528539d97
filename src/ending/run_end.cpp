// The single way out of a run: the texts of each ending, the write-out of every registered file,
// the exit, and the deferral of endings on threads that must not end the run.
#include "ending/run_end.hpp"

#include <csignal>
#include <pthread.h>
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

#include "ending/console.hpp"
#include "ending/termination_signals.hpp"
#include "ending/write_out.hpp"

namespace dovra {
namespace {

// How the run is ending, in one place. Only `ending` and the hook are read by handlers.
struct EndingState {
  volatile sig_atomic_t ending = 0;        // set once an ending has begun: a failure while
                                           // writing out cannot start a second one
  RunEndHook volatile hook = nullptr;      // the harness hook that replaces the exit, or null
  EndingPrelude volatile prelude = nullptr;
};
EndingState state;

thread_local bool prelude_thread = false;   // this thread set the prelude
thread_local bool prelude_running = false;
thread_local bool endings_deferred = false;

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

void write_floating_point_error(FloatingPointFault fault) noexcept {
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
}

// Writes out and closes every output file; reports each loss on standard error, once. Returns
// true when a record was lost. Async-signal-safe; `without_waiting` for the signals' handler.
bool write_out_and_close_output_files(bool without_waiting) noexcept {
  struct Context {
    bool without_waiting;
    bool lost;
  } context{without_waiting, false};
  for_each_write_out(
      [](WriteOutFile& file, void* data) {
        Context& run = *static_cast<Context*>(data);
        bool written = run.without_waiting ? file.write_out_without_waiting() : file.write_out();
        if (!written) {
          run.lost = true;
          if (!file.failure_reported()) {
            write_record_error(FileOperation::WRITE, file.file_name(),
                               RecordErrorCode::WRITE_FAILED, file.failure_reason());
          }
        }
        if (!file.close_at_end() && written) {
          run.lost = true;
          write_record_error(FileOperation::CLOSE, file.file_name(),
                             RecordErrorCode::CLOSE_FAILED, "records may not have reached the file");
        }
      },
      &context);
  return context.lost;
}

// The common end of every ending, after its own messages. Async-signal-safe up to a harness hook
// (which may throw) and the leak check of sanitizer builds, which runs where the process would
// otherwise exit without one.
[[noreturn]] void finish_run(int status, bool from_trap_handler) {
  sigset_t held = termination_signals();
  pthread_sigmask(SIG_BLOCK, &held, nullptr);
  state.ending = 1;
  close_console_line();
  if (write_out_and_close_output_files(false) && status == 0) status = 1;
  if (RunEndHook hook = state.hook) hook(status, from_trap_handler);
#ifdef DOVRA_LEAK_CHECK
  __lsan_do_leak_check();
#endif
  ::_exit(status);
}

// The first steps of every ending but the trap's: a deferred ending unwinds instead, and the
// thread that set the prelude runs it once.
void begin_ending() {
  if (endings_deferred) throw DeferredEnding{};
  if (!prelude_thread || prelude_running) return;
  if (EndingPrelude prelude = state.prelude) {
    prelude_running = true;
    prelude();
    prelude_running = false;
  }
}

}  // namespace

void end_run(int status) { finish_run(status, false); }

void stop_with_code(StopCode code) {
  begin_ending();
  const int status = static_cast<int>(code);
  write_console_text(Message().add("Return code ").add(status).add("\r\n").text());
  end_run(status);
}

void fatal_record_error(FileOperation operation, std::string_view file_name, RecordErrorCode code,
                        std::string_view reason) {
  begin_ending();
  if (state.ending) ::_exit(1);
  write_record_error(operation, file_name, code, reason);
  end_run(1);
}

void floating_point_error(FloatingPointFault fault) {
  begin_ending();
  if (state.ending) ::_exit(1);
  write_floating_point_error(fault);
  finish_run(1, false);
}

void floating_point_trap_ending(FloatingPointFault fault) noexcept {
  // A thread with deferred endings computes without traps, so no trap comes from it; an integer
  // division by zero there (the program makes none) ends the run like any trap.
  if (state.ending) ::_exit(1);
  write_floating_point_error(fault);
  finish_run(1, true);
}

void write_out_for_signal() noexcept {
  if (state.ending) return;
  state.ending = 1;
  close_console_line();
  write_out_and_close_output_files(true);
}

DeferEndings::DeferEndings() noexcept : outer_(endings_deferred) { endings_deferred = true; }
DeferEndings::~DeferEndings() { endings_deferred = outer_; }

void set_ending_prelude(EndingPrelude prelude) noexcept {
  state.prelude = prelude;
  prelude_thread = prelude != nullptr;
}

void set_run_end_hook(RunEndHook hook) noexcept { state.hook = hook; }

void reset_run_end_state() noexcept {
  state.ending = 0;
  reset_console();
  sigset_t held = termination_signals();
  pthread_sigmask(SIG_UNBLOCK, &held, nullptr);
}

}  // namespace dovra
