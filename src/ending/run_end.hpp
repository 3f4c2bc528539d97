// How a run of the program ends: normally, with a stop code, with a fatal record error or with a
// floating-point error. Every ending goes through one path, which writes out every record of
// the registered output files (ending/write_out.hpp) before the process exits.
#pragma once

#include <string_view>

#include "ending/end_codes.hpp"

namespace dovra {

// Ends the run with `code` as exit status (the platform keeps its low 8 bits): closes an open
// console line, writes "Return code <code>" and CR LF to standard output, writes out all records.
[[noreturn]] void stop_with_code(StopCode code);

// Ends the run after a record operation failed: standard error gets CR LF,
// "run-time error <code>: <OPERATION>(<file>)", CR LF, "- <reason>", CR LF; exit status 1.
[[noreturn]] void fatal_record_error(FileOperation operation, std::string_view file_name,
                                     RecordErrorCode code, std::string_view reason);

// Ends the run after a floating-point exception the program detected itself (a conversion out of
// range): standard error gets CR LF, "run-time error <code>: MATH", CR LF,
// "- floating-point error: <what>", CR LF; exit status 1.
[[noreturn]] void floating_point_error(FloatingPointFault fault);

// The same ending for the hardware trap: only the trap handler calls it. Async-signal-safe, and
// it runs no ending prelude (a trap only ever comes while nothing is left to bring up to date).
[[noreturn]] void floating_point_trap_ending(FloatingPointFault fault) noexcept;

// Ends the run with `status` after ending an open console line, writing out every record and
// closing the output files. Records that cannot be written out are reported on standard error
// as a fatal WRITE error of their file, whatever the ending, and turn a normal end into status 1,
// so that a lost record is never reported as success.
[[noreturn]] void end_run(int status);

// For the termination signals' handler: unless an ending is under way, ends an open console line
// and writes out and closes every output file. Async-signal-safe.
void write_out_for_signal() noexcept;

// Deferred endings: a thread that computes ahead of the thread owning the files (a solver) must
// never end the run. While a DeferEndings lives on a thread, each ending raised there throws
// DeferredEnding instead, which unwinds the computation normally; the caller then has the thread
// owning the files compute the same thing again, with endings live.
struct DeferredEnding {};
class DeferEndings {
 public:
  DeferEndings() noexcept;
  ~DeferEndings();
  DeferEndings(const DeferEndings&) = delete;
  DeferEndings& operator=(const DeferEndings&) = delete;

 private:
  bool outer_;
};

// Runs at the start of every ending raised by the thread that set it (a stop, a fatal record
// error, an explicit floating-point error; not the trap), before any text is written, and not
// again while it runs: the epoch pipeline uses it to write the epochs before the one that ends
// the run. Cleared with nullptr.
using EndingPrelude = void (*)();
void set_ending_prelude(EndingPrelude prelude) noexcept;

// For harnesses (fuzzers, in-process tests) that run the program's code many times in one
// process. After its clean-up, an ending calls the hook instead of ending the process; the hook
// must not return. `from_trap_handler` says that the ending is the trap handler's, where the
// hook cannot throw and must jump back to the harness instead. A null hook restores the exit.
using RunEndHook = void (*)(int status, bool from_trap_handler);
void set_run_end_hook(RunEndHook hook) noexcept;

// Makes another ending possible after a hooked one: forgets the ending under way and an open
// console line.
void reset_run_end_state() noexcept;

}  // namespace dovra
