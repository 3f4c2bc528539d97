// Captured endings and the prelude of the writing thread's endings.
#include "records/ending_capture.hpp"

#include <algorithm>
#include <string_view>

#include "records/run_end.hpp"

namespace dovra {
namespace {

thread_local EndingCapture* thread_capture = nullptr;
thread_local bool prelude_thread = false;
thread_local bool prelude_running = false;
// One pointer for the whole process, unlike the thread-local flags above; prelude_thread is what
// confines its use to the thread that set it.
EndingPrelude ending_prelude = nullptr;

}  // namespace

void set_thread_ending_capture(EndingCapture* capture) noexcept { thread_capture = capture; }

void capture_ending_if_armed(const CapturedEnding& ending) noexcept {
  EndingCapture* capture = thread_capture;
  if (capture == nullptr) return;
  capture->ending = ending;
  // The ending is copied first because this jump never returns: sigsetjmp returns a second time,
  // now with 1.
  siglongjmp(capture->jump, 1);
}

void replay_ending(const CapturedEnding& ending) {
  // The first two cases have no break, so they rely on their calls not returning; NONE would be
  // raised as a floating-point error.
  switch (ending.kind) {
    case CapturedEnding::Kind::STOP: stop_with_code(ending.stop);
    case CapturedEnding::Kind::RECORD_ERROR:
      fatal_record_error(ending.operation, ending.file_name, ending.record_error, ending.reason);
    case CapturedEnding::Kind::FLOATING_POINT:
    case CapturedEnding::Kind::NONE: break;
  }
  floating_point_error(ending.fault);
}

void set_ending_prelude(EndingPrelude prelude) noexcept {
  ending_prelude = prelude;
  prelude_thread = prelude != nullptr;
}

void run_ending_prelude() noexcept {
  if (!prelude_thread || prelude_running || ending_prelude == nullptr) return;
  // Set before the call, so that an ending raised inside the prelude does not start it again.
  prelude_running = true;
  ending_prelude();
  prelude_running = false;
}

}  // namespace dovra
