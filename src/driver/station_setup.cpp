// Reading the observation header into the station set-up.
#include "driver/station_setup.hpp"

#include "orbit/time_tag.hpp"
#include "records/fixed_writer.hpp"
#include "records/observation_layouts.hpp"
#include "records/output_layouts.hpp"
#include "records/record_reader.hpp"

namespace dovra {
namespace {

// Reads one position record; the first of a station also gives its name.
void read_position(InputFile& observations, const RecordLayout& layout, StationPosition& position,
                   std::span<char> name = {}) {
  // The name stands first so that it can be cut off the front; the other six targets point into
  // the position, so the read stores straight into the set-up.
  const std::array<ReadTarget, 7> targets = {name,
                                             &position.cartesian.x,
                                             &position.cartesian.y,
                                             &position.cartesian.z,
                                             &position.latitude_degrees,
                                             &position.longitude_degrees,
                                             &position.height};
  std::span<const ReadTarget> fields(targets);
  // Without a name the list starts at the second target: six numbers for a position record,
  // against seven targets for a name record. The targets must stay in the order of the layout's
  // fields.
  read_fixed_record(observations, layout, name.empty() ? fields.subspan(1) : fields);
}

void read_table(InputFile& observations, std::array<double, 19>& table) {
  std::array<ReadTarget, 19> targets;
  for (std::size_t k = 0; k < table.size(); ++k) targets[k] = &table[k];
  read_fixed_record(observations, TABLE_RECORD_LAYOUT, targets);
}

}  // namespace

void read_station_setup(InputFile& observations, OutputFile& listing, StationSetup& setup) {
  // These are references into the set-up, so the read below fills reference_date itself.
  auto& [year, month, day] = setup.reference_date;
  read_free_values(observations, {&year, &month, &day});
  for (StationRecord& station : setup.stations) {
    read_position(observations, NAME_RECORD_LAYOUT, station.positions[0], station.name);
    // Position 0 came with the name record, so three records remain; k = 2 fills the one
    // geometry_point returns.
    for (int k = 1; k < 4; ++k) {
      read_position(observations, POSITION_RECORD_LAYOUT, station.positions[k]);
    }
    read_table(observations, station.value_tables[0]);
    read_table(observations, station.value_tables[1]);
  }
  read_free_values(observations, {&setup.span_start, &setup.span_end, &setup.epoch_interval});
  // The date is converted only after the whole header is read, so a read error further down comes
  // before the stop for an early year, and that stop comes before the date line is written.
  setup.reference_mjd = reference_mjd_of(year, month, day);
  write_fixed_record(listing, DATE_LINE_LAYOUT, {year, month, day});
}

}  // namespace dovra
