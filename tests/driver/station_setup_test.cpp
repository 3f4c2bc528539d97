// Reading the observation header into the station set-up.
#include "driver/station_setup.hpp"

#include <gtest/gtest.h>

#include "orbit/time_tag.hpp"
#include "records/record_reader.hpp"
#include "support/scratch_dir.hpp"

namespace dovra {
namespace {

using testing::read_file;
using testing::ScratchDir;
using testing::write_file;

// `text` right-justified in `width` columns.
std::string field(const std::string& text, std::size_t width) {
  return std::string(width - text.size(), ' ') + text;
}

TEST(StationSetup, ReadsTheHeaderByColumnsAndWritesTheDateLine) {
  ScratchDir scratch;
  const std::string blank16(16, ' ');
  write_file(
      "tarsel.out",
      "2002,3,10\r\n"
      // Station 1: a two-character name, a name record that ends inside its y field.
      "AB  ignored here" + field("4331297.3480", 14) + field("567.8", 10) + "\r\n" +
          blank16 + field("1.0", 14) + "\r\n" +
          // Position 3, the geometry point: no decimal points, so four implied decimals.
          blank16 + field("4331297348", 14) + field("5678912", 14) + field("1234567", 14) +
          field("47.1234", 14) + "\r\n" +
          "\r\n" +  // position 4: an empty line is a record of zeros
          " 12.5  125" + std::string(85, ' ') + "99\r\n" +  // beyond column 95: ignored
          "  1.0  2.0\r\n" +
          // Station 2: every field full.
          "STA2" + std::string(12, '-') + field("1.0", 14) + field("2.0", 14) + field("3.0", 14) +
          field("4.0", 14) + field("5.0", 14) + field("6.0", 10) + "\r\n" +
          "x   x           \r\n" + blank16 + field("7000000.0", 14) + "\r\n\r\n\r\n\r\n" +
          "0.0 3600.0\r\n30.0\r\n"  // the span record over two lines
          "3600.0 3600.0 5\r\n");
  InputFile observations;
  observations.open("tarsel.out");
  OutputFile listing;
  listing.open("dovra.lst");
  StationSetup setup;
  read_station_setup(observations, listing, setup);
  listing.write_out();

  EXPECT_EQ(setup.reference_date, (std::array<std::int32_t, 3>{2002, 3, 10}));
  EXPECT_EQ(setup.reference_mjd.mjd, 52343);
  EXPECT_EQ(read_file("dovra.lst"), "yr,mo,dy = 2002  3 10\r\n");

  const StationRecord& s1 = setup.stations[0];
  EXPECT_EQ(std::string(s1.name.data(), 4), "AB  ");
  EXPECT_EQ(s1.positions[0].cartesian.x, 4331297.348);
  EXPECT_EQ(s1.positions[0].cartesian.y, 567.8);
  EXPECT_EQ(s1.positions[0].cartesian.z, 0.0);
  EXPECT_EQ(s1.positions[1].cartesian.x, 1.0);
  EXPECT_EQ(geometry_point(s1).cartesian.x, 433129.7348);
  EXPECT_EQ(geometry_point(s1).cartesian.y, 567.8912);
  EXPECT_EQ(geometry_point(s1).cartesian.z, 123.4567);
  EXPECT_EQ(geometry_point(s1).latitude_degrees, 47.1234);
  EXPECT_EQ(s1.positions[3].cartesian.x, 0.0);
  EXPECT_EQ(s1.value_tables[0][0], 12.5);
  EXPECT_EQ(s1.value_tables[0][1], 12.5);
  EXPECT_EQ(s1.value_tables[0][18], 0.0);
  EXPECT_EQ(s1.value_tables[1][1], 2.0);

  const StationRecord& s2 = setup.stations[1];
  EXPECT_EQ(std::string(s2.name.data(), 4), "STA2");
  EXPECT_EQ(s2.positions[0].cartesian.x, 1.0);
  EXPECT_EQ(s2.positions[0].height, 6.0);
  EXPECT_EQ(s2.positions[1].cartesian.x, 0.0);
  EXPECT_EQ(geometry_point(s2).cartesian.x, 7000000.0);
  EXPECT_EQ(setup.span_start, 0.0);
  EXPECT_EQ(setup.span_end, 3600.0);
  EXPECT_EQ(setup.epoch_interval, 30.0);

  // The file is left at the first epoch record.
  double t1 = 0, t2 = 0;
  std::int32_t n = 0;
  EXPECT_TRUE(read_free_values(observations, {&t1, &t2, &n}));
  EXPECT_EQ(n, 5);
}

TEST(StationSetup, AHeaderThatEndsEarlyEndsTheRun) {
  ScratchDir scratch;
  write_file("tarsel.out", "2002 3 10\nSTA1\n");
  InputFile observations;
  observations.open("tarsel.out");
  OutputFile listing;
  StationSetup setup;
  EXPECT_EXIT(read_station_setup(observations, listing, setup), ::testing::ExitedWithCode(1),
              "READ\\(tarsel.out\\)\r\n- end of file");
}

}  // namespace
}  // namespace dovra
