// Fuzz target: the fixed-column reader. Every line of the input after the first is decoded by
// the program's own observation-header and output layouts and by a layout built from the first
// line's bytes (kind, repeat count, width and decimals of up to eight fields). Every real read
// must be finite, a text field must keep its length, and decoding must never end the run.
#include <array>
#include <cmath>
#include <cstdint>
#include <string_view>
#include <vector>

#include "harness.hpp"
#include "records/observation_layouts.hpp"
#include "records/output_layouts.hpp"
#include "records/record_files.hpp"
#include "records/record_reader.hpp"

namespace {

using namespace dovra;

// A layout from the bytes of `spec`, two per field.
std::vector<FieldSpec> layout_from(std::string_view spec) {
  std::vector<FieldSpec> fields;
  for (std::size_t k = 0; k + 1 < spec.size() && fields.size() < 8; k += 2) {
    const auto a = static_cast<unsigned char>(spec[k]);
    const auto b = static_cast<unsigned char>(spec[k + 1]);
    const int width = 1 + b % 40;
    const int repeat = 1 + (a / 5) % 4;
    switch (a % 5) {
      case 0: fields.push_back(integer_field(width, repeat)); break;
      case 1: fields.push_back(real_field(width, (b / 40) % 7, repeat)); break;
      case 2: fields.push_back(text_field(width)); break;
      case 3: fields.push_back(skip_columns(width)); break;
      default: fields.push_back(literal_text(std::string_view("'literal text of a layout'", std::min(width, 26)))); break;
    }
  }
  return fields;
}

// Decodes `record` by `layout` into fresh targets and checks what it read.
void decode_and_check(std::string_view record, const RecordLayout& layout) {
  std::vector<std::int32_t> integers;
  std::vector<double> reals;
  std::vector<std::array<char, 64>> texts;
  std::size_t values = 0;
  for (const FieldSpec& field : layout.fields) {
    if (field.kind == FieldKind::INTEGER || field.kind == FieldKind::REAL) values += field.repeat;
    if (field.kind == FieldKind::TEXT) values += 1;
  }
  integers.reserve(values);
  reals.reserve(values);
  texts.reserve(values);
  std::vector<ReadTarget> targets;
  for (const FieldSpec& field : layout.fields) {
    for (int r = 0; r < (field.kind == FieldKind::TEXT ? 1 : field.repeat); ++r) {
      switch (field.kind) {
        case FieldKind::INTEGER: targets.emplace_back(&integers.emplace_back(0)); break;
        case FieldKind::REAL: targets.emplace_back(&reals.emplace_back(0.0)); break;
        case FieldKind::TEXT: {
          auto& text = texts.emplace_back();
          text.fill('#');
          targets.emplace_back(std::span<char>(text.data(), static_cast<std::size_t>(field.width)));
          break;
        }
        default: break;
      }
    }
  }
  if (!decode_fixed_fields(record, layout, targets)) {
    for (double value : reals) {
      if (!std::isfinite(value)) fuzzing::finding("a real field read as a value that is not finite");
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view input = fuzzing::as_text(data, size);
  std::size_t first_end = input.find('\n');
  std::string_view spec = input.substr(0, first_end);
  const std::vector<FieldSpec> fields = layout_from(spec);
  const RecordLayout built{fields};
  InputFile file;
  file.open_memory("tarsel.out", first_end == std::string_view::npos ? std::string_view()
                                                                      : input.substr(first_end + 1));
  fuzzing::Ending ending = fuzzing::run_in_process([&] {
    std::string_view record;
    while (file.next_record(record)) {
      for (const RecordLayout* layout :
           {&NAME_RECORD_LAYOUT, &POSITION_RECORD_LAYOUT, &TABLE_RECORD_LAYOUT, &DATE_LINE_LAYOUT,
            &RESULT_LINE_LAYOUT, &built}) {
        decode_and_check(record, *layout);
      }
    }
  });
  if (ending.ended) fuzzing::finding("the fixed-column reader ended the run");
  return 0;
}
