// Fixed-column record writing: the texts of Iw and Fw.d fields and whole records.
#include "records/fixed_writer.hpp"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace dovra {
namespace {

constexpr int SIGNIFICANT_DIGITS_TAKEN = 17;    // digits the value is first expressed with
constexpr int SIGNIFICANT_DIGITS_WRITTEN = 16;  // digits that may differ from 0 in the text

// The magnitude's 17 significant digits as std::to_chars writes them in scientific notation
// (correctly rounded, halves to even), and the power of ten of the first digit. A positive
// normal value below 10^17 and not below 10^-6, which is every value a result line holds, is
// done exactly in 128-bit integers: magnitude = m 2^q, so the digits are the integer
// m 10^s / 2^-q rounded half to even, with s = 16 - exponent. Returns false for other values.
#if defined(__SIZEOF_INT128__)
__extension__ typedef unsigned __int128 Unsigned128;

bool seventeen_digits_exactly(double magnitude, char* digits, int& exponent) {
  const auto bits = std::bit_cast<std::uint64_t>(magnitude);
  const int biased = static_cast<int>(bits >> 52);
  if (biased == 0 || biased >= 2047) return false;  // zero, subnormal, not finite (or negative)
  const std::uint64_t m = (bits & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52);
  const int q = biased - 1075;
  if (q >= 0) return false;
  // floor(log10(2^(q + 52))) <= log10(magnitude) < that + 1 (the factor is just below log10 2).
  int estimate = ((q + 52) * 78913) >> 18;
  constexpr std::uint64_t TEN_TO_16 = 10000000000000000u;
  constexpr std::uint64_t TEN_TO_17 = 100000000000000000u;
  for (int attempt = 0; attempt < 2; ++attempt, ++estimate) {
    const int s = 16 - estimate;
    const int shift = -q;
    if (s < 0 || s > 22 || shift >= 128) return false;
    Unsigned128 power = 1;
    for (int k = 0; k < s; ++k) power *= 10;
    const Unsigned128 n = static_cast<Unsigned128>(m) * power;  // < 2^127
    Unsigned128 quotient = n >> shift;
    const Unsigned128 remainder = n - (quotient << shift);
    const Unsigned128 half = static_cast<Unsigned128>(1) << (shift - 1);
    if (remainder > half || (remainder == half && (quotient & 1) != 0)) ++quotient;
    if (quotient < TEN_TO_16) return false;
    if (quotient >= TEN_TO_17) {
      // The estimate was one low, unless rounding alone carried to 10^17: 1.0...0 at the next
      // power, as to_chars writes it.
      if (quotient == TEN_TO_17 && (n >> shift) < TEN_TO_17) {
        quotient = TEN_TO_16;
        exponent = estimate + 1;
      } else {
        continue;
      }
    } else {
      exponent = estimate;
    }
    auto value = static_cast<std::uint64_t>(quotient);
    for (int i = SIGNIFICANT_DIGITS_TAKEN - 1; i >= 0; --i) {
      digits[i] = static_cast<char>('0' + value % 10);
      value /= 10;
    }
    return true;
  }
  return false;
}
#else
bool seventeen_digits_exactly(double, char*, int&) { return false; }
#endif

std::string right_justified(std::string text, int width) {
  if (static_cast<int>(text.size()) > width) return std::string(static_cast<std::size_t>(width), '*');
  text.insert(0, static_cast<std::size_t>(width) - text.size(), ' ');
  return text;
}

}  // namespace

void seventeen_significant_digits(double magnitude, char* digits, int& exponent) {
  if (seventeen_digits_exactly(magnitude, digits, exponent)) return;
  char text[40];
  auto end = std::to_chars(text, text + sizeof(text), magnitude, std::chars_format::scientific,
                           SIGNIFICANT_DIGITS_TAKEN - 1)
                 .ptr;
  digits[0] = text[0];
  std::memcpy(digits + 1, text + 2, SIGNIFICANT_DIGITS_TAKEN - 1);
  const char* exponent_text = std::find(text, end, 'e') + 1;
  if (*exponent_text == '+') ++exponent_text;
  exponent = 0;
  std::from_chars(exponent_text, end, exponent);
  if (magnitude == 0.0) exponent = 0;
}

std::string format_integer(std::int64_t value, int width) {
  char digits[24];
  auto end = std::to_chars(digits, digits + sizeof(digits), value).ptr;
  return right_justified(std::string(digits, end), width);
}

std::string format_real(double value, int width, int decimals) {
  bool negative = std::signbit(value);
  double magnitude = std::fabs(value);

  // The value with 17 significant digits: d.dddddddddddddddde±x.
  char digits[SIGNIFICANT_DIGITS_TAKEN + 1];
  int exponent = 0;  // power of ten of the first digit
  seventeen_significant_digits(magnitude, digits, exponent);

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
