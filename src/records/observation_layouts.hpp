// Layouts of the fixed-column header records of the observation file.
#pragma once

#include "records/record_layout.hpp"

namespace dovra {

// Name record of a station: name, then position 1 (x, y, z in m; latitude, longitude in
// degrees; height in m).
inline constexpr FieldSpec NAME_RECORD_FIELDS[] = {text_field(4), skip_columns(12),
                                                   real_field(14, 4, 5), real_field(10, 4)};
inline constexpr RecordLayout NAME_RECORD_LAYOUT{NAME_RECORD_FIELDS};

// Records of positions 2, 3 and 4 of a station: columns 1-16 ignored, then as the name record.
inline constexpr FieldSpec POSITION_RECORD_FIELDS[] = {skip_columns(4), skip_columns(12),
                                                       real_field(14, 4, 5), real_field(10, 4)};
inline constexpr RecordLayout POSITION_RECORD_LAYOUT{POSITION_RECORD_FIELDS};

// Table records of a station: 19 values of five columns, one implied decimal.
inline constexpr int TABLE_VALUE_COUNT = 19;
inline constexpr FieldSpec TABLE_RECORD_FIELDS[] = {real_field(5, 1, TABLE_VALUE_COUNT)};
inline constexpr RecordLayout TABLE_RECORD_LAYOUT{TABLE_RECORD_FIELDS};

// The free-form records (date, span, epoch and satellite records) have no layout: they are
// read value by value.

}  // namespace dovra
