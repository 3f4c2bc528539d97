// Epoch preparation: grid alignment and clock term, absent values, the reference choice and
// satellites the orbit table does not hold.
#include "driver/epoch_preparation.hpp"

#include <gtest/gtest.h>

#include "common/constants.hpp"
#include "orbit/time_tag.hpp"
#include "support/fixtures.hpp"
#include "support/scratch_dir.hpp"

namespace dovra {
namespace {

using namespace dovra::testing;

class EpochPreparation : public ::testing::Test {
 protected:
  void SetUp() override {
    write_file("orbit.sp3", orbit_file(fixture_satellites(), 96, 96));
    InputFile orbits;
    orbits.open("orbit.sp3");
    load_orbit_table(orbits, reference_mjd_of(2002, 3, 10), table_);
  }

  // Prepares the epoch block `block` with the given interval.
  EpochData prepare(const std::string& block, double interval = 30.0) {
    write_file("tarsel.out", block);
    InputFile observations;
    observations.open("tarsel.out");
    EpochData epoch;
    EXPECT_TRUE(prepare_epoch(observations, setup_, table_, interval, epoch));
    return epoch;
  }

  ScratchDir scratch_;
  OrbitTable table_;
  StationSetup setup_ = fixture_setup();
};

TEST_F(EpochPreparation, AlignsBothStationsToTheGridWithTheClockTerm) {
  EpochData epoch = prepare("3599.999 3600.0004 2\n" + satellite_record(1, 21000000.0, 21000100.0) +
                            satellite_record(3, 99999999.0, 99999998.9));
  const StationObservations& s1 = epoch.stations[0];
  const StationObservations& s2 = epoch.stations[1];
  EXPECT_EQ(s1.epoch_time, 3600.0);
  EXPECT_EQ(s1.time_offset, 3599.999 - 3600.0);
  EXPECT_EQ(s2.epoch_time, 3600.0);
  EXPECT_EQ(s2.time_offset, 3600.0004 - 3600.0);
  EXPECT_EQ(s1.l1_code[0], 21000000.0 - SPEED_OF_LIGHT * (3599.999 - 3600.0));
  EXPECT_NEAR(s1.l1_code[0], 21000000.0 + 299792.458, 1e-3);
  EXPECT_EQ(s2.l1_code[0], 21000100.0 - SPEED_OF_LIGHT * (3600.0004 - 3600.0));
  // A value at or above the limit is absent and passes unchanged; just below it is aligned.
  EXPECT_EQ(s1.l1_code[1], 99999999.0);
  EXPECT_EQ(s2.l1_code[1], 99999998.9 - SPEED_OF_LIGHT * (3600.0004 - 3600.0));
}

TEST_F(EpochPreparation, RoundsHalvesOfTheIntervalAwayFromZero) {
  const struct {
    double time;
    double grid;
  } cases[] = {{3615.0, 3630.0}, {3614.9, 3600.0}, {-45.0, -60.0}, {-44.9, -30.0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.time);
    std::string record = std::to_string(c.time) + " 3600.0 1\n";
    EpochData epoch = prepare(record + satellite_record(1, 21000000.0, 21000000.0));
    EXPECT_EQ(epoch.stations[0].epoch_time, c.grid);
  }
}

TEST_F(EpochPreparation, TakesTheSmallestStationOneCodeWithAGeometryAsReference) {
  // Satellite 2 is not in the orbit table (the fixture satellites have odd numbers), nor are
  // numbers outside 1..32: their geometry fails at both stations.
  const struct {
    const char* name;
    std::string records;
    int count;
    std::int32_t reference;
  } cases[] = {
      {"smallest wins",
       satellite_record(1, 22000000.0, 1.0) + satellite_record(3, 21000000.0, 9e7) +
           satellite_record(5, 23000000.0, 2.0),
       3, 2},
      {"the earlier of equal values",
       satellite_record(1, 21000000.0, 1.0) + satellite_record(3, 21000000.0, 1.0), 2, 1},
      {"smallest without geometry",
       satellite_record(1, 22000000.0, 1.0) + satellite_record(2, 20000000.0, 1.0) +
           satellite_record(3, 21000000.0, 1.0),
       3, 3},
      {"absent codes never", satellite_record(1, 99999999.999, 1.0), 1, NO_REFERENCE},
      {"no geometry at all",
       satellite_record(2, 21000000.0, 1.0) + satellite_record(0, 21000000.0, 1.0) +
           satellite_record(33, 21000000.0, 1.0) + satellite_record(-7, 21000000.0, 1.0),
       4, NO_REFERENCE},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EpochData epoch = prepare("3600.0 3600.0 " + std::to_string(c.count) + "\n" + c.records);
    EXPECT_EQ(epoch.reference_slot, c.reference);
  }
  EpochData unknown = prepare("3600.0 3600.0 3\n" + satellite_record(33, 2e7, 2e7) +
                              satellite_record(0, 2e7, 2e7) + satellite_record(1, 2e7, 2e7));
  for (std::size_t k = 0; k < 2; ++k) {
    EXPECT_EQ(unknown.geometry[0].satellites[k].range, 0.0);
    EXPECT_EQ(unknown.geometry[1].satellites[k].range, 0.0);
  }
  EXPECT_GT(unknown.geometry[1].satellites[2].range, 1.9e7);
}

// An epoch record that leaves an epoch time null (a comma, a slash) gives the epoch no geometry,
// even where the 0.0 such a time would read as lies inside the orbit table.
TEST_F(EpochPreparation, AnEpochWithoutItsTimesHasNoGeometry) {
  write_file("orbit.sp3", orbit_file(fixture_satellites(), 192, 192));
  InputFile orbits;
  orbits.open("orbit.sp3");
  load_orbit_table(orbits, reference_mjd_of(2002, 3, 11), table_);  // the table spans TimeTag 0
  const std::string records = satellite_record(1, 2e7, 2e7) + satellite_record(3, 2e7, 2e7) +
                              satellite_record(5, 2e7, 2e7);
  const EpochData at_zero = prepare("0.0 0.0 3\n" + records);
  EXPECT_TRUE(at_zero.times_supplied);
  EXPECT_NE(at_zero.reference_slot, NO_REFERENCE);
  for (const char* record : {",,3", ",0.0,3", "0.0,,3", " , , 3"}) {
    SCOPED_TRACE(record);
    const EpochData epoch = prepare(std::string(record) + "\n" + records);
    EXPECT_FALSE(epoch.times_supplied);
    EXPECT_EQ(epoch.satellite_count, 3);
    EXPECT_EQ(epoch.reference_slot, NO_REFERENCE);
    for (std::size_t k = 0; k < 3; ++k) {
      EXPECT_FALSE(epoch.geometry[0].found[k]);
      EXPECT_FALSE(epoch.geometry[1].found[k]);
    }
  }
}

TEST_F(EpochPreparation, ReportsTheEndOfTheFileBeforeACompleteEpochRecord) {
  for (const char* bytes : {"", "\n\n", "3600.0 3600.0\n"}) {
    SCOPED_TRACE(bytes);
    write_file("tarsel.out", bytes);
    InputFile observations;
    observations.open("tarsel.out");
    EpochData epoch;
    EXPECT_FALSE(prepare_epoch(observations, setup_, table_, 30.0, epoch));
  }
}

}  // namespace
}  // namespace dovra
