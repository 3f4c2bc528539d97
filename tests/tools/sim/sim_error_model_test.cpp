// The simulator's error model checked from its files: each part is the difference between a run
// with it and the same run without (noiseless codes and phases), and has the statistics it is
// documented with. Station 2's motion between days, from truth.txt.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "sim_test_support.hpp"

namespace dovra::sim {
namespace {

using dovra::testing::read_file;
using dovra::testing::ScratchDir;
using testing::C;
using testing::columns;
using testing::geometry;
using testing::grid_time;
using testing::number;
using testing::simulate;
using testing::SimulatedRun;
using testing::split_lines;
using testing::truth_number;

// Phases are recorded in cycles; these two factors turn them into metres so that they can be
// compared with the codes.
constexpr double L1_WAVELENGTH = C / 1575.42e6;  // m
constexpr double L2_WAVELENGTH = C / 1227.60e6;  // m
// Ionospheric delay goes with the inverse square of the frequency, and the L1 and L2 carriers
// stand as 154 to 120, so a delay on L1 is about 1.647 times as large on L2.
constexpr double GAMMA = (154.0 / 120.0) * (154.0 / 120.0);

// One station's observation set in one epoch: what the error model added to each value
// (metres; the phases times their wavelengths), with the epoch's grid time and the elevation.
struct SetError {
  int station = 0;
  int prn = 0;
  std::size_t epoch = 0;
  double t = 0.0;
  double sin_elevation = 0.0;
  double values[4] = {};  // C1, L1, P2, L2
  // The phase differences are kept in cycles as well, because a slip is a whole number there and
  // not in metres.
  double l1_cycles = 0.0;
  double l2_cycles = 0.0;
};

// The runs with and without `part` (both with noiseless codes and phases otherwise) and what
// the part added, set by set.
std::vector<SetError> part_errors(const std::vector<std::string>& scenario,
                                  const std::vector<std::string>& part, double interval) {
  // `part` is appended after the scenario and after --sigma 0, and this order matters: a part that
  // brings its own --sigma, as the white noise test does, relies on the later value winning.
  std::vector<std::string> without = scenario;
  without.insert(without.end(), {"--sigma", "0"});
  std::vector<std::string> with = without;
  with.insert(with.end(), part.begin(), part.end());
  // The names are directories too: the slip test reads its RINEX files and truth.txt from "with"
  // after this call, so they must not be renamed alone.
  const SimulatedRun base = simulate(without, "without");
  const SimulatedRun run = simulate(with, "with");
  std::vector<SetError> errors;
  EXPECT_EQ(run.observations.epochs.size(), base.observations.epochs.size());
  for (std::size_t k = 0; k < run.observations.epochs.size(); ++k) {
    const auto& epoch = run.observations.epochs[k];
    const auto& base_epoch = base.observations.epochs.at(k);
    for (std::size_t r = 0; r < epoch.records.size(); ++r) {
      const auto& record = epoch.records[r];
      const auto& base_record = base_epoch.records.at(r);
      // Subtracting makes sense only for the same satellite in the same place, so a part must not
      // add, drop or reorder records. EXPECT does not stop the loop; at() above is what ends it if
      // the base run is shorter.
      EXPECT_EQ(record.prn, base_record.prn);
      // Sets are pushed by epoch, then record, then station. For one station this is the order of
      // the RINEX value lines, which the slip test depends on to pair the two.
      for (int s = 0; s < 2; ++s) {
        SetError error;
        error.station = s;
        error.prn = record.prn;
        error.epoch = k;
        error.t = grid_time(epoch.tags[s], interval);
        const auto& orbit = run.satellites.at(static_cast<std::size_t>(record.prn) - 1);
        error.sin_elevation = geometry(orbit, error.t, run.stations[s]).sin_elevation;
        double difference[4];
        for (int q = 0; q < 4; ++q) {
          // Both stations' values are interleaved, so quantity q of station s is at 2q + s: P2 (q
          // = 2) of the second station (s = 1) is values[5].
          difference[q] = record.values[2 * q + s] - base_record.values[2 * q + s];
        }
        error.l1_cycles = difference[1];
        error.l2_cycles = difference[3];
        error.values[0] = difference[0];
        error.values[1] = difference[1] * L1_WAVELENGTH;
        error.values[2] = difference[2];
        error.values[3] = difference[3] * L2_WAVELENGTH;
        errors.push_back(error);
      }
    }
  }
  return errors;
}

// Spread about the mean, divided by n and not n - 1: 1 and 3 give sqrt(5 - 4) = 1. An empty list
// gives NaN, which fails a comparison with EXPECT_NEAR.
double standard_deviation(const std::vector<double>& values) {
  double sum = 0.0, squares = 0.0;
  for (double v : values) {
    sum += v;
    squares += v * v;
  }
  const double n = static_cast<double>(values.size());
  return std::sqrt(squares / n - (sum / n) * (sum / n));
}

TEST(SimErrorModel, WhiteNoiseHasItsSpreadAtEveryElevation) {
  ScratchDir scratch;
  const std::vector<SetError> errors =
      part_errors({"--span", "2h", "--interval", "5"},
                  {"--sigma", "0.3", "--sigma-model", "elevation", "--phase-sigma", "0.003"}, 5.0);
  struct Row {
    const char* name;
    // Index into SetError::values: even ones are codes, odd ones phases, which is what the `% 2`
    // below relies on.
    int value;
    bool low;  // below 30° or above
    double sigma;
  };
  for (const Row& row : std::vector<Row>{{"C1 low", 0, true, 0.3},
                                         {"C1 high", 0, false, 0.3},
                                         {"P2 low", 2, true, 0.3},
                                         {"P2 high", 2, false, 0.3},
                                         {"L1", 1, true, 0.003},
                                         {"L2", 3, false, 0.003}}) {
    SCOPED_TRACE(row.name);
    std::vector<double> scaled;
    for (const SetError& e : errors) {
      // 0.5 is the sine of 30°. Testing the low and the high group separately shows that the
      // elevation law holds in both, where a pooled spread could hide an error in one.
      if ((e.sin_elevation < 0.5) != row.low) continue;
      // The codes' noise is --sigma / sin E; the phases' is the same at every elevation.
      scaled.push_back(row.value % 2 == 0 ? e.values[row.value] * e.sin_elevation
                                          : e.values[row.value]);
    }
    // With 3000 values the spread is known to about 1 / sqrt(6000) = 1.3 %, so the 5 % allowed
    // below leaves room for chance but not for a wrong law.
    ASSERT_GT(scaled.size(), 3000u);
    EXPECT_NEAR(standard_deviation(scaled), row.sigma, 0.05 * row.sigma);
  }
}

// A Gauss-Markov process has the correlation exp(-lag / tau), so at a lag of one correlation time
// it must be exp(-1), about 0.37. The test pairs each value with the one tau later and checks
// that, together with the spread and the independence of the two frequencies.
TEST(SimErrorModel, MultipathIsGaussMarkovWithItsCorrelationTime) {
  struct Row {
    double tau;
    double interval;
    const char* span;
  };
  // The interval must divide tau (12 steps of 10 s, 20 steps of 30 s): the partner is looked up by
  // its exact time, so a tau off the grid would find none.
  for (const Row& row : std::vector<Row>{{120.0, 10.0, "12h"}, {600.0, 30.0, "24h"}}) {
    SCOPED_TRACE(row.tau);
    ScratchDir scratch;
    const std::vector<SetError> errors = part_errors(
        {"--span", row.span, "--interval", std::to_string(static_cast<int>(row.interval))},
        {"--multipath", "0.5", "--phase-multipath", "0.01", "--multipath-time",
         std::to_string(static_cast<int>(row.tau))},
        row.interval);
    // Each station's and satellite's series by grid time.
    std::map<std::pair<int, int>, std::map<double, const SetError*>> series;
    // The map keeps pointers into `errors`, which is const and therefore never reallocates under
    // them.
    for (const SetError& e : errors) series[{e.station, e.prn}][e.t] = &e;
    for (int q = 0; q < 4; ++q) {
      SCOPED_TRACE(q);
      const double sigma = q % 2 == 0 ? 0.5 : 0.01;
      double lagged = 0.0, now = 0.0, later = 0.0, cross = 0.0, other = 0.0;
      std::vector<double> values;
      for (const auto& [key, by_time] : series) {
        for (const auto& [t, e] : by_time) {
          values.push_back(e->values[q]);
          // C1 against P2, L1 against L2: independent processes.
          cross += e->values[q] * e->values[q ^ 2];
          // `q ^ 2` swaps the frequency within a kind: 0 with 2 for the codes, 1 with 3 for the
          // phases.
          other += e->values[q ^ 2] * e->values[q ^ 2];
          const auto found = by_time.find(t + row.tau);
          // Near the end of a pass there is no value tau later. Such a value still counts for the
          // spread and the cross term but not for the lagged sums.
          if (found == by_time.end()) continue;
          lagged += e->values[q] * found->second->values[q];
          now += e->values[q] * e->values[q];
          later += found->second->values[q] * found->second->values[q];
        }
      }
      double squares = 0.0;
      for (double v : values) squares += v * v;
      // The mean is taken as zero. Neighbouring values are correlated, so there are far fewer
      // independent ones than entries, hence the wide 10 %.
      EXPECT_NEAR(std::sqrt(squares / static_cast<double>(values.size())), sigma, 0.1 * sigma);
      // `now` and `later` cover exactly the pairs in `lagged`, which makes the quotient a
      // correlation between -1 and 1.
      EXPECT_NEAR(lagged / std::sqrt(now * later), std::exp(-1.0), 0.08);
      EXPECT_LT(std::fabs(cross / std::sqrt(squares * other)), 0.1);
    }
  }
}

// The thin-shell obliquity at 350 km over a sphere of 6371 km.
double obliquity(double sin_elevation) {
  // The sine of the ray's zenith angle where it crosses the shell, 6371 + 350 = 6721 km from the
  // centre. The resulting factor is 1 at the zenith, about 1.75 at 30° and about 3.14 at the
  // horizon.
  const double ratio = 6371.0 * std::sqrt(1.0 - sin_elevation * sin_elevation) / 6721.0;
  return 1.0 / std::sqrt(1.0 - ratio * ratio);
}

TEST(SimErrorModel, TheIonosphereDelaysCodesAdvancesPhasesAndScalesByGammaOnL2) {
  ScratchDir scratch;
  const std::vector<SetError> errors = part_errors(
      {"--span", "24h", "--interval", "300"}, {"--iono", "3", "--iono-difference", "0.05"}, 300.0);
  // Zenith delays of both stations by epoch and satellite.
  std::map<std::pair<std::size_t, int>, double> zenith[2];
  double largest_slant = 0.0;
  for (const SetError& e : errors) {
    // The change in C1 is taken as the delay itself, and the other three are predicted from it:
    // phases with the opposite sign, L2 larger by GAMMA. The millimetre allowed is the last digit
    // of a code value.
    const double delay = e.values[0];
    EXPECT_NEAR(e.values[1], -delay, 0.001);
    EXPECT_NEAR(e.values[2], GAMMA * delay, 0.001);
    EXPECT_NEAR(e.values[3], -GAMMA * delay, 0.001);
    // Dividing by the obliquity removes the effect of elevation, so that satellites at different
    // heights can be compared with the zenith delays asked for.
    zenith[e.station][{e.epoch, e.prn}] = delay / obliquity(e.sin_elevation);
    largest_slant = std::max(largest_slant, delay);
  }
  // Bounds for the low satellites: the slant must clearly exceed the 3 m zenith peak, yet stay
  // below about 9.6 m, which is 3.05 m times the horizon's factor of 3.14.
  EXPECT_GT(largest_slant, 5.0);
  EXPECT_LT(largest_slant, 9.5);
  const auto [least, most] =
      std::minmax_element(zenith[0].begin(), zenith[0].end(),
                          [](const auto& a, const auto& b) { return a.second < b.second; });
  // The peak, 3 m at 14h local time, falls 120 s beside an epoch; the night keeps a fifth.
  EXPECT_NEAR(most->second, 3.0, 0.002);
  EXPECT_NEAR(least->second, 0.6, 0.0005);
  // Station 2's peak is 5 cm above station 1's; at night a fifth of that.
  EXPECT_NEAR(zenith[1].at(most->first) - most->second, 0.05, 0.002);
  int night = 0;
  for (const auto& [key, value] : zenith[0]) {
    // Keeps only the flat night level of 3 / 5 = 0.6 m, where the stations must differ by 0.05 / 5
    // = 0.01 m.
    if (value > 0.6001) continue;
    EXPECT_NEAR(zenith[1].at(key) - value, 0.01, 0.0005);
    ++night;
  }
  // Makes sure the night check above ran on a good number of sets and did not pass for lack of
  // any.
  EXPECT_GT(night, 500);
}

// A RINEX 2 line of five values (C1 L1 P2 L2 S1): the value and its two indicators.
struct RinexValue {
  double value = 0.0;
  char lost = ' ';
  char strength = ' ';
};

RinexValue rinex_value(const std::string& line, int v) {
  // Each value takes 16 columns: 14 for the number, then one for each indicator. For v = 1 the
  // number is in columns 17 to 30 and the flags in 31 and 32. The two blanks added to `flags` keep
  // both reads valid when a line ends early.
  const std::size_t first = 1 + 16 * static_cast<std::size_t>(v);
  const std::string flags = columns(line, first + 14, first + 15) + "  ";
  return {number(columns(line, first, first + 13)), flags[0], flags[1]};
}

// Finds the slips in one output and their flags in another: jumps come from the raw observations
// with and without the part, loss-of-lock bits from the RINEX files of the same run. The two are
// joined only by order, one line for each set of a station.
TEST(SimErrorModel, SlipsComeInEveryKindAndTheChosenShareHasTheLossOfLockBit) {
  ScratchDir scratch;
  const std::vector<std::string> scenario = {"--span", "2h", "--rinex", "2"};
  const std::vector<SetError> errors =
      part_errors(scenario, {"--slips", "30", "--slip-lli", "0.3", "--s1", "45"}, 30.0);
  // Each station's RINEX value lines in the order of the sets.
  std::vector<std::string> lines[2];
  for (int s = 0; s < 2; ++s) {
    bool body = false;
    for (const std::string& line :
         split_lines(read_file(s == 0 ? "with/sta10700.24o" : "with/sta20700.24o"))) {
      // Value lines have the decimal point of their first F14.3 in column 11.
      if (body && line.size() > 10 && line[10] == '.') lines[s].push_back(line);
      if (line.find("# / TYPES OF OBSERV") != std::string::npos) {
        EXPECT_EQ(columns(line, 1, 36), "     5    C1    L1    P2    L2    S1");
      }
      // Set after the line has been tested, so collecting starts with the line following END OF
      // HEADER.
      body = body || line.find("END OF HEADER") != std::string::npos;
    }
  }
  std::map<std::pair<int, int>, const SetError*> previous;
  std::set<std::string> kinds;
  std::size_t next_line[2] = {0, 0};
  int slips = 0, flagged = 0;
  std::vector<double> strength_residuals;
  for (const SetError& e : errors) {
    const std::string& line = lines[e.station].at(next_line[e.station]++);
    const RinexValue l1 = rinex_value(line, 1), l2 = rinex_value(line, 3);
    const RinexValue s1 = rinex_value(line, 4);
    // The expected strength is 45 at the zenith and falls by 20 (1 - sin E), so 35 at 30°. What
    // remains should be noise with a spread of 1, checked at the end.
    strength_residuals.push_back(s1.value - (45.0 - 20.0 * (1.0 - e.sin_elevation)));
    // The strength digit is S1 / 6, cut to a whole number and held within 1 to 9: 45 gives 7, and
    // 60 would give 10 and becomes 9.
    const char digit = static_cast<char>('0' + std::clamp(static_cast<int>(s1.value / 6.0), 1, 9));
    EXPECT_EQ(rinex_value(line, 0).strength, digit);
    EXPECT_EQ(l1.strength, digit);
    EXPECT_EQ(s1.strength, digit);
    EXPECT_EQ(l2.strength, ' ');
    // A reference to the map's slot, so the assignment at the end of the loop stores this set for
    // the next one. The slot is null at a satellite's first set, which has nothing to be compared
    // with.
    const SetError*& before = previous[{e.station, e.prn}];
    if (before != nullptr) {
      // Without noise the added phase changes only by slips; rounding to whole cycles removes what
      // the limited decimals of the file leave over.
      const long jump1 = std::lround(e.l1_cycles - before->l1_cycles);
      const long jump2 = std::lround(e.l2_cycles - before->l2_cycles);
      const long size = std::max(std::labs(jump1), std::labs(jump2));
      if (size != 0) {
        ++slips;
        const bool lost = l1.lost == '1' || l2.lost == '1';
        if (lost) ++flagged;
        // The bit is on the frequencies that slipped.
        EXPECT_EQ(l1.lost == '1', lost && jump1 != 0);
        EXPECT_EQ(l2.lost == '1', lost && jump2 != 0);
        // Multiplying crosswise keeps this in integers and accepts both signs. These pairs are
        // hard to see in L1 minus L2 in metres: 77 and 60 cycles are the same length, 9 and 7
        // differ by about 3 mm.
        if (std::labs(jump1) == 9 && jump2 * 9 == jump1 * 7) {
          kinds.insert("9/7");
        } else if (std::labs(jump1) == 77 && jump2 * 77 == jump1 * 60) {
          kinds.insert("77/60");
        } else if (size <= 5) {
          kinds.insert(jump1 == 0 ? "small L2" : jump2 == 0 ? "small L1" : "small both");
        } else {
          EXPECT_GE(std::min(std::labs(jump1), std::labs(jump2)), 1000);
          kinds.insert("large");
        }
      } else {
        EXPECT_EQ(l1.lost, ' ');
        EXPECT_EQ(l2.lost, ' ');
      }
    }
    before = &e;
  }
  EXPECT_EQ(kinds,
            (std::set<std::string>{"9/7", "77/60", "large", "small L1", "small L2", "small both"}));
  // Enough slips for the share: with 500 of them its chance spread is about 0.02, against the 0.05
  // allowed.
  ASSERT_GT(slips, 500);
  EXPECT_NEAR(static_cast<double>(flagged) / slips, 0.3, 0.05);
  EXPECT_NEAR(standard_deviation(strength_residuals), 1.0, 0.1);
  const auto truth = testing::read_truth_file("with/truth.txt");
  // Each pair of consecutive sets yields at most one jump here, so two slips between them count
  // once, and one before a satellite's first set is not seen. The count may therefore fall short
  // of the truth, by up to 30, but not exceed it.
  EXPECT_LE(slips, truth_number(truth, "cycle_slips"));
  EXPECT_GE(slips, truth_number(truth, "cycle_slips") - 30);
}

// Station 2's local east, north and up axes at the latitude and longitude of `prefix`.
Vector local_offset(const std::map<std::string, std::string>& truth, const Vector& offset,
                    const std::string& prefix) {
  const double phi = truth_number(truth, prefix + "_latitude_degrees") * M_PI / 180.0;
  const double lambda = truth_number(truth, prefix + "_longitude_degrees") * M_PI / 180.0;
  const Vector east = {-std::sin(lambda), std::cos(lambda), 0.0};
  const Vector north = {-std::sin(phi) * std::cos(lambda), -std::sin(phi) * std::sin(lambda),
                        std::cos(phi)};
  const Vector up = {std::cos(phi) * std::cos(lambda), std::cos(phi) * std::sin(lambda),
                     std::sin(phi)};
  // The result's x, y and z hold east, north and up. At latitude and longitude zero those are the
  // Earth-fixed Y, Z and X axes.
  return {dot(offset, east), dot(offset, north), dot(offset, up)};
}

// Each row compares the displacement twice: from the difference of station 2's coordinates in a
// moved and an unmoved run, turned into local axes, and as truth.txt states it. Four years are
// 1461 days, exactly 4 * 365.25, so 10 mm/yr gives 40 mm; one year back is 365 days and gives
// -9.993 mm.
TEST(SimMotion, StationTwoIsDisplacedOnEachDayByItsModel) {
  struct Row {
    const char* name;
    std::vector<std::string> options;
    Vector millimetres;  // east, north, up
  };
  // The annual sine is almost 1 here, while the semi-annual one is close to its zero, leaving only
  // about 0.03 mm of the 3 mm amplitude.
  const double quarter = 91.0 / 365.25;  // years from 2023-01-01 to 2023-04-02
  const std::vector<Row> rows = {
      {"four years of velocity",
       {"--velocity", "10,-5,3", "--reference-epoch", "2020-01-01", "--date", "2024-01-01"},
       {40.0, -20.0, 12.0}},
      {"a year before the reference epoch",
       {"--velocity", "0,0,10", "--reference-epoch", "2025-03-10"},
       {0.0, 0.0, -3650.0 / 365.25}},
      {"seasonal terms after a quarter year",
       {"--annual", "4,0,-2", "--semiannual", "0,3,0", "--reference-epoch", "2023-01-01", "--date",
        "2023-04-02"},
       {4.0 * std::sin(2 * M_PI * quarter), 3.0 * std::sin(4 * M_PI * quarter),
        -2.0 * std::sin(2 * M_PI * quarter)}},
      {"the day before a step", {"--step-date", "2024-03-11", "--step", "0,0,-50"}, {0, 0, 0}},
      {"the day of a step",
       {"--step-date", "2024-03-11", "--step", "20,0,-50", "--date", "2024-03-11"},
       {20.0, 0.0, -50.0}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    ScratchDir scratch;
    std::vector<std::string> arguments = row.options;
    arguments.insert(arguments.end(), {"--span", "0", "out"});
    ASSERT_EQ(testing::run_sim(arguments).exit_status, 0);
    // The reference run has none of the row's options, so station 2 stays at its default position;
    // a span of 0 suffices because only truth.txt is read.
    ASSERT_EQ(testing::run_sim({"--span", "0", "still"}).exit_status, 0);
    const auto truth = testing::read_truth_file("out/truth.txt");
    const auto still = testing::read_truth_file("still/truth.txt");
    // The position given is the one at the reference epoch.
    for (const char* axis : {"x", "y", "z"}) {
      EXPECT_EQ(truth.at(std::string("station2_epoch_") + axis),
                still.at(std::string("station2_") + axis));
    }
    const Vector moved = {truth_number(truth, "station2_x") - truth_number(still, "station2_x"),
                          truth_number(truth, "station2_y") - truth_number(still, "station2_y"),
                          truth_number(truth, "station2_z") - truth_number(still, "station2_z")};
    // The axes come from the unmoved station; a shift of a few centimetres turns them by far too
    // little to matter here.
    const Vector local = local_offset(still, moved, "station2");
    const Vector told = {truth_number(truth, "station2_displacement_east"),
                         truth_number(truth, "station2_displacement_north"),
                         truth_number(truth, "station2_displacement_up")};
    const double expected[3] = {row.millimetres.x / 1000, row.millimetres.y / 1000,
                                row.millimetres.z / 1000};
    const double got[3] = {local.x, local.y, local.z};
    const double written[3] = {told.x, told.y, told.z};
    for (int i = 0; i < 3; ++i) {
      // The truth is on the 0.1-mm grid; the displacement is written to a micrometre.
      EXPECT_NEAR(got[i], expected[i], 0.00015) << i;
      // This tolerance is over a hundred times tighter than the one above because the stated
      // displacement does not pass through the coordinate grid, where each difference can be off
      // by 0.1 mm.
      EXPECT_NEAR(written[i], expected[i], 0.0000011) << i;
    }
  }
}

}  // namespace
}  // namespace dovra::sim
