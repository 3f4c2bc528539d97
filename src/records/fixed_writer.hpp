// Writing fixed-column records: the exact texts of the Iw and Fw.d fields.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>

#include "records/record_files.hpp"
#include "records/record_layout.hpp"

namespace dovra {

// The text of `value` in an Iw field: decimal digits, '-' before a negative value, right-justified
// in `width` columns; `width` asterisks when it does not fit.
std::string format_integer(std::int64_t value, int width);

// The text of `value` in an Fw.d field. The value is taken with 17 significant digits, rounded
// half up in magnitude at the last written decimal (at most 16 significant digits, later digit
// positions written as 0), written with exactly `decimals` decimals and no 0 before the point
// below 1 ("0." only when nothing else would be written), without a minus when it rounds to zero,
// right-justified in `width` columns; `width` asterisks when it does not fit.
std::string format_real(double value, int width, int decimals);

// The first step of format_real: the 17 significant digits of `magnitude` (zero or positive,
// finite) into digits[0..16], as std::to_chars writes them in scientific notation (correctly
// rounded, halves to even), and the power of ten of the first digit (0 for zero). The values
// of result lines take an exact integer path; all others take std::to_chars itself.
void seventeen_significant_digits(double magnitude, char* digits, int& exponent);

// The characters of one fixed-column record (without line end); `values` match the layout's
// value fields in order.
std::string format_fixed_record(const RecordLayout& layout, std::initializer_list<FieldValue> values);

// Writes one fixed-column record to `file`.
void write_fixed_record(OutputFile& file, const RecordLayout& layout,
                        std::initializer_list<FieldValue> values);

}  // namespace dovra
