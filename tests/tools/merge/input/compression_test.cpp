// Decompression recognised by content: gzip, bzip2 and Unix compress round trips through their
// own compressors, nesting, line ends, and the errors of corrupt and truncated streams.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "merge_input_test_support.hpp"
#include "support/scratch_dir.hpp"

namespace dovra::merge {
namespace {

using dovra::testing::ScratchDir;
using dovra::testing::write_file;
using testing::bzip2_bytes;
using testing::compress_bytes;
using testing::gzip_bytes;
using testing::read_lines;
using testing::read_to_error;

// Lines of a RINEX-like text, long enough to fill several buffers and LZW tables.
std::string numbered_text(int lines) {
  std::string text;
  for (int i = 0; i < lines; ++i)
    text += " 21  3 19 12  0 " + std::to_string(i % 60) + ".0000000  0  8G01G02" +
            std::to_string(i * 7919 % 100000) + "\n";
  return text;
}

// Expected lines under the reader's rule that a line feed ends a line instead of separating two:
// "a\n" gives one line, "\n\n\n" three empty ones and "" none. A carriage return stays in the line
// here, so callers with CR LF text must strip it themselves.
std::vector<std::string> split(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    // Without a final line feed the rest of the text is the last line; `start` then becomes size +
    // 1, which ends the loop.
    if (end == std::string::npos) end = text.size();
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

// One way to make a compressed fixture, with the name that TextSource::encoding() must report for
// it. Several entries may share an encoding, since code width and table handling don't change the
// name.
struct Compressor {
  const char* name;
  std::function<std::string(const std::string&)> compress;
  const char* encoding;
};

// The small widths make the tables fill early. At 10 bits the codes run out at 1024 and the
// encoder sends clear code 256, then starts again at 9 bits. At 12 bits without block mode there
// is no clear code, the first free code is 256 instead of 257, and the table stays frozen once it
// holds 4096 codes.
const std::vector<Compressor>& compressors() {
  static const std::vector<Compressor> table = {
      {"gzip", [](const std::string& t) { return gzip_bytes(t); }, "gzip"},
      {"bzip2", [](const std::string& t) { return bzip2_bytes(t, 1); }, "bzip2"},
      {"compress 16 bits", [](const std::string& t) { return compress_bytes(t, 16); },
       "Unix compress"},
      {"compress 10 bits, cleared when full",
       [](const std::string& t) { return compress_bytes(t, 10, true); }, "Unix compress"},
      {"compress 12 bits, table kept when full",
       [](const std::string& t) { return compress_bytes(t, 12, false); }, "Unix compress"},
  };
  return table;
}

TEST(Decompression, RoundTripsThroughEachCompressor) {
  ScratchDir scratch;
  const std::vector<std::string> texts = {
      "",
      "one line\n",
      "no final line end",
      "\n\n\n",
      "a\r\nCR LF\r\nends\r\n",
      "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\n",  // strings defining
                                                                       // themselves
      numbered_text(20000),  // 1 MB: table clears, several bzip2 blocks, many buffers
  };
  for (const Compressor& compressor : compressors()) {
    for (std::size_t i = 0; i < texts.size(); ++i) {
      SCOPED_TRACE(std::string(compressor.name) + ", text " + std::to_string(i));
      write_file("in.x", compressor.compress(texts[i]));
      std::vector<std::string> expected = split(texts[i]);
      // split() keeps the carriage return that the reader drops, so "a\r" is expected as "a".
      for (std::string& line : expected)
        if (!line.empty() && line.back() == '\r') line.pop_back();
      EXPECT_EQ(read_lines("in.x"), expected);
      // A fresh source is asked before any line is read, so the encoding must be known from
      // construction on.
      EXPECT_EQ(TextSource("in.x").encoding(), compressor.encoding);
    }
  }
}

TEST(Decompression, PlainTextIsReadAsItIs) {
  ScratchDir scratch;
  write_file("plain.txt", "first\r\nsecond\n\nlast");
  TextSource source("plain.txt");
  std::string line;
  std::vector<std::string> lines;
  while (source.next_line(line)) lines.push_back(line);
  EXPECT_EQ(lines, (std::vector<std::string>{"first", "second", "", "last"}));
  // The final next_line call, which returns false, must not advance the count: four lines read,
  // number 4.
  EXPECT_EQ(source.line_number(), 4);
  EXPECT_EQ(source.encoding(), "plain");
}

// Codes worked out by hand, 9 bits each, least significant bit first: "ab" is 97, 98 and "aaa"
// is 97, 257, where 257 is the entry "aa" that the code itself defines.
TEST(Decompression, ReadsHandCodedCompressBytes) {
  ScratchDir scratch;
  // Flag byte 0x90 is block mode (0x80) plus a maximum width of 16. Code 97 fills 0x61 and leaves
  // a 0 bit; 98 shifted left by one gives 0xc4. The 6 bits left after 18 are too few for another
  // code. The explicit length keeps the closing zero byte, which a plain C string would lose.
  write_file("ab.Z", std::string("\x1f\x9d\x90\x61\xc4\x00", 6));
  EXPECT_EQ(read_lines("ab.Z"), std::vector<std::string>{"ab"});
  // Code 257 is 0x101, and shifted left by one it is 0x202, hence the two bytes 0x02.
  write_file("aaa.Z", std::string("\x1f\x9d\x90\x61\x02\x02", 6));
  EXPECT_EQ(read_lines("aaa.Z"), std::vector<std::string>{"aaa"});
  // A bare three-byte header is a complete, empty stream, while two bytes count as truncated in
  // the cases of broken streams below.
  write_file("empty.Z", std::string("\x1f\x9d\x90", 3));
  EXPECT_TRUE(read_lines("empty.Z").empty());
}

TEST(Decompression, UnpacksNestedLayersOutermostFirst) {
  ScratchDir scratch;
  const std::string text = numbered_text(2000);
  // The innermost call is applied first, so the reader meets the layers in the order they are
  // written here.
  write_file("nested", gzip_bytes(bzip2_bytes(compress_bytes(gzip_bytes(text)))));
  EXPECT_EQ(read_lines("nested"), split(text));
  EXPECT_EQ(TextSource("nested").encoding(), "gzip, bzip2, Unix compress, gzip");
}

TEST(Decompression, JoinsConcatenatedMembers) {
  ScratchDir scratch;
  // The member boundary falls inside "second", so the bytes of both members must be joined before
  // lines are cut.
  write_file("two.gz", gzip_bytes("first\nsec") + gzip_bytes("ond\nthird\n"));
  EXPECT_EQ(read_lines("two.gz"), (std::vector<std::string>{"first", "second", "third"}));
  write_file("two.bz2", bzip2_bytes("first\n") + bzip2_bytes("second\n"));
  EXPECT_EQ(read_lines("two.bz2"), (std::vector<std::string>{"first", "second"}));
  // Zero bytes after the last member are padding, as tape and archive tools leave it.
  write_file("padded.gz", gzip_bytes("only\n") + std::string(100, '\0'));
  EXPECT_EQ(read_lines("padded.gz"), std::vector<std::string>{"only"});
}

// A -1 marks a count that depends on where the compressor's output happens to break. In
// `lines_before` it skips the check; in `error_line` it asks for the line right after the last one
// read.
struct BrokenCase {
  const char* name;
  std::string bytes;
  std::int64_t lines_before;  // lines read before the error
  std::int64_t error_line;    // line the error names (0: none)
  const char* message;        // part of the message
};

TEST(Decompression, RefusesCorruptAndTruncatedStreams) {
  ScratchDir scratch;
  std::string text;
  for (int i = 1; i <= 100; ++i) text += "line " + std::to_string(i) + "\n";
  const std::string gz = gzip_bytes(text);
  std::string bad_crc = gz;
  // The gzip trailer is a 4-byte CRC followed by a 4-byte length, so size - 8 is the first CRC
  // byte. All 100 lines decompress before the mismatch shows.
  bad_crc[gz.size() - 8] = static_cast<char>(bad_crc[gz.size() - 8] ^ 1);
  std::string bad_block = gz;
  // Offset 10 is right because gzip_bytes sets no file name or other optional header field, which
  // leaves a 10-byte header.
  bad_block[10] = static_cast<char>(0xff);  // first deflate block header: invalid block type
  const std::string bz = bzip2_bytes(text);
  std::string bad_bz = bz;
  bad_bz[bz.size() / 2] = static_cast<char>(bad_bz[bz.size() / 2] ^ 0x55);
  const std::vector<BrokenCase> cases = {
      {"gzip without its length", gz.substr(0, gz.size() - 4), 100, 101,
       "gzip stream truncated (it ends inside compressed data) (line counted in the "
       "decompressed text)"},
      {"gzip cut in half", gz.substr(0, gz.size() / 2), -1, -1, "gzip stream truncated"},
      {"gzip magic only", gz.substr(0, 2), 0, 1, "gzip stream truncated"},
      {"gzip with a wrong checksum", bad_crc, 100, 101,
       "gzip checksum mismatch (incorrect data check)"},
      {"gzip with a bad block", bad_block, 0, 1, "corrupt gzip data (invalid block type)"},
      {"gzip and other data", gz + "text", 100, 101,
       "unexpected data after the end of the gzip stream"},
      {"bzip2 cut short", bz.substr(0, bz.size() - 10), -1, -1, "bzip2 stream truncated"},
      {"bzip2 corrupted", bad_bz, -1, -1, "bzip2 checksum mismatch or corrupt data"},
      {"compress header only", std::string("\x1f\x9d", 2), 0, 1,
       "Unix compress stream truncated (no complete header)"},
      {"compress of 17 bits", std::string("\x1f\x9d\x91\x61\xc4\x00", 6), 0, 1,
       "unsupported Unix compress header (flag byte 145)"},
      // 9-bit codes 97 then 300, beyond the next free entry 257.
      {"compress code out of range", std::string("\x1f\x9d\x90\x61\x58\x02", 6), 0, 1,
       "corrupt Unix compress data (code out of range)"},
      {"compress first code not a byte", std::string("\x1f\x9d\x90\x2c\x01", 5), 0, 1,
       "corrupt Unix compress data (bad first code)"},
      {"NUL byte in text", std::string("RINEX\nbin\0ary\n", 14), 1, 2,
       "a NUL byte: this is not a text file"},
  };
  for (const BrokenCase& c : cases) {
    SCOPED_TRACE(c.name);
    write_file("broken", c.bytes);
    const auto outcome = read_to_error("broken");
    // ASSERT leaves the whole test, because the checks below dereference the error.
    ASSERT_TRUE(outcome.error.has_value());
    const std::string message = outcome.error->what();
    EXPECT_NE(message.find(c.message), std::string::npos) << message;
    // The message must stay on one line even when the input is binary.
    EXPECT_EQ(message.find('\n'), std::string::npos) << message;
    EXPECT_EQ(outcome.error->file(), "broken");
    if (c.lines_before >= 0) {
      EXPECT_EQ(outcome.lines, c.lines_before);
    }
    if (c.error_line >= 0) {
      EXPECT_EQ(outcome.error->line(), c.error_line);
    } else {
      EXPECT_EQ(outcome.error->line(), outcome.lines + 1);
    }
  }
}

TEST(Decompression, RefusesWhatIsNotARegularFile) {
  ScratchDir scratch;
  // Failing to open gives a message with the file name but no line number, unlike errors met while
  // reading.
  const auto missing = read_to_error("no-such-file");
  ASSERT_TRUE(missing.error.has_value());
  EXPECT_STREQ(missing.error->what(), "no-such-file: cannot open: No such file or directory");
  const auto directory = read_to_error(".");
  ASSERT_TRUE(directory.error.has_value());
  EXPECT_STREQ(directory.error->what(), ".: cannot open: not a regular file");
}

TEST(Decompression, BoundsTheLengthOfALine) {
  ScratchDir scratch;
  // 3 << 20 is 3145728 bytes, three times the limit, yet a run of one letter packs into a few
  // kilobytes. The limit therefore has to apply to decompressed text, not to file size. The short
  // line before it must still be delivered.
  write_file("long.gz", gzip_bytes("short\n" + std::string(3 << 20, 'x') + "\n"));
  const auto outcome = read_to_error("long.gz");
  ASSERT_TRUE(outcome.error.has_value());
  EXPECT_EQ(outcome.lines, 1);
  EXPECT_STREQ(outcome.error->what(),
               "long.gz:2: line longer than 1048576 bytes: this is not a text file (line "
               "counted in the decompressed text)");
}

}  // namespace
}  // namespace dovra::merge
