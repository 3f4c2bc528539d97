// The files dovra-report writes for other tools: a CSV table of every epoch and a GeoJSON
// (RFC 7946) collection of the track and the reference.
#pragma once

#include <string>
#include <vector>

#include "analysis.hpp"

namespace dovra::report {

// The CSV text: a header line, then one line per epoch with time (s and GPS calendar time, the
// latter empty without a date), latitude and longitude (degrees), height, x, y, z, north, east,
// up (m) and the double-difference count. LF line ends, '.' decimals, no quoting needed.
std::string csv_text(const ReportContext& context, const std::vector<ResultEpoch>& epochs,
                     const Analysis& analysis);

// The GeoJSON text: a FeatureCollection with the track as a LineString (a Point for a single
// epoch) of [longitude, latitude, height] and the reference as a Point.
std::string geojson_text(const ReportContext& context, const std::vector<ResultEpoch>& epochs,
                         const Analysis& analysis);

// The solution-format text of the result (the format of carrier-phase processors' ".pos"
// files, which their plotting and analysis tools read): '%' header lines naming the program,
// the result file, the first and last epoch and the columns, then one line per epoch
// "YYYY/MM/DD hh:mm:ss.sss" (GPS time) with x, y, z (m, Earth-fixed, 0.1 mm), quality 4 (a
// code-differential solution), the satellites (double differences + 1), the six standard
// deviations 0 (dovra does not estimate them), age 0 and ratio 0. `context.date` must be set.
std::string solution_text(const ReportContext& context, const std::vector<ResultEpoch>& epochs,
                          const Analysis& analysis);

// Writes `text` to `path`, whole or not at all (under a temporary name renamed over `path`
// when complete); false with the one-line `error` "PATH: REASON" if it cannot, REASON as
// tools::AtomicOutputFile::error() gives it ("cannot be written: No space left on device").
bool write_text_file(const std::string& path, const std::string& text, std::string& error);

// `text` as a JSON string literal, quotes included.
std::string json_string(const std::string& text);

}  // namespace dovra::report
