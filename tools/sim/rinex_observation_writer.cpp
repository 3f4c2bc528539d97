// RINEX 2.11 and 3.04 observation files: header lines and epoch records.
#include "rinex_observation_writer.hpp"

#include <fmt/format.h>

#include "error_model.hpp"
#include "rinex_format.hpp"

namespace dovra::sim {

namespace {

// Builds one station's RINEX text in either version and hands it to `file_` as it goes. The first
// epoch with satellites triggers the header; put_epoch then writes the epoch line and one line of
// values per satellite. The offset of the TIME OF LAST OBS line is measured inside the header
// string and used as a file offset, so the header must be the first text in the file. finish()
// formats the last tag in the same way and patches that line in place, so its length must not
// change.
constexpr int RINEX2_SATELLITES_PER_LINE = 12;

// "  2024     3    10     2     0    0.0012346     GPS": 5I6, F13.7, 5X, A3.
std::string observation_time_content(const RinexTime& time) {
  // The two blanks before the seconds widen their text to F13.7; the epoch lines insert the same
  // text directly as F11.7, so its width matters to both layouts.
  return fmt::format("{:6}{:6}{:6}{:6}{:6}  {}     GPS", time.date.year, time.date.month,
                     time.date.day, time.hour, time.minute, rinex_seconds(time));
}

// PRN 5 gives "G05". The columns of the epoch lines count on exactly three characters, which holds
// for numbers up to 99.
std::string satellite_id(int prn) { return fmt::format("G{:02}", prn); }

// The loss-of-lock and signal-strength indicators after a value (A1, A1), blank when unset.
std::string indicators(bool lost, int strength_digit) {
  // The result is two characters long in each case, so the next value keeps its column: "1 " for a
  // lost lock without strength, " 7" for strength digit 7 alone. The digit must not exceed 9.
  std::string text = lost ? "1" : " ";
  text += strength_digit > 0 ? static_cast<char>('0' + strength_digit) : ' ';
  return text;
}

}  // namespace

RinexObservationFile::RinexObservationFile(const Scenario& scenario, int station, int version,
                                           TextFile& file)
    : scenario_(scenario), station_(station), version_(version), file_(file) {}

void RinexObservationFile::put_header(double first_tag) {
  const StationTruth& station = scenario_.stations[station_];
  // Station 2's header holds its a-priori position, as the observation file does.
  const Vector& position = station_ == 0 ? station.position : scenario_.apriori_position;
  const CalendarDate& date = scenario_.options.date;
  std::string header;
  auto line = [&header](const std::string& content, const char* label) {
    header += rinex_header_line(content, label);
    header += '\n';
  };

  line(version_ == 2 ? "     2.11           OBSERVATION DATA    G (GPS)"
                     : "     3.04           OBSERVATION DATA    G",
       "RINEX VERSION / TYPE");
  // The creation date is the reference date, not the clock's, so that the same options give the
  // same bytes.
  line(fmt::format("{:<20}{:<20}{:04}{:02}{:02} 000000 UTC", "dovra-sim", "dovra", date.year,
                   date.month, date.day),
       "PGM / RUN BY / DATE");
  line(fmt::format("dovra-sim scenario, seed {}, station {}", scenario_.options.seed, station_ + 1),
       "COMMENT");
  if (station_ == 1) line("APPROX POSITION XYZ: the a-priori position, not the truth", "COMMENT");
  line("epochs: receiver time tags; receiver clock offsets given", "COMMENT");
  line(station.name, "MARKER NAME");
  if (version_ == 3) line("GEODETIC", "MARKER TYPE");
  line(fmt::format("{:<20}{:<40}", "dovra-sim", "dovra"), "OBSERVER / AGENCY");
  line(fmt::format("{:<20}{:<20}{:<20}", "1", "DOVRA-SIM", ""), "REC # / TYPE / VERS");
  line(fmt::format("{:<20}{:<20}", "1", "UNKNOWN"), "ANT # / TYPE");
  line(fmt::format("{:14.4f}{:14.4f}{:14.4f}", position.x, position.y, position.z),
       "APPROX POSITION XYZ");
  line(fmt::format("{:14.4f}{:14.4f}{:14.4f}", 0.0, 0.0, 0.0), "ANTENNA: DELTA H/E/N");
  // put_epoch tests the same option to write four or five values, and the type lists below follow
  // the order of its `values` array. If the two differ, a reader assigns values to the wrong
  // types.
  const bool strength = scenario_.options.errors.signal_strength > 0.0;
  if (version_ == 2) {
    line("     1     1", "WAVELENGTH FACT L1/2");
    line(strength ? "     5    C1    L1    P2    L2    S1" : "     4    C1    L1    P2    L2",
         "# / TYPES OF OBSERV");
  } else {
    line(strength ? "G    5 C1C L1C C2W L2W S1C" : "G    4 C1C L1C C2W L2W", "SYS / # / OBS TYPES");
    line("G L1C  0.00000", "SYS / PHASE SHIFT");
    line("G L2W  0.00000", "SYS / PHASE SHIFT");
  }
  line(fmt::format("{:10.3f}", scenario_.options.interval), "INTERVAL");
  // Not applied: the epochs are the receiver's time tags and the code ranges hold its offset.
  line("     0", "RCV CLOCK OFFS APPL");
  line(observation_time_content(rinex_time(scenario_.reference_mjd, first_tag)),
       "TIME OF FIRST OBS");
  // Taken before the line is appended, so it is the position of the line's first byte.
  last_observation_offset_ = header.size();
  line(observation_time_content(rinex_time(scenario_.reference_mjd, first_tag)),
       "TIME OF LAST OBS");
  line("", "END OF HEADER");
  file_.put(header);
  header_written_ = true;
  // Matters when finish() writes the header without an epoch: the last observation then equals the
  // first.
  last_tag_ = first_tag;
}

void RinexObservationFile::put_epoch(double tag, double clock_offset,
                                     const RinexObservation* observations, int count) {
  // Returning before the header and `last_tag_` are touched keeps an empty epoch from counting as
  // the first or last observation.
  if (count == 0) return;
  if (!header_written_) put_header(tag);
  last_tag_ = tag;
  const RinexTime time = rinex_time(scenario_.reference_mjd, tag);
  if (version_ == 2) {
    // 1X,I2.2,4(1X,I2),F11.7,2X,I1,I3,12(A1,I2),F12.9, then 32X,12(A1,I2) per further line.
    file_.put(fmt::format(" {:02} {:2} {:2} {:2} {:2}{}  0{:3}", time.date.year % 100,
                          time.date.month, time.date.day, time.hour, time.minute,
                          rinex_seconds(time), count));
    // Runs over all twelve places even for fewer satellites: the 32 characters so far plus 12 × 3
    // make 68, so the clock offset lands in columns 69 to 80. Five satellites leave 21 blanks.
    for (int i = 0; i < RINEX2_SATELLITES_PER_LINE; ++i) {
      file_.put(i < count ? satellite_id(observations[i].prn) : std::string(3, ' '));
    }
    file_.put_fixed(clock_offset, 12, 9);
    file_.end_line();
    // Does not run for 12 satellites or fewer; 30 give lines of 12, 12 and 6. The 32 blanks match
    // the text ahead of the first line's satellites.
    for (int first = RINEX2_SATELLITES_PER_LINE; first < count;
         first += RINEX2_SATELLITES_PER_LINE) {
      file_.put(std::string(32, ' '));
      for (int i = first; i < count && i < first + RINEX2_SATELLITES_PER_LINE; ++i) {
        file_.put(satellite_id(observations[i].prn));
      }
      file_.end_line();
    }
  } else {
    // A1,1X,I4,4(1X,I2.2),F11.7,2X,I1,I3,6X,F15.12.
    file_.put(fmt::format("> {:04} {:02} {:02} {:02} {:02}{}  0{:3}      ", time.date.year,
                          time.date.month, time.date.day, time.hour, time.minute,
                          rinex_seconds(time), count));
    file_.put_fixed(clock_offset, 15, 12);
    file_.end_line();
  }
  const bool strength = scenario_.options.errors.signal_strength > 0.0;
  // Five values of 14 + 2 characters fill exactly the 80 columns of a RINEX 2 line; a sixth would
  // need a continuation line.
  const int value_count = strength ? 5 : 4;
  for (int i = 0; i < count; ++i) {
    const RinexObservation& observation = observations[i];
    // RINEX 2 lines start with the first value; RINEX 3 lines with the satellite.
    if (version_ == 3) file_.put(satellite_id(observation.prn));
    const double values[5] = {observation.c1, observation.l1, observation.p2, observation.l2,
                              observation.s1};
    // The strength digit goes with the values of the L1 signal; there is no S2 to give P2's
    // and L2's.
    const int digit = strength ? signal_strength_digit(observation.s1) : 0;
    const std::string flags[5] = {indicators(false, digit), indicators(observation.l1_lost, digit),
                                  indicators(false, 0), indicators(observation.l2_lost, 0),
                                  indicators(false, digit)};
    for (int v = 0; v < value_count; ++v) {
      // F14.3, then the loss-of-lock and signal-strength indicators, trailing blanks left off
      // the line.
      if (v > 0) file_.put(flags[v - 1]);
      file_.put_fixed(values[v], 14, 3);
    }
    const std::string& last = flags[value_count - 1];
    // Of "1 " this keeps "1", of " 7" both characters. For two blanks find_last_not_of returns
    // npos, and npos + 1 wraps to 0, so nothing is added.
    file_.put(last.substr(0, last.find_last_not_of(' ') + 1));
    file_.end_line();
  }
}

void RinexObservationFile::finish() {
  // put_header also sets the offset used by the patch below, so it has to run first.
  if (!header_written_) put_header(scenario_.first_time);
  file_.patch(last_observation_offset_, last_observation_line());
}

std::string RinexObservationFile::last_observation_line() const {
  return rinex_header_line(observation_time_content(rinex_time(scenario_.reference_mjd, last_tag_)),
                           "TIME OF LAST OBS") +
         "\n";
}

}  // namespace dovra::sim
