// Pairing on the epoch grid, the tolerance, and the choice of each epoch's satellites.
#include "epoch_pairing.hpp"

#include <gtest/gtest.h>

namespace dovra::merge {
namespace {

constexpr std::int64_t MS = 1000000;  // ns

// A file whose epochs have the given times (ns after 0h of 2021-03-19) and, in every epoch, the
// given satellites with code 20000 km + number (ABSENT for a negative number).
ObservationFile file_with(const std::vector<std::int64_t>& times, const std::vector<int>& prns) {
  ObservationFile file;
  const GpsTime day = gps_time({2021, 3, 19}, 0, 0, 0);
  for (const std::int64_t t : times) {
    ObservationEpoch epoch;
    epoch.time = day + t;
    epoch.first = static_cast<std::uint32_t>(file.satellites.size());
    for (const int prn : prns) {
      SatelliteObservation s;
      s.prn = prn < 0 ? -prn : prn;
      s.values = {prn < 0 ? ABSENT : 20000000000 + s.prn, 1, 2, 3};
      file.satellites.push_back(s);
    }
    epoch.count = static_cast<std::uint32_t>(prns.size());
    file.epochs.push_back(epoch);
  }
  return file;
}

TEST(EpochPairing, PairsByNearestGridTimeWithinTheTolerance) {
  const std::int64_t s = 1000 * MS;
  // Base at 0, 30.004, 60 and 90.2 s (off the grid), rover at 0, 29.996, 59.9 and 120 s.
  const ObservationFile base = file_with({0, 30 * s + 4 * MS, 60 * s, 90 * s + 200 * MS}, {5});
  const ObservationFile rover = file_with({0, 30 * s - 4 * MS, 60 * s - 100 * MS, 120 * s}, {5});
  PairingRules rules;
  rules.interval = 30 * s;
  rules.tolerance = 100 * MS;
  rules.anchor = gps_time({2021, 3, 19}, 0, 0, 0);
  PairingCounts counts;
  const auto pairs = pair_epochs(base, rover, rules, counts);
  ASSERT_EQ(pairs.size(), 3u);  // 0, 30 and 60 (59.9 is exactly at the tolerance)
  EXPECT_EQ(pairs[1].base, 1u);
  EXPECT_EQ(pairs[1].rover, 1u);
  EXPECT_EQ(pairs[2].grid, rules.anchor + 60 * s);
  EXPECT_EQ(counts.off_grid[0], 1);   // 90.2 s
  EXPECT_EQ(counts.unpaired[1], 1);   // 120 s
  // A tighter tolerance loses the 59.9 s epoch; decimation to 60 s keeps 0 and 60.
  rules.tolerance = 99 * MS;
  EXPECT_EQ(pair_epochs(base, rover, rules, counts).size(), 2u);
  rules.interval = 60 * s;
  rules.tolerance = 100 * MS;
  const auto decimated = pair_epochs(base, rover, rules, counts);
  ASSERT_EQ(decimated.size(), 2u);
  EXPECT_EQ(decimated[1].grid, rules.anchor + 60 * s);
  // --start and --end select grid times.
  rules.interval = 30 * s;
  rules.start = rules.anchor + 30 * s;
  rules.end = rules.anchor + 30 * s;
  PairingCounts window;
  const auto selected = pair_epochs(base, rover, rules, window);
  ASSERT_EQ(selected.size(), 1u);
  EXPECT_EQ(window.outside_window, 2);
}

TEST(EpochPairing, DataIntervalIsTheCommonSpacingDespiteClockOffsets) {
  const std::int64_t s = 1000 * MS;
  EXPECT_EQ(data_interval(file_with({0, 30 * s + 4 * MS, 60 * s - 3 * MS, 90 * s, 150 * s}, {1})),
            30 * s);
  ObservationFile one = file_with({0}, {1});
  one.interval = 15.0;
  EXPECT_EQ(data_interval(one), 15 * s);
}

TEST(SatelliteChoice, KeepsCommonSatellitesWithTheCodeAtBothStations) {
  // G03 absent code at the rover, G40 beyond 32, G07 excluded, G09 only at the base.
  const ObservationFile base = file_with({0}, {1, 3, 7, 9, 12, 40});
  const ObservationFile rover = file_with({0}, {1, -3, 7, 12, 40});
  SatelliteRules rules;
  rules.excluded = {7};
  SatelliteCounts counts;
  const auto chosen = choose_satellites(base, rover, PairedEpoch{0, 0, 0}, rules, counts);
  ASSERT_EQ(chosen.size(), 2u);
  EXPECT_EQ(chosen[0].prn, 1);
  EXPECT_EQ(chosen[1].prn, 12);
  EXPECT_EQ(chosen[1].at[1]->values[CODE], 20000000012);
  EXPECT_EQ(counts.code_missing, 1);
  EXPECT_EQ(counts.number_above_32, 1);
  EXPECT_EQ(counts.excluded, 1);
  EXPECT_EQ(counts.one_station, 1);
}

TEST(SatelliteChoice, CapsAtThirteenByElevationOrLowestNumbersAndAppliesTheMask) {
  std::vector<int> prns;
  for (int prn = 1; prn <= 16; ++prn) prns.push_back(prn);
  const ObservationFile base = file_with({0}, prns);
  const ObservationFile rover = file_with({0}, prns);
  SatelliteCounts counts;
  SatelliteRules rules;
  // Without orbits: the thirteen lowest numbers.
  auto chosen = choose_satellites(base, rover, PairedEpoch{0, 0, 0}, rules, counts);
  ASSERT_EQ(chosen.size(), 13u);
  EXPECT_EQ(chosen.back().prn, 13);
  EXPECT_EQ(counts.capped, 3);
  EXPECT_EQ(counts.capped_epochs, 1);
  // With orbits: the highest thirteen (elevation falls with the number except G16, the
  // highest, and G2, which the orbits cannot give), written in increasing number.
  rules.elevation = [](int prn, GpsTime) -> std::optional<double> {
    if (prn == 2) return std::nullopt;
    return prn == 16 ? 1.5 : 1.0 - 0.05 * prn;
  };
  chosen = choose_satellites(base, rover, PairedEpoch{0, 0, 0}, rules, counts);
  ASSERT_EQ(chosen.size(), 13u);
  std::vector<int> numbers;
  for (const auto& c : chosen) numbers.push_back(c.prn);
  EXPECT_EQ(numbers, (std::vector<int>{1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 16}));
  // A mask of 0.52 rad leaves G1-G9 and G16, and drops G2 (no orbit).
  rules.mask_radians = 0.52;
  SatelliteCounts masked;
  chosen = choose_satellites(base, rover, PairedEpoch{0, 0, 0}, rules, masked);
  EXPECT_EQ(chosen.size(), 9u);
  EXPECT_EQ(masked.below_mask, 6);
  EXPECT_EQ(masked.no_orbit_for_mask, 1);
  EXPECT_EQ(masked.capped, 0);
}

}  // namespace
}  // namespace dovra::merge
