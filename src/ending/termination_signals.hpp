// The signals that end a run from outside, and holding them off around what must not be cut.
#pragma once

#include <csignal>

namespace dovra {

// SIGINT, SIGTERM and SIGHUP: the signals that end a run from outside. Async-signal-safe.
sigset_t termination_signals() noexcept;

// Blocks the termination signals in the calling thread for its lifetime and restores the
// thread's previous mask after: around a write that must reach its file whole, and around the
// start of threads that must never take those signals.
class HoldTerminationSignals {
 public:
  HoldTerminationSignals() noexcept;
  ~HoldTerminationSignals();
  HoldTerminationSignals(const HoldTerminationSignals&) = delete;
  HoldTerminationSignals& operator=(const HoldTerminationSignals&) = delete;

 private:
  sigset_t previous_;
};

}  // namespace dovra
