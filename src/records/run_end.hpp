// How a run of the program ends: normally, with a stop code, with a fatal record error, with a
// floating-point error or by a termination signal. Every ending goes through one path, which
// writes out every record already written to an output file before the process exits.
#pragma once

#include <csignal>
#include <string_view>

#include "records/end_codes.hpp"

namespace dovra {

// Ends the run with `code` as exit status (the platform keeps its low 8 bits): closes an open
// console line, writes "Return code <code>" and CR LF to standard output, writes out all records.
[[noreturn]] void stop_with_code(StopCode code);

// Ends the run after a record operation failed: standard error gets CR LF,
// "run-time error <code>: <OPERATION>(<file>)", CR LF, "- <reason>", CR LF; exit status 1.
[[noreturn]] void fatal_record_error(FileOperation operation, std::string_view file_name,
                                     RecordErrorCode code, std::string_view reason);

// Ends the run after a floating-point exception: standard error gets CR LF,
// "run-time error <code>: MATH", CR LF, "- floating-point error: <what>", CR LF; exit status 1.
// Async-signal-safe: the SIGFPE handler calls it.
[[noreturn]] void floating_point_error(FloatingPointFault fault) noexcept;

// Ends the run with `status` after ending an open console line, writing out every record and
// closing the output files. Async-signal-safe. Records that cannot be written out are reported
// on standard error as a fatal WRITE error of their file, whatever the ending, and turn a normal
// end into status 1, so that a lost record is never reported as success. (Only a harness hook,
// below, makes it throw.)
[[noreturn]] void end_run(int status);

// SIGINT, SIGTERM and SIGHUP: the signals that end a run from outside. Async-signal-safe.
sigset_t termination_signals() noexcept;

// Prepares the process for a run, before any file is opened: opens descriptors 0, 1 and 2 on
// /dev/null where they are closed (so that no file of the run can take their place and receive
// console lines or messages); makes SIGINT, SIGTERM and SIGHUP end the run through end_run's
// path, keeping every record, and then end the process by the same signal; turns SIGPIPE and
// SIGXFSZ into ordinary write errors; installs the floating-point traps.
void prepare_process_for_run();

// Makes division by zero, overflow and invalid operations trap, and installs the handler that
// turns the trap into floating_point_error.
void install_floating_point_traps();

// For harnesses (fuzzers, in-process tests) that run the program's code many times in one
// process. After its clean-up, an ending calls the hook instead of ending the process; the hook
// must not return (it throws, or jumps back with siglongjmp when `in_signal_handler` says the
// ending comes from the floating-point trap). A null hook restores the process exit.
using RunEndHook = void (*)(int status, bool in_signal_handler);
void set_run_end_hook(RunEndHook hook) noexcept;

// Makes another ending possible after a hooked one: forgets the ending under way and an open
// console line.
void reset_run_end_state() noexcept;

// Installs the floating-point trap handler without turning the traps on.
void install_floating_point_handler();

// Turns the floating-point traps on for its lifetime: a harness puts one around each call into
// the program's code, so that its own code (and the fuzzing engine's) runs without them.
class FloatingPointTraps {
 public:
  FloatingPointTraps() noexcept;
  ~FloatingPointTraps();
  FloatingPointTraps(const FloatingPointTraps&) = delete;
  FloatingPointTraps& operator=(const FloatingPointTraps&) = delete;
};

}  // namespace dovra
