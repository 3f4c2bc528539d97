// Reading fixed-column and free-form records by the program's reading rules.
#include "records/record_reader.hpp"

#include <cstdint>
#include <string>

#include "records/number_text.hpp"

namespace dovra {
namespace {

const ReadFailure INVALID_TEXT_TARGET{RecordErrorCode::INVALID_FIELD,
                                      "invalid character in a real field"};
const ReadFailure ZERO_REPEAT{RecordErrorCode::ZERO_REPEAT_COUNT, "repeat count of zero"};
const ReadFailure INVALID_REPEAT{RecordErrorCode::INVALID_FIELD, "invalid repeat count"};
const ReadFailure END_OF_FILE{RecordErrorCode::END_OF_FILE, "end of file"};

// Assigns the text of one value to `target`.
std::optional<ReadFailure> assign(std::string_view text, int implied_decimals,
                                  const ReadTarget& target) {
  if (auto* integer = std::get_if<std::int32_t*>(&target)) return parse_integer(text, **integer);
  if (auto* real = std::get_if<double*>(&target)) return parse_real(text, implied_decimals, **real);
  return INVALID_TEXT_TARGET;  // the program reads no free-form text
}

void put_text(std::string_view field, std::span<char> target) {
  // A field wider than its target gives its rightmost characters; a narrower one is padded.
  if (field.size() >= target.size()) {
    field.remove_prefix(field.size() - target.size());
    std::copy(field.begin(), field.end(), target.begin());
  } else {
    std::copy(field.begin(), field.end(), target.begin());
    std::fill(target.begin() + static_cast<std::ptrdiff_t>(field.size()), target.end(), ' ');
  }
}

[[noreturn]] void fail(const InputFile& file, const ReadFailure& failure) {
  fatal_record_error(FileOperation::READ, file.name(), failure.code, failure.reason);
}

[[noreturn]] void end_of_file(const InputFile& file) {
  fatal_record_error(FileOperation::READ, file.name(), RecordErrorCode::END_OF_FILE,
                     "end of file");
}

// Character classes of the free-form reader, looked up per character on the hot path.
enum : std::uint8_t { VALUE_CHARACTER = 0, SEPARATOR = 1, REPEAT_STAR = 2 };
struct FreeCharacterClasses {
  std::uint8_t of[256] = {};
  constexpr FreeCharacterClasses() {
    for (unsigned char c : {' ', '\t', ',', '/', '\r'}) of[c] = SEPARATOR;
    of[static_cast<unsigned char>('*')] = REPEAT_STAR;
  }
};
constexpr FreeCharacterClasses FREE_CLASSES;

std::uint8_t free_class(char c) { return FREE_CLASSES.of[static_cast<unsigned char>(c)]; }

}  // namespace

std::optional<ReadFailure> decode_fixed_fields(std::string_view record, const RecordLayout& layout,
                                               std::span<const ReadTarget> targets) {
  std::size_t column = 0;
  std::size_t next = 0;
  for (const FieldSpec& field : layout.fields) {
    for (int r = 0; r < field.repeat; ++r) {
      std::size_t width = static_cast<std::size_t>(field.width);
      std::size_t available = record.size() - std::min(column, record.size());
      switch (field.kind) {
        case FieldKind::SKIP:
        case FieldKind::LITERAL:
          column += std::min(width, available);
          break;
        case FieldKind::TEXT: {
          std::string_view taken = record.substr(column, std::min(width, available));
          std::string text(taken);
          text.resize(width, ' ');
          put_text(text, std::get<std::span<char>>(targets[next++]));
          column += taken.size();
          break;
        }
        case FieldKind::INTEGER:
        case FieldKind::REAL: {
          // Blanks and tabs inside the field are ignored; a comma or carriage return ends it.
          std::string text;
          std::size_t taken = 0;
          while (taken < width && taken < available) {
            char c = record[column + taken++];
            if (c == ',' || c == '\r') break;
            if (c != ' ' && c != '\t') text += c;
          }
          column += taken;
          if (auto failure = assign(text, field.decimals, targets[next++])) return failure;
          break;
        }
      }
    }
  }
  return std::nullopt;
}

bool read_fixed_record(InputFile& file, const RecordLayout& layout,
                       std::span<const ReadTarget> targets, bool end_allowed) {
  std::string_view record;
  if (!file.next_record(record)) {
    if (end_allowed) return false;
    end_of_file(file);
  }
  if (auto failure = decode_fixed_fields(record, layout, targets)) fail(file, *failure);
  return true;
}

void decode_fixed_record(std::string_view record, const RecordLayout& layout,
                         std::span<const ReadTarget> targets, const InputFile& file) {
  if (auto failure = decode_fixed_fields(record, layout, targets)) fail(file, *failure);
}

FreeRead scan_free_values(InputFile& file, std::span<const ReadTarget> targets, bool end_allowed,
                          ReadFailure& failure) {
  const std::size_t count = targets.size();
  const ReadTarget* target = targets.data();
  std::size_t next = 0;
  // True when the last value ended at blanks or a record end: a comma that follows belongs to
  // that separator. False at the start and after a comma: a comma then makes a null value.
  bool separator_open = false;
  std::string_view record;
  std::size_t position = 0;
  bool have_record = false;
  while (next < count) {
    if (!have_record || position >= record.size()) {
      if (!file.next_record(record)) {
        if (end_allowed) return FreeRead::END;
        failure = END_OF_FILE;
        return FreeRead::FAILED;
      }
      have_record = true;
      position = 0;
      continue;
    }
    char c = record[position];
    if (c == ' ' || c == '\t' || c == '\r') {
      ++position;
      continue;
    }
    if (c == ',') {
      ++position;
      if (separator_open) {
        separator_open = false;
      } else {
        ++next;  // a null value: the target keeps its value
      }
      continue;
    }
    if (c == '/') return FreeRead::VALUES;  // the targets not yet filled keep their values

    // Nearly every value is a plain decimal for a real target: read in one pass over its
    // characters. Anything else (exponents, repeats, signs, integers) takes the general path.
    if (double* const* real = std::get_if<double*>(&target[next])) {
      double plain = 0.0;
      const std::size_t length = plain_decimal_prefix(record.substr(position), plain);
      if (length > 0 && (position + length == record.size() ||
                         free_class(record[position + length]) == SEPARATOR)) {
        **real = plain;
        ++next;
        position += length;
        separator_open = !(position < record.size() && record[position] == ',');
        if (!separator_open) ++position;
        continue;
      }
    }

    // The token runs to the next separator; the first star in it, if any, is noted on the way.
    std::size_t start = position;
    std::size_t star = std::string_view::npos;
    for (; position < record.size(); ++position) {
      std::uint8_t kind = free_class(record[position]);
      if (kind == SEPARATOR) break;
      if (kind == REPEAT_STAR && star == std::string_view::npos) star = position - start;
    }
    std::string_view token = record.substr(start, position - start);

    std::size_t repeat = 1;
    std::string_view value = token;
    if (star != std::string_view::npos) {
      std::string_view digits = token.substr(0, star);
      std::int32_t r = 0;
      if (digits.empty() || digits[0] == '+' || digits[0] == '-' || parse_integer(digits, r)) {
        failure = INVALID_REPEAT;
        return FreeRead::FAILED;
      }
      if (r == 0) {
        failure = ZERO_REPEAT;
        return FreeRead::FAILED;
      }
      repeat = static_cast<std::size_t>(r);
      value = token.substr(star + 1);
    }
    for (std::size_t k = 0; k < repeat && next < count; ++k, ++next) {
      if (value.empty()) continue;  // r* stands for r null values
      if (auto reason = assign(value, 0, target[next])) {
        failure = *reason;
        return FreeRead::FAILED;
      }
    }

    if (position < record.size() && record[position] == ',') {
      ++position;
      separator_open = false;
    } else {
      separator_open = true;
    }
  }
  return FreeRead::VALUES;
}

bool read_free_values(InputFile& file, std::initializer_list<ReadTarget> targets,
                      bool end_allowed) {
  ReadFailure failure{};
  switch (scan_free_values(file, std::span(targets.begin(), targets.size()), end_allowed,
                           failure)) {
    case FreeRead::VALUES: return true;
    case FreeRead::END: return false;
    case FreeRead::FAILED: break;
  }
  fail(file, failure);
}

}  // namespace dovra
