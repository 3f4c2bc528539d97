// What every fuzz target shares: running the program's code in-process, where each ending of
// the run comes back to the target instead of ending the process, with the floating-point traps
// on around the program's code only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>

namespace dovra::fuzzing {

// How a piece of the program's code ended.
struct Ending {
  bool ended = false;       // false: the code returned without ending the run
  int status = 0;           // the exit status the run would have had
  bool floating_point = false;  // the ending came from the floating-point trap
};

// Runs `body` with the floating-point traps on and returns how it ended. Endings through the
// trap come back by siglongjmp, every other one as an exception that unwinds the program's
// frames.
Ending run_in_process(const std::function<void()>& body);

// Aborts with `what` on standard error: a finding of the fuzz target (libFuzzer keeps the input).
[[noreturn]] void finding(const char* what);

// The status of an ending must be one the program defines: 0, 1 or a stop code's low 8 bits.
void expect_defined_status(const Ending& ending);

// The fuzz input as text.
inline std::string_view as_text(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

}  // namespace dovra::fuzzing

// The entry point of every target, called by libFuzzer or by the replay driver of the smoke
// tests.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
