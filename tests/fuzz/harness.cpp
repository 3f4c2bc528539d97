// In-process endings for the fuzz targets: the run-end hook, the jump back from the trap.
#include "harness.hpp"

#include <cfenv>
#include <csetjmp>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <set>

#include "ending/end_codes.hpp"
#include "ending/process_setup.hpp"
#include "ending/run_end.hpp"

namespace dovra::fuzzing {
namespace {

struct RunEnded {
  int status;
};

sigjmp_buf trap_return;
volatile sig_atomic_t trap_status = 0;

[[noreturn]] void on_run_end(int status, bool from_trap_handler) {
  if (from_trap_handler) {
    trap_status = status;
    siglongjmp(trap_return, 1);
  }
  throw RunEnded{status};
}

void prepare_once() {
  static bool prepared = false;
  if (prepared) return;
  prepared = true;
  // Installed at the first input, after the fuzzing engine has set up its own handlers, so that
  // the program's trap handler is the one that sees SIGFPE.
  install_floating_point_handler();
  set_run_end_hook(on_run_end);
}

}  // namespace

Ending run_in_process(const std::function<void()>& body) {
  prepare_once();
  reset_run_end_state();
  if (sigsetjmp(trap_return, 1) != 0) {
    // The jump left the traps on: the engine's own code must run without them.
    fedisableexcept(FE_ALL_EXCEPT);
    feclearexcept(FE_ALL_EXCEPT);
    return Ending{true, trap_status, true};
  }
  try {
    FloatingPointTraps traps;
    body();
  } catch (const RunEnded& ended) {
    return Ending{true, ended.status, false};
  }
  return Ending{};
}

void finding(const char* what) {
  std::fprintf(stderr, "fuzz finding: %s\n", what);
  std::abort();
}

void expect_defined_status(const Ending& ending) {
  static const std::set<int> defined = [] {
    std::set<int> s{0, 1};
    for (StopCode code : {StopCode::SATELLITE_COUNT, StopCode::TOO_MANY_DOUBLE_DIFFERENCES,
                          StopCode::A_PRIORI_CONVERSION, StopCode::CORRECTED_CONVERSION,
                          StopCode::REFERENCE_DATE_YEAR, StopCode::TIME_TAG_YEAR,
                          StopCode::ORBIT_EPOCH_COUNT, StopCode::ORBIT_SATELLITE_NUMBER,
                          StopCode::ORBIT_EARLY_EPOCH_LINE, StopCode::NODE_OUTSIDE_WINDOW}) {
      s.insert(static_cast<int>(code));
    }
    return s;
  }();
  if (ending.ended && !defined.contains(ending.status)) finding("an ending with an undefined status");
}

}  // namespace dovra::fuzzing
