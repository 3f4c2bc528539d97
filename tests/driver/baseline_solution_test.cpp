// The double-difference solution of prepared epochs: which satellites enter, when a line is
// written, and what it holds.
#include "driver/baseline_solution.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "common/constants.hpp"
#include "geodesy/geodetic.hpp"

#include "support/fixtures.hpp"
#include "support/scratch_dir.hpp"

namespace dovra {
namespace {

using namespace dovra::testing;

// A prepared epoch of the fixture geometry whose code ranges equal the geometric ranges, with
// the first satellite (the highest) as reference.
EpochData fixture_epoch(int satellite_count) {
  EpochData epoch;
  auto satellites = fixture_satellites();
  epoch.satellite_count = satellite_count;
  epoch.reference_slot = 1;
  for (int s = 0; s < 2; ++s) {
    StationObservations& station = epoch.stations[static_cast<std::size_t>(s)];
    StationGeometry& geometry = epoch.geometry[static_cast<std::size_t>(s)];
    station.epoch_time = 3600.0;
    FixturePoint point = fixture_station(s + 1);
    for (int k = 0; k < satellite_count; ++k) {
      const FixtureSatellite& satellite = satellites[static_cast<std::size_t>(k)];
      auto slot = static_cast<std::size_t>(k);
      epoch.prn[slot] = satellite.prn;
      station.l1_code[slot] = distance(satellite.position, point);
      geometry.satellites[slot].range = station.l1_code[slot];
      geometry.satellites[slot].line_of_sight = {satellite.position.x - point.x,
                                                 satellite.position.y - point.y,
                                                 satellite.position.z - point.z};
    }
  }
  return epoch;
}

std::string solve(const EpochData& epoch) {
  ScratchDir scratch;
  {
    OutputFile results;
    results.open("results.out");
    NormalEquations equations = make_normal_equations(3);
    solve_epoch(epoch, fixture_setup(), equations, results);
    results.write_out();
  }
  return read_file("results.out");
}

TEST(BaselineSolution, ObservationsEqualToTheGeometryGiveTheAPrioriPosition) {
  EXPECT_EQ(solve(fixture_epoch(6)),
            "  3600.0   47.008000000    8.011000000  520.0000   5\r\n");
}

TEST(BaselineSolution, OnlyPresentCodesAndUsableRangesEnter) {
  using Change = std::function<void(EpochData&)>;
  auto code = [](EpochData& e, int station, int slot) -> double& {
    return e.stations[static_cast<std::size_t>(station)].l1_code[static_cast<std::size_t>(slot)];
  };
  auto range = [](EpochData& e, int station, int slot) -> double& {
    return e.geometry[static_cast<std::size_t>(station)]
        .satellites[static_cast<std::size_t>(slot)]
        .range;
  };
  const struct {
    const char* name;
    Change change;
    const char* count_field;  // nullptr: no line
  } cases[] = {
      {"all usable", [](EpochData&) {}, "   5"},
      {"code 99999999 at station 2", [&](EpochData& e) { code(e, 1, 3) = 99999999.0; }, "   4"},
      {"code 99999999 at station 1", [&](EpochData& e) { code(e, 0, 3) = 99999999.0; }, "   4"},
      {"code just below the limit", [&](EpochData& e) { code(e, 1, 3) = 99999998.9; }, "   5"},
      {"range of exactly 0.01 m", [&](EpochData& e) { range(e, 0, 2) = 0.01; }, "   5"},
      {"range of 0.0099 m", [&](EpochData& e) { range(e, 0, 2) = 0.0099; }, "   4"},
      {"failed station-2 geometry", [&](EpochData& e) { range(e, 1, 4) = 0.0; }, "   4"},
      {"two double differences left",
       [&](EpochData& e) {
         range(e, 1, 3) = 0.0;
         range(e, 1, 4) = 0.0;
         range(e, 1, 5) = 0.0;
       },
       nullptr},
      {"reference with failed station-2 geometry", [&](EpochData& e) { range(e, 1, 0) = 0.0; },
       nullptr},
      {"reference code absent", [&](EpochData& e) { code(e, 0, 0) = 123456789.0; }, nullptr},
      {"no reference", [](EpochData& e) { e.reference_slot = NO_REFERENCE; }, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EpochData epoch = fixture_epoch(6);
    c.change(epoch);
    std::string line = solve(epoch);
    if (c.count_field == nullptr) {
      EXPECT_EQ(line, "");
    } else {
      ASSERT_EQ(line.size(), 54u);
      EXPECT_EQ(line.substr(48, 4), c.count_field);
    }
  }
}

// Positions deep inside the Earth have no geodetic conversion: the latitude iteration does not
// settle within its eleven updates.
TEST(BaselineSolution, PositionsWithoutGeodeticConversionStopTheRun) {
  StationSetup inside = fixture_setup();
  inside.stations[1].positions[2] = {{10000.0, 0.0, 10000.0}, 0.0, 0.0, 0.0};
  NormalEquations equations = make_normal_equations(3);
  OutputFile results;
  EXPECT_EXIT(solve_epoch(fixture_epoch(6), inside, equations, results),
              ::testing::ExitedWithCode(90430 % 256), "");
  // Found once before the epochs, the failure stops the run in the same place.
  EXPECT_EQ(find_a_priori_conversion(fixture_setup()), APrioriConversion::CONVERTS);
  EXPECT_EQ(find_a_priori_conversion(inside), APrioriConversion::FAILS);
  inside.a_priori_conversion = APrioriConversion::FAILS;
  EXPECT_EXIT(solve_epoch(fixture_epoch(6), inside, equations, results),
              ::testing::ExitedWithCode(90430 % 256), "");
  // On the polar axis the conversion divides by zero: left to each epoch, where it ends the run.
  StationSetup polar = fixture_setup();
  polar.stations[1].positions[2] = {{0.0, 0.0, 6356752.0}, 0.0, 0.0, 0.0};
  EXPECT_EQ(find_a_priori_conversion(polar), APrioriConversion::UNKNOWN);

  // Observations that move the a-priori position of station 2 to that point: with four
  // satellites the three double differences fix the correction exactly.
  EpochData epoch = fixture_epoch(4);
  FixturePoint a_priori = fixture_station(2);
  const double correction[3] = {a_priori.x - 10000.0, a_priori.y, a_priori.z - 10000.0};
  const StationGeometry& s2 = epoch.geometry[1];
  auto unit = [&](std::size_t k, int axis) {
    const Vec3& los = s2.satellites[k].line_of_sight;
    return (axis == 0 ? los.x : axis == 1 ? los.y : los.z) / s2.satellites[k].range;
  };
  for (std::size_t j = 1; j < 4; ++j) {
    double misclosure = 0.0;
    for (int axis = 0; axis < 3; ++axis) {
      misclosure += -(unit(j, axis) - unit(0, axis)) * correction[axis];
    }
    epoch.stations[1].l1_code[j] -= misclosure;
  }
  EXPECT_EXIT(solve_epoch(epoch, fixture_setup(), equations, results),
              ::testing::ExitedWithCode(90431 % 256), "");
}

TEST(BaselineSolution, TheCorrectionIsTheAPrioriError) {
  // Observations of a station 2 that lies 2.7 m off its a-priori position: the written line puts
  // it there (to the linearisation error, well below a millimetre, and the line's decimals).
  EpochData epoch = fixture_epoch(8);
  FixturePoint truth = fixture_station(2);
  truth.x += 2.0;
  truth.y -= 1.5;
  truth.z += 1.0;
  auto satellites = fixture_satellites();
  for (int k = 0; k < 8; ++k) {
    epoch.stations[1].l1_code[static_cast<std::size_t>(k)] =
        distance(satellites[static_cast<std::size_t>(k)].position, truth);
  }
  const std::string line = solve(epoch);
  ASSERT_EQ(line.size(), 54u);
  double latitude = 0.0, longitude = 0.0, height = 0.0;
  ASSERT_TRUE(cartesian_to_geodetic(truth.x, truth.y, truth.z, latitude, longitude, height));
  EXPECT_EQ(line.substr(0, 8), "  3600.0");
  EXPECT_NEAR(std::stod(line.substr(8, 15)), latitude * DEGREES_PER_RADIAN, 2e-9);
  EXPECT_NEAR(std::stod(line.substr(23, 15)), longitude * DEGREES_PER_RADIAN, 2e-9);
  EXPECT_NEAR(std::stod(line.substr(38, 10)), height, 2e-4);
  EXPECT_EQ(line.substr(48), "   7\r\n");
}

}  // namespace
}  // namespace dovra
