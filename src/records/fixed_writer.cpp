// Fixed-column record writing: the texts of Iw and Fw.d fields and whole records.
#include "records/fixed_writer.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

namespace dovra {
namespace {

constexpr int SIGNIFICANT_DIGITS_TAKEN = 17;    // digits the value is first expressed with
constexpr int SIGNIFICANT_DIGITS_WRITTEN = 16;  // digits that may differ from 0 in the text

std::string right_justified(std::string text, int width) {
  if (static_cast<int>(text.size()) > width) return std::string(static_cast<std::size_t>(width), '*');
  text.insert(0, static_cast<std::size_t>(width) - text.size(), ' ');
  return text;
}

}  // namespace

std::string format_integer(std::int64_t value, int width) {
  char digits[24];
  auto end = std::to_chars(digits, digits + sizeof(digits), value).ptr;
  return right_justified(std::string(digits, end), width);
}

std::string format_real(double value, int width, int decimals) {
  bool negative = std::signbit(value);
  double magnitude = std::fabs(value);

  // The value with 17 significant digits: d.dddddddddddddddde±x.
  char text[40];
  auto end = std::to_chars(text, text + sizeof(text), magnitude, std::chars_format::scientific,
                           SIGNIFICANT_DIGITS_TAKEN - 1)
                 .ptr;
  char digits[SIGNIFICANT_DIGITS_TAKEN + 1];
  digits[0] = text[0];
  std::memcpy(digits + 1, text + 2, SIGNIFICANT_DIGITS_TAKEN - 1);
  const char* exponent_text = std::find(text, end, 'e') + 1;
  if (*exponent_text == '+') ++exponent_text;
  int exponent = 0;  // power of ten of the first digit
  std::from_chars(exponent_text, end, exponent);
  if (magnitude == 0.0) exponent = 0;

  // Round the digit string half up at the last written decimal, keeping at most 16 digits.
  int kept = exponent + 1 + decimals;
  if (kept > SIGNIFICANT_DIGITS_WRITTEN) kept = SIGNIFICANT_DIGITS_WRITTEN;
  // rounded holds the kept digits, most significant first, with one spare place for a carry.
  char rounded[SIGNIFICANT_DIGITS_WRITTEN + 1];
  int count = 0;
  int lowest = exponent + 1 - kept;  // power of ten of the last kept digit
  if (kept >= 0) {
    bool up = digits[kept] >= '5';
    rounded[0] = '0';
    std::memcpy(rounded + 1, digits, static_cast<std::size_t>(kept));
    count = kept + 1;
    for (int i = kept; up && i >= 0; --i) {
      if (rounded[i] == '9') {
        rounded[i] = '0';
      } else {
        ++rounded[i];
        up = false;
      }
    }
  }
  // rounded[0..count) now stands for digits of powers exponent+1 down to lowest.
  int highest = exponent + 1;
  bool all_zero = true;
  for (int i = 0; i < count; ++i) all_zero = all_zero && rounded[i] == '0';
  auto digit_at = [&](int power) -> char {
    if (count == 0 || power < lowest || power > highest) return '0';
    return rounded[highest - power];
  };
  int top = -1;  // highest power with a non-zero digit
  for (int power = highest; count > 0 && power >= lowest; --power) {
    if (digit_at(power) != '0') {
      top = power;
      break;
    }
  }

  std::string out;
  if (negative && !all_zero) out += '-';
  for (int power = top; power >= 0; --power) out += digit_at(power);
  if (top < 0 && decimals == 0) out += '0';  // "0." rather than a lone point
  out += '.';
  for (int power = -1; power >= -decimals; --power) out += digit_at(power);
  return right_justified(std::move(out), width);
}

std::string format_fixed_record(const RecordLayout& layout,
                                std::initializer_list<FieldValue> values) {
  std::string record;
  const FieldValue* value = values.begin();
  for (const FieldSpec& field : layout.fields) {
    for (int r = 0; r < field.repeat; ++r) {
      switch (field.kind) {
        case FieldKind::SKIP:
          record.append(static_cast<std::size_t>(field.width), ' ');
          break;
        case FieldKind::LITERAL:
          record += field.literal;
          break;
        case FieldKind::INTEGER:
          record += format_integer(std::get<std::int32_t>(*value++), field.width);
          break;
        case FieldKind::REAL:
          record += format_real(std::get<double>(*value++), field.width, field.decimals);
          break;
        case FieldKind::TEXT: {
          std::string_view text = std::get<std::string_view>(*value++);
          std::string field_text(text.substr(0, static_cast<std::size_t>(field.width)));
          field_text.resize(static_cast<std::size_t>(field.width), ' ');
          record += field_text;
          break;
        }
      }
    }
  }
  return record;
}

void write_fixed_record(OutputFile& file, const RecordLayout& layout,
                        std::initializer_list<FieldValue> values) {
  file.write_record(format_fixed_record(layout, values));
}

}  // namespace dovra
