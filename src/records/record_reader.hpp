// Reading records: fixed-column by a layout, and free-form value by value.
#pragma once

#include <initializer_list>
#include <optional>
#include <span>
#include <string_view>

#include "records/record_files.hpp"
#include "records/number_text.hpp"
#include "records/record_layout.hpp"
#include "ending/run_end.hpp"

namespace dovra {

// Reads the next record of `file` by `layout` into `targets` (matching its value fields in
// order). Returns true; false only when the file is at its end and `end_allowed` is set. The end
// of the file without `end_allowed`, and any field that cannot be read, are fatal READ errors.
bool read_fixed_record(InputFile& file, const RecordLayout& layout,
                       std::span<const ReadTarget> targets, bool end_allowed = false);
inline bool read_fixed_record(InputFile& file, const RecordLayout& layout,
                              std::initializer_list<ReadTarget> targets,
                              bool end_allowed = false) {
  return read_fixed_record(file, layout, std::span(targets.begin(), targets.size()), end_allowed);
}

// Decodes `record`, a text already in memory, by `layout` as read_fixed_record does; a field that
// cannot be read is a fatal READ error naming `file`.
void decode_fixed_record(std::string_view record, const RecordLayout& layout,
                         std::span<const ReadTarget> targets, const InputFile& file);
inline void decode_fixed_record(std::string_view record, const RecordLayout& layout,
                                std::initializer_list<ReadTarget> targets,
                                const InputFile& file) {
  decode_fixed_record(record, layout, std::span(targets.begin(), targets.size()), file);
}

// The pure core of the above: decodes `record` into `targets` and returns nothing, or the reason
// why a field cannot be read (targets before the failing field are filled).
std::optional<ReadFailure> decode_fixed_fields(std::string_view record, const RecordLayout& layout,
                                               std::span<const ReadTarget> targets);

// What a free-form read found: every target's value (or a slash), the end of the file before
// them (only with `end_allowed`), or a reason why it cannot read them.
enum class FreeRead { VALUES, END, FAILED };

// The free-form reader itself, which leaves the ending of the run to its caller: reads the next
// values of `file` into `targets` as read_free_values does, and on a value that cannot be read
// (or the end of the file without `end_allowed`) returns FAILED with the reason in `failure`.
// The file's own failures (a read error, a record longer than MAX_RECORD_LENGTH) still end the
// run.
FreeRead scan_free_values(InputFile& file, std::span<const ReadTarget> targets, bool end_allowed,
                          ReadFailure& failure);

// Reads the next values of a free-form record of `file` into `targets`, continuing over as many
// records as needed; the rest of the record of the last value is skipped. Returns true; false
// only when the file ends before every target is filled and `end_allowed` is set (the targets
// already filled keep their values). Errors as for read_fixed_record.
bool read_free_values(InputFile& file, std::initializer_list<ReadTarget> targets,
                      bool end_allowed = false);

}  // namespace dovra
