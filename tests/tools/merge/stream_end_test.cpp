// Compressed inputs read to the end of every stream and verified, whatever line the reader
// stops at: an SP3 file's checksum lies past its EOF line.
#include <gtest/gtest.h>

#include <string>

#include "input/merge_input_test_support.hpp"
#include "merge_fixtures.hpp"
#include "orbit_product.hpp"
#include "support/scratch_dir.hpp"

namespace dovra::merge {
namespace {

using dovra::testing::run_program;
using dovra::testing::ScratchDir;
using dovra::testing::write_file;
using testing::bzip2_bytes;
using testing::gzip_bytes;
using testing::small_rinex;
using testing::sp3_file;

// Flips one bit of the byte from_end places before the end, 1 being the last byte. The length
// stays the same, so only a check of the contents can notice. from_end must lie between 1 and the
// size.
std::string flipped(std::string bytes, std::size_t from_end) {
  bytes[bytes.size() - from_end] = static_cast<char>(bytes[bytes.size() - from_end] ^ 0x10);
  return bytes;
}

// count must not exceed the size, or the unsigned subtraction wraps around.
std::string cut(std::string bytes, std::size_t count) {
  bytes.resize(bytes.size() - count);
  return bytes;
}

struct DamagedFile {
  const char* name;
  std::string bytes;
  const char* phrase;  // in the message; empty when the file is sound
};

// A gzip member ends with four bytes of CRC-32 and four of length, so 8 from the end hits the CRC
// and 3 the length. A bzip2 stream ends with an end marker and a 32-bit CRC, padded to a whole
// byte: the second last byte belongs to the CRC, and cutting six bytes reaches into the marker.
// Each damage lies behind the orbit text, which still decodes in full.
std::vector<DamagedFile> damaged_orbit_files() {
  const std::string text = sp3_file('c', 0, 0, 900, 12, {"G01", "G05", "G13"});
  const std::string gz = gzip_bytes(text);
  const std::string bz = bzip2_bytes(text);
  return {
      {"sound gzip", gz, ""},
      {"sound bzip2", bz, ""},
      {"gzip of text after EOF", gzip_bytes(text + "anything after EOF\n"), ""},
      {"gzip CRC-32 damaged", flipped(gz, 8), "gzip checksum mismatch (incorrect data check)"},
      {"gzip length damaged", flipped(gz, 3), "gzip checksum mismatch (incorrect length check)"},
      {"gzip trailer missing", cut(gz, 8), "gzip stream truncated"},
      {"gzip trailer cut short", cut(gz, 3), "gzip stream truncated"},
      {"gzip trailing garbage", gz + "junk", "unexpected data after the end of the gzip stream"},
      {"gzip, then a damaged member", gz + cut(gz, 8), "gzip stream truncated"},
      {"bzip2 stream CRC damaged", flipped(bz, 2), "bzip2 checksum mismatch"},
      {"bzip2 end cut", cut(bz, 6), "bzip2 stream truncated"},
      {"bzip2 trailing garbage", bz + "junk", "unexpected data after the end of the bzip2 stream"},
      {"bzip2 in gzip, inner CRC damaged", gzip_bytes(flipped(bz, 2)), "bzip2 checksum mismatch"},
  };
}

TEST(CompressedOrbits, AreReadToTheStreamEndAndVerified) {
  ScratchDir scratch;
  for (const DamagedFile& c : damaged_orbit_files()) {
    SCOPED_TRACE(c.name);
    write_file("orbits.sp3.z", c.bytes);
    const std::string phrase = c.phrase;
    try {
      const OrbitProduct product = read_orbit_files({"orbits.sp3.z"});
      // Reached only when nothing was thrown, which is right for the sound files alone; they must
      // also give all 12 epochs, even with text after the EOF line.
      EXPECT_TRUE(phrase.empty()) << "accepted";
      EXPECT_EQ(product.rows.size(), 12u);
    } catch (const InputError& error) {
      EXPECT_NE(std::string(error.what()).find("orbits.sp3.z: " + phrase), std::string::npos)
          << error.what();
      // With an empty phrase the search above matches any message naming the file, so this line is
      // what fails a sound file that was refused.
      EXPECT_FALSE(phrase.empty());
    }
  }
}

// Runs the whole program with sound observations, so that the orbit file's checksum is the one
// thing that can stop it.
TEST(CompressedOrbits, AFailedChecksumEndsTheMergeWithOneNamingTheFile) {
  ScratchDir scratch;
  write_file("base.rnx", small_rinex(20, 0.0));
  write_file("rover.rnx", small_rinex(20, 3.0));
  const std::string text = sp3_file('c', 0, 8, 900, 36, {"G05", "G13"});
  write_file("orbit.sp3.gz", flipped(gzip_bytes(text), 8));
  const auto run = run_program(DOVRA_MERGE_EXECUTABLE,
                               {"-C", "out", "--orbit", "orbit.sp3.gz", "base.rnx", "rover.rnx"});
  EXPECT_EQ(run.exit_status, 1);
  // Comparing the complete error output also proves that no second message or warning is printed.
  EXPECT_EQ(run.standard_error,
            "dovra-merge: orbit.sp3.gz: gzip checksum mismatch (incorrect data check)\n");
  // The failed merge must leave no tarsel.out behind in the output directory.
  EXPECT_FALSE(dovra::testing::file_exists("out/tarsel.out"));
}

}  // namespace
}  // namespace dovra::merge
