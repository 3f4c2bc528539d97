// Byte streams of an input file: the file itself, a buffer that can look ahead, and the
// decompressors (gzip, bzip2, Unix compress) chosen by the stream's first bytes.
#pragma once

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace dovra::merge {

// A stream that cannot be read further: corrupt or truncated compressed data, a read error.
// The line reader above turns it into an InputError naming the file and the line.
class StreamError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class ByteStream {
 public:
  virtual ~ByteStream() = default;
  // Up to `size` bytes into `buffer`; returns 0 only at the end of the stream. Throws StreamError.
  virtual std::size_t read(char* buffer, std::size_t size) = 0;
};

// Reads `size` bytes unless the stream ends first; returns the number read.
std::size_t read_full(ByteStream& stream, char* buffer, std::size_t size);

// The bytes of a file. Throws StreamError when it cannot be opened.
std::unique_ptr<ByteStream> open_file_stream(const std::string& path);

// A stream with a read-ahead buffer, so that its first bytes can be looked at before reading.
class BufferedStream : public ByteStream {
 public:
  explicit BufferedStream(std::unique_ptr<ByteStream> upstream);
  std::size_t read(char* buffer, std::size_t size) override;
  // The next bytes without consuming them: `count` of them, or fewer at the end of the stream.
  std::string_view peek(std::size_t count);

 private:
  std::unique_ptr<ByteStream> upstream_;
  std::vector<char> buffer_;
  std::size_t begin_ = 0;
  std::size_t end_ = 0;
};

enum class Compression { NONE, GZIP, BZIP2, COMPRESS };

// The compression that the stream's first bytes announce (gzip 1f 8b, compress 1f 9d, bzip2
// "BZh" and a block size digit); NONE for anything else.
Compression detect_compression(std::string_view first_bytes);
const char* compression_name(Compression compression);

// Decompressors reading from `upstream`. Each throws StreamError on corrupt or truncated data.
std::unique_ptr<ByteStream> make_gzip_stream(std::unique_ptr<BufferedStream> upstream);
std::unique_ptr<ByteStream> make_bzip2_stream(std::unique_ptr<BufferedStream> upstream);
std::unique_ptr<ByteStream> make_compress_stream(std::unique_ptr<BufferedStream> upstream);

// The stream of `raw` with every layer of compression removed, however they nest (a gzip file
// inside a bzip2 file is unpacked twice). The names of the layers found, outermost first, are
// appended to `layers`.
std::unique_ptr<ByteStream> open_decompressed(std::unique_ptr<ByteStream> raw,
                                              std::vector<std::string>& layers);

}  // namespace dovra::merge
