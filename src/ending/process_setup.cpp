// Standard descriptors, signal dispositions and handlers, and the floating-point traps.
#include "ending/process_setup.hpp"

#include <cerrno>
#include <cfenv>
#include <fcntl.h>
#include <pthread.h>
#include <unistd.h>

#include "ending/run_end.hpp"
#include "ending/termination_signals.hpp"

namespace dovra {
namespace {

constexpr int TRAPPED_EXCEPTIONS = FE_DIVBYZERO | FE_OVERFLOW | FE_INVALID;

void on_floating_point_trap(int, siginfo_t* info, void*) {
  FloatingPointFault fault = FloatingPointFault::INVALID_OPERATION;
  switch (info->si_code) {
    case FPE_FLTDIV:
    case FPE_INTDIV: fault = FloatingPointFault::DIVIDE_BY_ZERO; break;
    case FPE_FLTOVF:
    case FPE_INTOVF: fault = FloatingPointFault::OVERFLOW_RANGE; break;
    default: break;
  }
  floating_point_trap_ending(fault);
}

// SIGINT, SIGTERM, SIGHUP: every whole record written so far goes to its file, then the process
// ends by the same signal, so that the shell or batch system sees the interruption. Uses only
// async-signal-safe calls.
void on_termination_signal(int signal_number) {
  write_out_for_signal();
  struct sigaction action {};
  action.sa_handler = SIG_DFL;
  sigemptyset(&action.sa_mask);
  sigaction(signal_number, &action, nullptr);
  sigset_t this_one;
  sigemptyset(&this_one);
  sigaddset(&this_one, signal_number);
  pthread_sigmask(SIG_UNBLOCK, &this_one, nullptr);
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

void install_signal_dispositions() {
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
}

}  // namespace

void prepare_process_for_run() {
  open_missing_standard_descriptors();
  install_signal_dispositions();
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
  enable_floating_point_traps();
}

void enable_floating_point_traps() noexcept {
  feclearexcept(FE_ALL_EXCEPT);
  feenableexcept(TRAPPED_EXCEPTIONS);
}

int trapped_exceptions() noexcept { return TRAPPED_EXCEPTIONS; }

FloatingPointTraps::FloatingPointTraps() noexcept { enable_floating_point_traps(); }

FloatingPointTraps::~FloatingPointTraps() {
  fedisableexcept(TRAPPED_EXCEPTIONS);
  feclearexcept(FE_ALL_EXCEPT);
}

void compute_without_traps() noexcept {
  fedisableexcept(TRAPPED_EXCEPTIONS);
  feclearexcept(FE_ALL_EXCEPT);
}

bool take_trapped_exception_flags() noexcept {
  if (fetestexcept(TRAPPED_EXCEPTIONS) == 0) return false;
  feclearexcept(FE_ALL_EXCEPT);
  return true;
}

}  // namespace dovra
