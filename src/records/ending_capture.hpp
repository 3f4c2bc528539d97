// Endings held back for later: a thread that computes epochs ahead of the thread that writes
// them must not end the run itself. Where a capture is set for the calling thread, a stop, a
// fatal record error, a floating-point error (an explicit one or the trap) does nothing of its
// own: it records what it would have done and jumps back to where the capture was armed. The
// writing thread replays the ending, with the same texts and status, when the run reaches the
// epoch it belongs to.
#pragma once

#include <csetjmp>

#include "records/end_codes.hpp"

namespace dovra {

// An ending as it was raised: its kind and what its texts are made of.
struct CapturedEnding {
  enum class Kind { NONE, STOP, RECORD_ERROR, FLOATING_POINT };
  Kind kind = Kind::NONE;
  StopCode stop{};
  FloatingPointFault fault{};
  FileOperation operation{};
  RecordErrorCode record_error{};
  char file_name[64] = {};
  char reason[160] = {};
};

// Where a captured ending jumps: arm it with sigsetjmp(capture.jump, 1) in the thread that set
// it; a non-zero return means `ending` holds an ending.
struct EndingCapture {
  sigjmp_buf jump;
  CapturedEnding ending;
};

// Sets (or with nullptr clears) the capture of the calling thread.
void set_thread_ending_capture(EndingCapture* capture) noexcept;

// Called by every ending before it does anything: jumps to the calling thread's capture, if one
// is set. Async-signal-safe.
void capture_ending_if_armed(const CapturedEnding& ending) noexcept;

// Performs a captured ending as it would have happened where it was raised.
[[noreturn]] void replay_ending(const CapturedEnding& ending);

// Runs before an ending of the thread that set it (and only that thread): the writing thread
// uses it to bring the run up to the point where its own ending belongs. Not run again while it
// runs; cleared with nullptr.
using EndingPrelude = void (*)();
void set_ending_prelude(EndingPrelude prelude) noexcept;
void run_ending_prelude() noexcept;

}  // namespace dovra
