// A small program that ends its run in the way its argument names, after writing records to
// probe.out, so that the tests can check the real exit path: console and standard-error texts,
// exit status, and that every record written before the ending is in its file.
#include <cmath>
#include <cstring>
#include <string>

#include "records/free_writer.hpp"
#include "records/record_files.hpp"
#include "records/real_to_integer.hpp"
#include "ending/process_setup.hpp"
#include "ending/run_end.hpp"

namespace {

volatile double zero = 0.0;  // volatile, so that nothing is computed before the run
volatile double huge = 1.0e308;
volatile double minus_one = -1.0;
volatile double beyond_64_bits = 1.0e19;

}  // namespace

int main(int argc, char** argv) {
  using namespace dovra;
  if (argc < 2) return 100;
  std::string ending = argv[1];
  int records = argc > 2 ? std::stoi(argv[2]) : 1;
  install_floating_point_traps();
  static OutputFile out;
  out.open("probe.out");
  for (int k = 1; k <= records; ++k) write_free_record(out, {"record", k});
  if (ending == "normal") end_run(0);
  if (ending == "leak") {
    new char[100]();  // lost on purpose: the sanitizer build's check at the ending must see it
    end_run(0);
  }
  if (ending == "stop") stop_with_code(StopCode::SATELLITE_COUNT);
  if (ending == "stop-after-console") {
    write_free_record_to_console({"ephem prn error, prn= ", -1});
    stop_with_code(StopCode::ORBIT_SATELLITE_NUMBER);
  }
  if (ending == "record-error") {
    fatal_record_error(FileOperation::READ, "tarsel.out", RecordErrorCode::END_OF_FILE,
                       "end of file");
  }
  volatile double result = 0.0;
  if (ending == "divide") result = 1.0 / zero;
  if (ending == "zero-by-zero") result = zero / zero;
  if (ending == "overflow") result = huge * 10.0;
  if (ending == "square-root") result = std::sqrt(minus_one);
  if (ending == "conversion") result = truncate_to_int32(beyond_64_bits);
  (void)result;
  return 101;  // the ending did not happen
}
