// Reading RINEX observation files: both epoch layouts, the header's types, events, blanks.
#include "observation_file.hpp"

#include <gtest/gtest.h>

#include "input/text_source.hpp"
#include "merge_fixtures.hpp"
#include "support/scratch_dir.hpp"

namespace dovra::merge {
namespace {

using dovra::testing::ScratchDir;
using dovra::testing::write_file;
using testing::blank_field;
using testing::field;
using testing::header_line;

// RINEX 2.11 with eleven types over two header lines, so every satellite takes three data lines.
std::string rinex2_file(const std::string& line_end) {
  // The fixture is built with plain newlines and converted once at the end, so columns and line
  // counts are the same for both line ends. Only '\n' is replaced, and a line_end of "\n" gives
  // the text back unchanged.
  auto with_end = [&line_end](std::string text) {
    std::string out;
    for (const char c : text) {
      if (c == '\n') {
        out += line_end;
      } else {
        out += c;
      }
    }
    return out;
  };
  std::string text = header_line("     2.11           OBSERVATION DATA    M (MIXED)",
                                 "RINEX VERSION / TYPE");
  // Six characters on purpose: the reader is expected to keep the first four, "ABCD".
  text += header_line("ABCDEF", "MARKER NAME");
  text += header_line(" -3976219.5082  3382372.5671  3652512.9849", "APPROX POSITION XYZ");
  // The count 11 covers both lines: nine types here, two on the next line, whose count is blank.
  // At five values a data line, eleven types fill 5 + 5 + 1.
  text += header_line("    11    L1    L2    C1    P1    P2    D1    D2    S1    S2",
                      "# / TYPES OF OBSERV");
  text += header_line("          L5    C5", "# / TYPES OF OBSERV");
  text += header_line("    30.000", "INTERVAL");
  text += header_line("", "END OF HEADER");
  // Epoch 1: fourteen satellites (two list lines), one of them GLONASS, G07 without C1.
  text += " 05  4  2  0  0  0.0050000  0 14G01G02G03G04G05G06G07G08G09G10G11R12\n";
  // The first list line holds twelve satellites. The other two start after 32 blanks, in the same
  // column as G01 above them.
  text += "                                G13G14\n";
  const char* ids[14] = {"G01", "G02", "G03", "G04", "G05", "G06", "G07",
                         "G08", "G09", "G10", "G11", "R12", "G13", "G14"};
  for (int s = 0; s < 14; ++s) {
    // Satellites are 1000 m apart, so a value read from the wrong satellite shows. For s = 0, C1
    // is 20000000.001.
    const double base = 20000000.0 + 1000.0 * s;
    // LLI digits: G01's L1 1 (loss of lock), G02's L2 5 (bit 0 set too), G03's L1 4 (not).
    std::string l1 = field(100000000.125 + s), l2 = field(80000000.5 + s);
    // A value takes 14 characters, so index 14 is the loss of lock digit that follows it.
    // Overwriting it in place keeps the columns.
    if (s == 0) l1[14] = '1';
    if (s == 1) l2[14] = '5';
    if (s == 2) l1[14] = '4';
    // A blank C1 still takes its full width. Without it G07's P1 would move into the C1 column and
    // be read as the code.
    std::string data = l1 + l2 +
                       (s == 6 ? blank_field() : field(base + 0.001)) + field(base + 0.002) +
                       field(base + 0.003) + "\n";
    // These are D1, D2, S1, S2 and L5 in header order, so 45.0 is the S1 strength checked later.
    data += field(-1.0) + field(-2.0) + field(45.0) + field(40.0) + field(7.0) + "\n";
    data += field(1.0) + field(base + 0.005) + "\n";
    (void)ids;
    // Data lines carry no satellite name; their order is that of the list. R12's three lines must
    // be there, or G13 and G14 would be read from the wrong lines.
    text += data;
  }
  // An event: two header records follow the flag 4 line (no time).
  text += "                            4  2\n";
  // The count 2 in the event line covers this record and the next. The reader has to step over
  // both to find the next epoch line.
  text += header_line("SPLICE", "COMMENT");
  text += header_line("     2.5000", "COMMENT");
  // A cycle-slip record (flag 6) with one satellite: skipped with its three data lines.
  text += " 05  4  2  0  0 30.0000000  6  1G01\n";
  // One value a line is enough here, but three lines are needed because the number of types, not
  // of values, sets how many are skipped.
  text += field(1.0) + "\n" + field(1.0) + "\n" + field(1.0) + "\n";
  // Epoch 2: one satellite, flag 1 (kept), the last line short.
  text += " 05  4  2  0  0 29.9960000  1  1G05\n";
  // L1, L2 and C1 only, then two empty lines for the second and third data lines. The phase
  // between 0 and -1 checks that the sign survives a zero integer part.
  text += field(123.456) + field(-0.555) + field(21000000.25) + "\n\n" + "\n";
  return with_end(text);
}

TEST(ObservationFile, ReadsRinex2ListsTypesEventsAndBlanksWithEitherLineEnd) {
  for (const std::string line_end : {"\n", "\r\n"}) {
    SCOPED_TRACE(line_end.size() == 2 ? "CR LF" : "LF");
    ScratchDir scratch;
    write_file("base.05o", rinex2_file(line_end));
    const ObservationFile file = read_observation_file("base.05o", ObservableChoice{});
    EXPECT_EQ(file.marker_name, "ABCD");
    EXPECT_DOUBLE_EQ(file.approx_position.x, -3976219.5082);
    EXPECT_EQ(file.types[CODE], "C1");
    EXPECT_EQ(file.types[PHASE_1], "L1");
    EXPECT_EQ(file.types[CODE_2], "P2");
    EXPECT_EQ(file.types[PHASE_2], "L2");
    // Four records with a flag follow the header, but the event and the cycle slips make no epoch.
    // ASSERT stops here because the lines below index the epochs.
    ASSERT_EQ(file.epochs.size(), 2u);
    EXPECT_EQ(file.counts.event_records, 1);
    EXPECT_EQ(file.counts.cycle_slip_records, 1);
    EXPECT_EQ(file.counts.other_system_lines, 1);
    const ObservationEpoch& first = file.epochs[0];
    // The last argument is in nanoseconds: 0.005 s is 5000000.
    EXPECT_EQ(first.time, gps_time({2005, 4, 2}, 0, 0, 5000000));
    // Fourteen listed, less R12.
    ASSERT_EQ(first.count, 13u);
    // Satellites of all epochs lie in one vector; an epoch holds the index of its first one and
    // their count.
    const SatelliteObservation& g01 = file.satellites[first.first];
    EXPECT_EQ(g01.prn, 1);
    // Values are kept as integers in thousandths: 20000000.001 becomes 20000000001, which needs
    // more than 32 bits.
    EXPECT_EQ(g01.values[CODE], 20000000001);
    EXPECT_EQ(g01.values[PHASE_1], 100000000125);
    EXPECT_EQ(g01.values[CODE_2], 20000000003);
    EXPECT_EQ(g01.values[PHASE_2], 80000000500);
    EXPECT_EQ(file.satellites[first.first + 6].values[CODE], ABSENT);  // G07 blank C1
    EXPECT_EQ(file.strength_type, "S1");
    EXPECT_EQ(g01.strength, 45000);
    // Bit 0 of the digit decides: 1 and 5 (4 + 1) have it set, 4 does not. The flag also tells
    // which of the two phases lost lock.
    EXPECT_EQ(g01.loss_of_lock, LOSS_OF_LOCK_1);
    EXPECT_EQ(file.satellites[first.first + 1].loss_of_lock, LOSS_OF_LOCK_2);
    EXPECT_EQ(file.satellites[first.first + 2].loss_of_lock, 0);
    EXPECT_EQ(file.satellites[first.first + 11].prn, 13);              // after R12
    const ObservationEpoch& second = file.epochs[1];
    EXPECT_EQ(second.time, gps_time({2005, 4, 2}, 0, 0, 29996000000));
    ASSERT_EQ(second.count, 1u);
    const SatelliteObservation& g05 = file.satellites[second.first];
    EXPECT_EQ(g05.values[PHASE_1], 123456);
    EXPECT_EQ(g05.values[PHASE_2], -555);
    EXPECT_EQ(g05.values[CODE], 21000000250);
    EXPECT_EQ(g05.values[CODE_2], ABSENT);  // beyond the end of the short line
    EXPECT_EQ(g05.strength, ABSENT_STRENGTH);
  }
}

TEST(ObservationFile, ReadsRinex3And4TypesOfSeveralLinesAndSkipsOtherSystems) {
  // Fifteen GPS types: the header continues on a second line; C1C is the 14th.
  const std::vector<std::string> types = {"C1W", "L1W", "S1W", "C2L", "L2L", "S2L", "C5Q", "L5Q",
                                          "S5Q", "D1C", "S1C", "C2W", "L2W", "C1C", "L1C"};
  std::vector<std::string> fields;
  // Each value gives away its column: type i holds 1000 + i, so C1C at index 13 must be read as
  // 1013000.
  for (std::size_t i = 0; i < types.size(); ++i) fields.push_back(field(1000.0 + static_cast<double>(i)));
  std::vector<std::string> no_c1c = fields;
  // Index 13 is C1C, the code read by default.
  no_c1c[13] = blank_field();
  const std::vector<std::pair<std::string, std::vector<testing::FixtureObservation>>> epochs = {
      {"2021 03 19 12 00 00.0000000", {{"G05", fields}, {"R07", {field(1.0), field(2.0)}},
                                       {"G13", no_c1c}}},
      {"2021 03 19 12 00 01.0000000", {{"G05", fields}}}};
  for (const std::string version : {"3.04", "4.00"}) {
    SCOPED_TRACE(version);
    ScratchDir scratch;
    std::string text = testing::rinex3_file(version, types, epochs);
    // An event record (flag 3, one header line) between the epochs is skipped.
    const std::size_t second = text.find("> 2021 03 19 12 00 01");
    // Inserted just before the second epoch. If the search failed, insert would throw instead of
    // leaving the event out unnoticed. NEWSITE must not replace the marker name TEST.
    text.insert(second, "> 2021 03 19 12 00 00.5000000  3  1\n" +
                            header_line("NEWSITE", "MARKER NAME"));
    write_file("rover.21o", text);
    const ObservationFile file = read_observation_file("rover.21o", ObservableChoice{});
    // The choice does not follow header order: C1W stands before C1C and C2L before C2W, yet C1C
    // and C2W are expected.
    EXPECT_EQ(file.types[CODE], "C1C");
    EXPECT_EQ(file.types[PHASE_1], "L1C");
    EXPECT_EQ(file.types[CODE_2], "C2W");
    EXPECT_EQ(file.types[PHASE_2], "L2W");
    EXPECT_EQ(file.marker_name, "TEST");
    ASSERT_EQ(file.epochs.size(), 2u);
    EXPECT_EQ(file.counts.event_records, 1);
    ASSERT_EQ(file.epochs[0].count, 2u);
    const SatelliteObservation& g05 = file.satellites[0];
    EXPECT_EQ(g05.values[CODE], 1013000);
    EXPECT_EQ(g05.values[PHASE_1], 1014000);
    EXPECT_EQ(g05.values[CODE_2], 1011000);
    EXPECT_EQ(g05.values[PHASE_2], 1012000);
    EXPECT_EQ(file.satellites[1].prn, 13);
    EXPECT_EQ(file.satellites[1].values[CODE], ABSENT);

    // Naming the code moves the phase and the strength to the same signal: C1W brings L1W and S1W.
    const ObservationFile with_p1 = read_observation_file("rover.21o", ObservableChoice{"C1W"});
    EXPECT_EQ(with_p1.types[CODE], "C1W");
    EXPECT_EQ(with_p1.types[PHASE_1], "L1W");
    EXPECT_EQ(with_p1.satellites[0].values[CODE], 1000000);
    // The signal strength is the code's own signal's: S1C with C1C, S1W with C1W.
    EXPECT_EQ(file.strength_type, "S1C");
    // S1C is at index 10, hence 1010.0; S1W, at index 2, gives 1002.0 below.
    EXPECT_EQ(g05.strength, 1010000);
    EXPECT_EQ(with_p1.strength_type, "S1W");
    EXPECT_EQ(with_p1.satellites[0].strength, 1002000);
  }
}

TEST(ObservationFile, RefusesWhatItCannotReadNamingFileAndLine) {
  const std::string good = rinex2_file("\n");
  struct Case {
    const char* name;
    std::string text;
    ObservableChoice choice;
    const char* message;
  };
  std::string bad_time = good;
  // The replacement is also 22 characters long, so the flag and the satellite list keep their
  // columns and only the time is unreadable.
  bad_time.replace(bad_time.find(" 05  4  2  0  0  0.005"), 22, " 05 13 2x  0  0  0.005");
  std::string bad_value = good;
  bad_value.replace(bad_value.find("100000000.125"), 13, "1000000x0.125");
  // Cutting before the seventh header line leaves six, the line number expected below.
  std::string no_end = good.substr(0, good.find(header_line("", "END OF HEADER")));
  std::string bad_flag = good;
  // Only the flag digit changes, from 4 to 9; the 28 blanks make the search match the event line.
  bad_flag.replace(bad_flag.find("                            4  2"), 32,
                   "                            9  2");
  const Case cases[] = {
      {"unreadable epoch time", bad_time, {}, "obs.05o:8: unreadable epoch record"},
      {"unreadable value", bad_value, {}, "obs.05o:10: unreadable observation value"},
      {"no end of header", no_end, {}, "obs.05o:6: file ends inside the header"},
      {"not a flag", bad_flag, {}, "epoch flag 9 is not a RINEX flag"},
      {"code not in the header", good, {"C7"}, "obs.05o: no GPS observation type C7"},
      {"navigation file", header_line("     2.10           N: GPS NAV DATA", "RINEX VERSION / TYPE"),
       {}, "obs.05o:1: not a RINEX observation file"},
      {"empty", "", {}, "obs.05o: empty file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScratchDir scratch;
    write_file("obs.05o", c.text);
    try {
      read_observation_file("obs.05o", c.choice);
      // Reached only when the read returns. An exception of another type passes the handler below
      // and fails the test in the framework.
      ADD_FAILURE() << "no error";
    } catch (const InputError& error) {
      EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
    }
  }
}

}  // namespace
}  // namespace dovra::merge
