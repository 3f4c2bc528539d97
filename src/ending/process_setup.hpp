// The process around a run: standard descriptors, signal dispositions, and the floating-point
// traps with their handler.
#pragma once

namespace dovra {

// Prepares the process for a run, before any file is opened: opens descriptors 0, 1 and 2 on
// /dev/null where they are closed (so that no file of the run can take their place and receive
// console lines or messages); makes SIGINT, SIGTERM and SIGHUP end the run keeping every record,
// and then end the process by the same signal; turns SIGPIPE and SIGXFSZ into ordinary write
// errors; installs the floating-point traps.
void prepare_process_for_run();

// Makes division by zero, overflow and invalid operations trap in the calling thread, and
// installs the handler that turns a trap into the floating-point ending.
void install_floating_point_traps();

// Installs the floating-point trap handler without turning the traps on.
void install_floating_point_handler();

// The exceptions that trap: division by zero, overflow, invalid operation (as <cfenv> flags).
int trapped_exceptions() noexcept;

// Turns the floating-point traps of the calling thread on for its lifetime (clearing the flags
// first) and off after: a harness puts one around each call into the program's code, and the
// epoch pipeline one around an epoch it computes again with endings live.
class FloatingPointTraps {
 public:
  FloatingPointTraps() noexcept;
  ~FloatingPointTraps();
  FloatingPointTraps(const FloatingPointTraps&) = delete;
  FloatingPointTraps& operator=(const FloatingPointTraps&) = delete;
};

// Clears the flags of the calling thread and turns its traps on.
void enable_floating_point_traps() noexcept;

// Turns the traps of the calling thread off and clears its flags, so that it computes without
// trapping and tests the flags itself (after each epoch, say).
void compute_without_traps() noexcept;

// True when an operation since the flags were last cleared raised one of the trapped exceptions;
// clears them.
bool take_trapped_exception_flags() noexcept;

}  // namespace dovra
