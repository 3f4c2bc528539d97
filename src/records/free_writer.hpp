// Writing free-form records of text and integer values, to a file or to the console.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <variant>
#include <vector>

#include "records/record_files.hpp"

namespace dovra {

using FreeValue = std::variant<std::int32_t, std::string_view>;

// The records of one free-form write, each beginning with its blank first column: a text value
// in full, an integer right-justified in 11 columns (12 when an integer precedes it since the
// last text), and at most 79 columns after the first blank (a text is split, an integer moves
// whole to the next record).
std::vector<std::string> format_free_records(std::initializer_list<FreeValue> values);

// Writes a free-form record to `file`, each of its records ended by CR LF.
void write_free_record(OutputFile& file, std::initializer_list<FreeValue> values);

// Writes a free-form record to the console (standard output).
void write_free_record_to_console(std::initializer_list<FreeValue> values);

}  // namespace dovra
