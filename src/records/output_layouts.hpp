// Layouts and fixed texts of the listing and the result file.
#pragma once

#include <string_view>

#include "records/record_layout.hpp"

namespace dovra {

inline constexpr std::string_view LISTING_TITLE = "dovra -- dd short range -- 10mar02";
inline constexpr std::string_view LISTING_CLOSING = "End of Processing";

// Listing record 2: "yr,mo,dy = " then year, month and day of the reference date.
inline constexpr FieldSpec DATE_LINE_FIELDS[] = {literal_text("yr,mo,dy = "), integer_field(4),
                                                 integer_field(3, 2)};
inline constexpr RecordLayout DATE_LINE_LAYOUT{DATE_LINE_FIELDS};

// Result line: epoch time (s), latitude and longitude of station 2 (degrees), its ellipsoidal
// height (m) and the number of double differences used.
inline constexpr FieldSpec RESULT_LINE_FIELDS[] = {real_field(8, 1), real_field(15, 9, 2),
                                                   real_field(10, 4), integer_field(4)};
inline constexpr RecordLayout RESULT_LINE_LAYOUT{RESULT_LINE_FIELDS};

}  // namespace dovra
