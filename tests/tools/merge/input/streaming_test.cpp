// Memory stays bounded while a long file is read: a gzip-compressed Compact RINEX file of 28 MB
// of decoded text is read line by line without the process growing by more than a few buffers.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <zlib.h>

#include <cstdio>
#include <string>

#include "merge_input_test_support.hpp"
#include "support/scratch_dir.hpp"

namespace dovra::merge {
namespace {

using dovra::testing::ScratchDir;

// Writes `text` pieces as one gzip member to a file, so the test never holds the whole file.
class GzipFileWriter {
 public:
  explicit GzipFileWriter(const char* path) : file_(std::fopen(path, "wb")) {
    EXPECT_NE(file_, nullptr);
    EXPECT_EQ(deflateInit2(&z_, 1, Z_DEFLATED, 16 + MAX_WBITS, 8, Z_DEFAULT_STRATEGY), Z_OK);
  }
  ~GzipFileWriter() { finish(); }
  GzipFileWriter(const GzipFileWriter&) = delete;
  GzipFileWriter& operator=(const GzipFileWriter&) = delete;

  void write(const std::string& text) { pump(text, Z_NO_FLUSH); }
  void finish() {
    if (file_ == nullptr) return;
    pump("", Z_FINISH);
    deflateEnd(&z_);
    std::fclose(file_);
    file_ = nullptr;
  }

 private:
  void pump(const std::string& text, int flush) {
    z_.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
    z_.avail_in = static_cast<uInt>(text.size());
    int status = Z_OK;
    do {
      unsigned char out[16384];
      z_.next_out = out;
      z_.avail_out = sizeof out;
      status = deflate(&z_, flush);
      std::fwrite(out, 1, sizeof out - z_.avail_out, file_);
    } while (z_.avail_out == 0 || (flush == Z_FINISH && status != Z_STREAM_END));
  }

  std::FILE* file_;
  z_stream z_{};
};

long peak_resident_kilobytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

TEST(Streaming, ReadsALongCompactFileInBoundedMemory) {
  ScratchDir scratch;
  constexpr int LATER_EPOCHS = 30000;  // 12 satellites, 5 types: about 28 MB of RINEX text
  {
    GzipFileWriter writer("long.crx.gz");
    std::string start =
        "3.0                 COMPACT RINEX FORMAT                    CRINEX VERS   / TYPE\n"
        "     3.04           OBSERVATION DATA    G                   RINEX VERSION / TYPE\n"
        "G    5 C1C L1C D1C S1C C2W                                  SYS / # / OBS TYPES\n"
        "                                                            END OF HEADER\n"
        "> 2021 03 19 12 00 00.0000000  0 12      G01G02G03G04G05G06G07G08G09G10G11G12\n\n";
    for (int k = 0; k < 12; ++k) start += "1&20000000000 1&100000000000 1&1000 1&45000 1&-5\n";
    writer.write(start);
    // Every later epoch: the same epoch line (an empty change), no clock, each value one more.
    std::string epoch = "\n\n";
    for (int k = 0; k < 12; ++k) epoch += "1 1 1 1 1\n";
    std::string block;
    for (int i = 0; i < 100; ++i) block += epoch;
    for (int i = 0; i < LATER_EPOCHS; i += 100) writer.write(block);
  }
  [[maybe_unused]] const long before = peak_resident_kilobytes();
  TextSource source("long.crx.gz");
  std::string line;
  std::string last;
  std::int64_t bytes = 0;
  while (source.next_line(line)) {
    bytes += static_cast<std::int64_t>(line.size()) + 1;
    last.swap(line);
  }
  EXPECT_EQ(source.line_number(), 3 + (1 + LATER_EPOCHS) * 13);
  // 30000 first differences of 1 on each value.
  EXPECT_EQ(last,
            "G12"
            "  20000030.000"
            "  "
            " 100000030.000"
            "  "
            "        31.000"
            "  "
            "        75.000"
            "  "
            "        29.995");
  EXPECT_GT(bytes, 25'000'000);
#if !defined(__SANITIZE_ADDRESS__)
  // The sanitizer's quarantine keeps freed memory, so the bound is checked only without it.
  EXPECT_LT(peak_resident_kilobytes() - before, 8 * 1024) << "kB more at the peak";
#endif
}

}  // namespace
}  // namespace dovra::merge
