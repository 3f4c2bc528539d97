// Lines of a byte stream, without their line ends, with errors naming the file and the line.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "input/byte_stream.hpp"
#include "input/text_source.hpp"

namespace dovra::merge {

// The longest line accepted (bytes): far beyond any RINEX or SP3 line, and a bound on memory
// for a file that is not text at all.
constexpr std::size_t MAX_LINE_LENGTH = 1 << 20;

class LineReader {
 public:
  // `compressed` says whether the stream is decompressed text, so that messages say which text
  // their line numbers count.
  LineReader(std::unique_ptr<ByteStream> stream, std::string path, bool compressed);

  // The next line into `line`, without LF or CR LF; false at the end. A last line without a line
  // end counts as a line. Throws InputError on a stream error, a NUL byte (not a text file) or a
  // line longer than MAX_LINE_LENGTH.
  bool next(std::string& line);

  // Reads the rest of the stream, past any line the caller did not want (an SP3 file's text after
  // its EOF line), to the end of every layer of compression, so that each layer's checks (gzip's
  // CRC-32 and length, bzip2's stream CRC, the end of each stream and nothing after it) are made
  // whatever line the caller stopped at. Throws InputError naming the file (no line) on a
  // failure. Nothing to do for an uncompressed stream.
  void finish();

  // Number of the line last returned, from 1.
  std::int64_t line_number() const { return line_; }
  const std::string& path() const { return path_; }
  // Appended to messages about a line: which text the line number counts.
  const char* line_note() const;

 private:
  std::unique_ptr<ByteStream> stream_;
  std::string path_;
  bool compressed_;
  std::vector<char> buffer_;
  std::size_t begin_ = 0;
  std::size_t end_ = 0;
  bool at_end_ = false;
  std::int64_t line_ = 0;
};

}  // namespace dovra::merge
