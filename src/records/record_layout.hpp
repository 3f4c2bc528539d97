// Layouts of fixed-column records: an ordered list of field descriptors applied from column 1.
// Notation: Iw (integer, w columns), Fw.d (real, d decimals), Aw (text), nX (n columns skipped),
// quoted text (a literal); a repeat count r stands for r consecutive equal descriptors.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <variant>

namespace dovra {

enum class FieldKind { INTEGER, REAL, TEXT, SKIP, LITERAL };

struct FieldSpec {
  FieldKind kind;
  int repeat = 1;    // r: how many consecutive fields this descriptor stands for
  int width = 0;     // w: columns of one field (n for a skip, the length for a literal)
  int decimals = 0;  // d: decimals of a real field
  std::string_view literal = {};
};

struct RecordLayout {
  std::span<const FieldSpec> fields;
};

constexpr FieldSpec integer_field(int width, int repeat = 1) {
  return {FieldKind::INTEGER, repeat, width, 0, {}};
}
constexpr FieldSpec real_field(int width, int decimals, int repeat = 1) {
  return {FieldKind::REAL, repeat, width, decimals, {}};
}
constexpr FieldSpec text_field(int width) { return {FieldKind::TEXT, 1, width, 0, {}}; }
constexpr FieldSpec skip_columns(int count) { return {FieldKind::SKIP, 1, count, 0, {}}; }
constexpr FieldSpec literal_text(std::string_view text) {
  return {FieldKind::LITERAL, 1, static_cast<int>(text.size()), 0, text};
}

// A value handed to a writer: an integer, a real or a text.
using FieldValue = std::variant<std::int32_t, double, std::string_view>;

// Where a reader puts a value: an integer, a real, or a text of the target's fixed length.
using ReadTarget = std::variant<std::int32_t*, double*, std::span<char>>;

}  // namespace dovra
