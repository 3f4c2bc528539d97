// Grid pairing of the two stations' epochs and the choice of each epoch's satellites.
#include "epoch_pairing.hpp"

#include <algorithm>
#include <cmath>
#include <map>

#include "tools/common/text_fields.hpp"

namespace dovra::merge {

namespace {

// Steps a few milliseconds apart fall on one key: 29.997 s and 30.003 s both count as 3000.
constexpr std::int64_t INTERVAL_RESOLUTION = 10000000;  // ns: 10 ms

// Grid index -> epoch index of one station, nearest to its grid time within the tolerance.
std::map<std::int64_t, std::size_t> grid_epochs(const ObservationFile& file,
                                                const PairingRules& rules, int station,
                                                PairingCounts& counts) {
  // Keyed by grid index, so iteration runs in time order even when the file's epochs do not.
  std::map<std::int64_t, std::size_t> epochs;
  for (std::size_t i = 0; i < file.epochs.size(); ++i) {
    const GpsTime t = file.epochs[i].time;
    // The interval is the divisor, so it must be positive; data_interval can return 0. With a 30 s
    // grid, a tag 60.004 s after the anchor gives n = 2 and an offset of 4 ms.
    const std::int64_t n = tools::round_divide(t - rules.anchor, rules.interval);
    const std::int64_t offset = t - (rules.anchor + n * rules.interval);
    if (std::llabs(offset) > rules.tolerance) {
      ++counts.off_grid[station];
      continue;
    }
    // emplace leaves an existing entry alone and returns its place, so the earlier epoch stays
    // unless the test below replaces it.
    const auto [place, inserted] = epochs.emplace(n, i);
    if (!inserted) {
      ++counts.duplicate[station];
      const GpsTime kept = file.epochs[place->second].time;
      // Strictly nearer only: of two epochs equally far from the grid time, the first in the file
      // is kept.
      if (std::llabs(offset) < std::llabs(kept - (rules.anchor + n * rules.interval))) {
        place->second = i;
      }
    }
  }
  return epochs;
}

}  // namespace

std::int64_t data_interval(const ObservationFile& file) {
  if (file.epochs.size() < 2) {
    // The header value is in seconds; rounding to whole milliseconds first removes floating-point
    // residue, so 0.9999996 becomes exactly 1000000000 ns.
    return std::llround(file.interval * 1e3) * 1000000;  // to the millisecond
  }
  std::map<std::int64_t, std::int64_t> frequency;
  for (std::size_t i = 1; i < file.epochs.size(); ++i) {
    const std::int64_t step = file.epochs[i].time - file.epochs[i - 1].time;
    // Repeated or backward time tags get no vote. If no step is positive, the result is 0.
    if (step > 0) ++frequency[tools::round_divide(step, INTERVAL_RESOLUTION)];
  }
  std::int64_t best = 0;
  std::int64_t best_count = 0;
  for (const auto& [step, count] : frequency) {
    // Keys come in increasing order and the test is strict, so a tie goes to the shorter step:
    // five steps of 1 s and five of 30 s give 1 s.
    if (count > best_count) {
      best = step;
      best_count = count;
    }
  }
  return best * INTERVAL_RESOLUTION;
}

// Counts are added to whatever `counts` already holds, and first_common is set correctly only if
// outside_window is 0 on entry, so pass a fresh PairingCounts.
std::vector<PairedEpoch> pair_epochs(const ObservationFile& base, const ObservationFile& rover,
                                     const PairingRules& rules, PairingCounts& counts) {
  const auto at_base = grid_epochs(base, rules, 0, counts);
  const auto at_rover = grid_epochs(rover, rules, 1, counts);
  std::vector<PairedEpoch> pairs;
  for (const auto& [n, index] : at_base) {
    const auto partner = at_rover.find(n);
    if (partner == at_rover.end()) {
      ++counts.unpaired[0];
      continue;
    }
    const GpsTime grid = rules.anchor + n * rules.interval;
    // Each common epoch either raises outside_window or adds a pair, so this holds only for the
    // first one.
    if (counts.outside_window == 0 && pairs.empty()) counts.first_common = grid;
    counts.last_common = grid;
    // Both limits are inclusive and compare the grid time, not the tags: epochs tagged 3 ms after
    // --end still count as inside when their grid time equals it.
    if ((rules.start && grid < *rules.start) || (rules.end && grid > *rules.end)) {
      ++counts.outside_window;
      continue;
    }
    pairs.push_back(PairedEpoch{index, partner->second, grid});
  }
  // The loop above sees only grid times the base has, so those of the rover alone need their own
  // pass.
  for (const auto& [n, index] : at_rover) {
    if (at_base.find(n) == at_base.end()) ++counts.unpaired[1];
  }
  return pairs;
}

// A satellite is dropped and counted by the first rule it fails, so reordering the checks shifts
// the counts: number 40 at one station counts as one_station, not number_above_32. The result
// points into the satellites of `base` and `rover`, which must stay alive and unmoved while it is
// used.
std::vector<CommonSatellite> choose_satellites(const ObservationFile& base,
                                               const ObservationFile& rover,
                                               const PairedEpoch& epoch,
                                               const SatelliteRules& rules,
                                               SatelliteCounts& counts) {
  // Each station's records by satellite number (the later of two records of one satellite).
  const SatelliteObservation* by_prn[2][100] = {};
  const ObservationFile* files[2] = {&base, &rover};
  const std::size_t indices[2] = {epoch.base, epoch.rover};
  for (int s = 0; s < 2; ++s) {
    const ObservationEpoch& e = files[s]->epochs[indices[s]];
    for (std::uint32_t k = 0; k < e.count; ++k) {
      const SatelliteObservation& observation = files[s]->satellites[e.first + k];
      // The range test guards the array index; records with other numbers are passed over without
      // a count.
      if (observation.prn >= 0 && observation.prn < 100) by_prn[s][observation.prn] = &observation;
    }
  }
  struct Candidate {
    CommonSatellite satellite;
    std::optional<double> elevation;
  };
  std::vector<Candidate> candidates;
  for (int prn = 0; prn < 100; ++prn) {
    const bool at_base = by_prn[0][prn] != nullptr;
    const bool at_rover = by_prn[1][prn] != nullptr;
    if (!at_base && !at_rover) continue;
    if (at_base != at_rover) {
      ++counts.one_station;
      continue;
    }
    // Number 0 is counted here too, despite the counter's name.
    if (prn < 1 || prn > 32) {
      ++counts.number_above_32;
      continue;
    }
    if (std::find(rules.excluded.begin(), rules.excluded.end(), prn) != rules.excluded.end()) {
      ++counts.excluded;
      continue;
    }
    if (by_prn[0][prn]->values[CODE] == ABSENT || by_prn[1][prn]->values[CODE] == ABSENT) {
      ++counts.code_missing;
      continue;
    }
    if (rules.min_strength) {
      const std::int32_t strengths[2] = {by_prn[0][prn]->strength, by_prn[1][prn]->strength};
      // One known weak strength is enough to drop the satellite, even if the other station gives
      // none. without_strength therefore counts only those that pass this test, though a later
      // rule may still drop them.
      if ((strengths[0] != ABSENT_STRENGTH && strengths[0] < *rules.min_strength) ||
          (strengths[1] != ABSENT_STRENGTH && strengths[1] < *rules.min_strength)) {
        ++counts.below_snr;
        continue;
      }
      if (strengths[0] == ABSENT_STRENGTH || strengths[1] == ABSENT_STRENGTH) {
        ++counts.without_strength;
      }
    }
    // An empty std::function tests false; calling it would throw, so without orbits this rule is
    // skipped.
    if (rules.has_orbit && !rules.has_orbit(prn, epoch.grid)) {
      ++counts.no_orbit;
      // The number is within 1 to 32 by now, so the shift stays inside 64 bits.
      counts.no_orbit_satellites |= std::uint64_t{1} << prn;
      continue;
    }
    Candidate candidate;
    candidate.satellite.prn = prn;
    candidate.satellite.at[0] = by_prn[0][prn];
    candidate.satellite.at[1] = by_prn[1][prn];
    // Fetched even when no mask is set, because the cap below sorts by it. With a mask but no
    // elevation function, the verdict is NO_ORBIT.
    if (rules.elevation) candidate.elevation = rules.elevation(prn, epoch.grid);
    const MaskVerdict verdict = apply_mask(candidate.elevation, rules.mask_radians);
    if (verdict == MaskVerdict::NO_ORBIT) {
      ++counts.no_orbit_for_mask;
      continue;
    }
    if (verdict == MaskVerdict::BELOW) {
      ++counts.below_mask;
      continue;
    }
    candidates.push_back(candidate);
  }
  const auto limit = static_cast<std::size_t>(rules.max_satellites);
  if (candidates.size() > limit) {
    ++counts.capped_epochs;
    // 15 candidates under a limit of 13 add 2 here and 1 to capped_epochs.
    counts.capped += static_cast<std::int64_t>(candidates.size() - limit);
    if (rules.elevation) {
      // Highest first; satellites whose elevation the orbits cannot give go last.
      std::stable_sort(candidates.begin(), candidates.end(),
                       [](const Candidate& a, const Candidate& b) {
                         // An arcsine is never below -pi/2, so -10 sorts after any real elevation.
                         const double ea = a.elevation.value_or(-10.0);
                         const double eb = b.elevation.value_or(-10.0);
                         return ea > eb;
                       });
    }
    // Without elevations the list is still in increasing number, so this cuts off the highest
    // numbers.
    candidates.resize(limit);
    // The elevation sort broke the increasing order that the result promises.
    std::sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
      return a.satellite.prn < b.satellite.prn;
    });
  }
  std::vector<CommonSatellite> chosen;
  chosen.reserve(candidates.size());
  for (const Candidate& candidate : candidates) chosen.push_back(candidate.satellite);
  return chosen;
}

}  // namespace dovra::merge
