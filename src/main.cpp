// dovra: epoch-by-epoch double-difference code positioning of a second GPS receiver.
// Prepares the process (standard descriptors, signals, floating-point traps) and runs the
// program; the only arguments are --help and --version, so that an accidental argument never
// starts a run over earlier results.
#include <cstdio>
#include <cstring>

#include "driver/run_sequence.hpp"
#include "ending/process_setup.hpp"
#include "ending/run_end.hpp"

#ifndef DOVRA_VERSION
#define DOVRA_VERSION "unknown"
#endif

int main(int argc, char** argv) {
  if (argc > 1) {
    if (argc == 2 && std::strcmp(argv[1], "--help") == 0) {
      std::printf(
          "Usage: dovra\n"
          "Solves the position of the second receiver of tarsel.out epoch by epoch from double\n"
          "differences of first-frequency code ranges, with the precise orbits of orbit.sp3.\n"
          "Works in the current directory: reads tarsel.out and orbit.sp3, writes dovra.out\n"
          "(one line per solved epoch) and dovra.lst (the listing). Takes no arguments.\n"
          "  --help     show this text\n"
          "  --version  show the version\n");
      return 0;
    }
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
      std::printf("dovra %s\n", DOVRA_VERSION);
      return 0;
    }
    std::fprintf(stderr, "dovra: unexpected argument '%s' (dovra takes none; see dovra --help)\n",
                 argv[1]);
    return 2;
  }
  dovra::prepare_process_for_run();
  dovra::run_program();
}
