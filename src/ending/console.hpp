// The console: standard output as the program writes it, one free-form line at a time, with the
// line break of a shown line deferred until the next console output or the end of the run.
#pragma once

#include <string_view>

namespace dovra {

// Writes all of `text` to the descriptor `fd`, retrying after interruptions; gives up silently
// when the descriptor refuses it. Async-signal-safe.
void write_all_to(int fd, std::string_view text) noexcept;

// Writes one free-form record to the console. Its first character is the carriage-control column
// and is not shown; the line break that ends the shown line is written just before the next
// console output, or when the run ends.
void write_console_record(std::string_view record);

// Writes `text` to the console as it stands, after ending an open console line. Async-signal-safe.
void write_console_text(std::string_view text) noexcept;

// Ends a console line left open by write_console_record. Async-signal-safe.
void close_console_line() noexcept;

// Forgets an open console line without ending it: for harnesses that run the program many times
// in one process.
void reset_console() noexcept;

}  // namespace dovra
