// Free-form record writing: texts and integers with their column rules.
#include "records/free_writer.hpp"

#include <algorithm>

#include "records/fixed_writer.hpp"
#include "ending/console.hpp"

namespace dovra {
namespace {

constexpr std::size_t FREE_RECORD_COLUMNS = 79;  // columns after the leading blank
// Eleven columns hold even -2147483648, so no 32-bit integer turns into asterisks.
constexpr int FIRST_INTEGER_WIDTH = 11;           // an integer after a text, or first
constexpr int NEXT_INTEGER_WIDTH = 12;            // an integer after another integer

}  // namespace

std::vector<std::string> format_free_records(std::initializer_list<FreeValue> values) {
  std::vector<std::string> records(1, " ");
  bool after_integer = false;
  // The 1 is the leading blank, already counted in size(). No record grows past 80 characters, so
  // this unsigned subtraction cannot wrap.
  auto room = [&] { return FREE_RECORD_COLUMNS + 1 - records.back().size(); };
  for (const FreeValue& value : values) {
    if (const auto* text = std::get_if<std::string_view>(&value)) {
      std::string_view rest = *text;
      while (!rest.empty()) {
        // Opened only while characters remain, so a text that exactly fills a record leaves no
        // blank one behind.
        if (room() == 0) records.emplace_back(" ");
        std::size_t part = std::min(room(), rest.size());
        records.back() += rest.substr(0, part);
        rest.remove_prefix(part);
      }
      // Even an empty text resets this, so the next integer takes 11 columns.
      after_integer = false;
    } else {
      int width = after_integer ? NEXT_INTEGER_WIDTH : FIRST_INTEGER_WIDTH;
      // Six integers in a row take 11 + 5 * 12 = 71 columns; with 8 left, the seventh starts a new
      // record, 11 wide.
      if (room() < static_cast<std::size_t>(width)) {
        records.emplace_back(" ");
        width = FIRST_INTEGER_WIDTH;
      }
      records.back() += format_integer(std::get<std::int32_t>(value), width);
      after_integer = true;
    }
  }
  return records;
}

void write_free_record(OutputFile& file, std::initializer_list<FreeValue> values) {
  // An empty list still writes one record, the single blank.
  for (const std::string& record : format_free_records(values)) file.write_record(record);
}

void write_free_record_to_console(std::initializer_list<FreeValue> values) {
  for (const std::string& record : format_free_records(values)) write_console_record(record);
}

}  // namespace dovra
