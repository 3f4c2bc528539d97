// Reading the observation header into the station set-up.
#include "driver/station_setup.hpp"

#include "orbit/time_tag.hpp"
#include "records/fixed_writer.hpp"
#include "records/observation_layouts.hpp"
#include "records/output_layouts.hpp"
#include "records/record_reader.hpp"

namespace dovra {
namespace {

void read_position(InputFile& observations, const RecordLayout& layout, StationPosition& position,
                   std::span<char> name = {}) {
  if (name.empty()) {
    read_fixed_record(observations, layout,
                      {&position.x, &position.y, &position.z, &position.latitude_degrees,
                       &position.longitude_degrees, &position.height});
  } else {
    read_fixed_record(observations, layout,
                      {name, &position.x, &position.y, &position.z, &position.latitude_degrees,
                       &position.longitude_degrees, &position.height});
  }
}

void read_table(InputFile& observations, std::array<double, 19>& t) {
  read_fixed_record(observations, TABLE_RECORD_LAYOUT,
                    {&t[0], &t[1], &t[2], &t[3], &t[4], &t[5], &t[6], &t[7], &t[8], &t[9], &t[10],
                     &t[11], &t[12], &t[13], &t[14], &t[15], &t[16], &t[17], &t[18]});
}

}  // namespace

void read_station_setup(InputFile& observations, OutputFile& listing, StationSetup& setup) {
  auto& [year, month, day] = setup.reference_date;
  read_free_values(observations, {&year, &month, &day});
  for (StationRecord& station : setup.stations) {
    read_position(observations, NAME_RECORD_LAYOUT, station.positions[0], station.name);
    for (int k = 1; k < 4; ++k) {
      read_position(observations, POSITION_RECORD_LAYOUT, station.positions[k]);
    }
    read_table(observations, station.value_tables[0]);
    read_table(observations, station.value_tables[1]);
  }
  read_free_values(observations, {&setup.span_start, &setup.span_end, &setup.epoch_interval});
  set_reference_mjd(year, month, day);
  write_fixed_record(listing, DATE_LINE_LAYOUT, {year, month, day});
}

}  // namespace dovra
