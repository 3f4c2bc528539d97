// How a run of the program ends: normally, with a stop code, with a fatal record error or with a
// floating-point error. Every ending goes through end_run, which writes out every record already
// written to an output file before the process exits.
#pragma once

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

// Ends the run with `status` after writing out every record and ending an open console line.
// Async-signal-safe. A record that cannot be written out turns a normal end into a fatal record
// error, so that a lost record is never reported as success.
[[noreturn]] void end_run(int status) noexcept;

// Makes division by zero, overflow and invalid operations trap, and installs the handler that
// turns the trap into floating_point_error.
void install_floating_point_traps();

}  // namespace dovra
