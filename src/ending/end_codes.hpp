// The codes a run can end with: the stop codes of inconsistent input, the error codes of fatal
// record errors, and the floating-point exceptions that end a run.
#pragma once

namespace dovra {

// Stop codes: the exit status and the number of the "Return code" console line of a run ended
// because its input is inconsistent.
enum class StopCode : int {
  SATELLITE_COUNT = 84343,             // an epoch record with a satellite count outside 1..32
  TOO_MANY_DOUBLE_DIFFERENCES = 39483,  // an epoch with more than twelve double differences
  A_PRIORI_CONVERSION = 90430,    // station 2's a-priori position has no geodetic conversion
  CORRECTED_CONVERSION = 90431,   // a corrected position of station 2 has no geodetic conversion
  REFERENCE_DATE_YEAR = 34587,    // the observation header's reference date is before 1900
  TIME_TAG_YEAR = 34589,          // an orbit epoch line dated before 1900
  ORBIT_EPOCH_COUNT = 47394,      // an orbit header announcing fewer than 9 or more than 192 epochs
  ORBIT_SATELLITE_NUMBER = 47395,  // an orbit position line for a satellite outside 1..32
  ORBIT_EARLY_EPOCH_LINE = 89756,  // an orbit epoch line where a position line was expected
  NODE_OUTSIDE_WINDOW = 88998,     // an interpolation abscissa on a node outside its window
};

// The operation a fatal record error names; the enumerator is the word the message prints.
enum class FileOperation { OPEN, READ, WRITE, CLOSE, REWIND };

// Error codes printed in the "run-time error" line of a fatal record error.
enum class RecordErrorCode : int {
  FILE_NOT_OPENED = 1101,   // an input file missing, unreadable or not a regular file, an output
                            // file not creatable
  END_OF_FILE = 1102,       // the end of a file met where a record or value was required
  INVALID_FIELD = 1103,     // a field or value that does not read as the number it must be
  VALUE_OUT_OF_RANGE = 1104,  // an integer beyond 32 bits, a real beyond the range of a double
  ZERO_REPEAT_COUNT = 1105,   // r*v or r* with r = 0
  WRITE_FAILED = 1106,      // a record that could not be written
  READ_FAILED = 1107,       // an input/output error while reading
  REWIND_FAILED = 1108,
  CLOSE_FAILED = 1109,
  TOO_FEW_ORBIT_EPOCHS = 1110,  // an orbit file with fewer epochs than one interpolation window
  RECORD_TOO_LONG = 1111,       // a record longer than any reader takes (MAX_RECORD_LENGTH)
};

// The error code printed in the "run-time error" line of a floating-point error.
constexpr int FLOATING_POINT_ERROR_CODE = 1201;

// The three floating-point exceptions that end a run.
enum class FloatingPointFault { DIVIDE_BY_ZERO, OVERFLOW_RANGE, INVALID_OPERATION };

}  // namespace dovra
