// How a run of the program ends: normally, with a stop code, with a fatal record error or with a
// floating-point error. Every ending goes through end_run, which writes out every record already
// written to an output file before the process exits.
#pragma once

#include <cstdint>
#include <string_view>

namespace dovra {

// The operation a fatal record error names; the enumerator is the word the message prints.
enum class FileOperation { OPEN, READ, WRITE, CLOSE, REWIND };

// Error codes printed in the "run-time error" line of a fatal record error.
enum class RecordErrorCode : int {
  FILE_NOT_OPENED = 1101,   // an input file missing or unreadable, an output file not creatable
  END_OF_FILE = 1102,       // the end of a file met where a record or value was required
  INVALID_FIELD = 1103,     // a field or value that does not read as the number it must be
  VALUE_OUT_OF_RANGE = 1104,  // an integer beyond 32 bits, a real beyond the range of a double
  ZERO_REPEAT_COUNT = 1105,   // r*v or r* with r = 0
  WRITE_FAILED = 1106,      // a record that could not be written
  READ_FAILED = 1107,       // an input/output error while reading
  REWIND_FAILED = 1108,
  CLOSE_FAILED = 1109,
  TOO_FEW_ORBIT_EPOCHS = 1110,  // an orbit file with fewer epochs than one interpolation window
};

// The three floating-point exceptions that end a run.
enum class FloatingPointFault { DIVIDE_BY_ZERO, OVERFLOW_RANGE, INVALID_OPERATION };

// Ends the run with `code` as exit status (the platform keeps its low 8 bits): closes an open
// console line, writes "Return code <code>" and CR LF to standard output, writes out all records.
[[noreturn]] void stop_with_code(int code);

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

// Real-to-integer conversion: truncation toward zero through 64 bits, keeping the low 32 bits.
// A value beyond the 64-bit range (or not a number) ends the run as an invalid operation.
std::int32_t truncate_to_int32(double value);

// Rounding to the nearest integer, halves away from zero: add 0.5 to a value that is zero or
// positive, subtract 0.5 from a negative one, then truncate as truncate_to_int32 does.
std::int32_t round_to_nearest(double value);

// Writes one free-form record to the console (standard output). Its first character is the
// carriage-control column and is not shown; the line break that ends the shown line is written
// just before the next console output, or when the run ends.
void write_console_record(std::string_view record);

}  // namespace dovra
