// The termination signals and the scope that holds them.
#include "ending/termination_signals.hpp"

#include <pthread.h>

namespace dovra {

sigset_t termination_signals() noexcept {
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, SIGINT);
  sigaddset(&set, SIGTERM);
  sigaddset(&set, SIGHUP);
  return set;
}

HoldTerminationSignals::HoldTerminationSignals() noexcept {
  sigset_t held = termination_signals();
  pthread_sigmask(SIG_BLOCK, &held, &previous_);
}

HoldTerminationSignals::~HoldTerminationSignals() {
  pthread_sigmask(SIG_SETMASK, &previous_, nullptr);
}

}  // namespace dovra
