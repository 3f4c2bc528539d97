// The file stream, the read-ahead buffer, the choice of decompressor, and gzip and bzip2 through
// zlib and libbz2. Every buffer has a fixed size, so memory does not grow with the file.
#include "input/byte_stream.hpp"

#include <bzlib.h>
#include <zlib.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace dovra::merge {
namespace {

constexpr std::size_t CHUNK_SIZE = 64 * 1024;  // bytes read from a stream at a time
// More layers than any real file has; a limit keeps a crafted file from nesting without end.
constexpr int MAX_LAYERS = 8;

class FileStream : public ByteStream {
 public:
  explicit FileStream(const std::string& path) : file_(std::fopen(path.c_str(), "rb")) {
    if (file_ == nullptr) throw StreamError(std::string("cannot open: ") + std::strerror(errno));
  }
  ~FileStream() override { std::fclose(file_); }
  FileStream(const FileStream&) = delete;
  FileStream& operator=(const FileStream&) = delete;

  std::size_t read(char* buffer, std::size_t size) override {
    const std::size_t count = std::fread(buffer, 1, size, file_);
    if (count == 0 && std::ferror(file_))
      throw StreamError(std::string("read error: ") + std::strerror(errno));
    return count;
  }

 private:
  std::FILE* file_;
};

// The gzip members of a stream one after the other (a concatenation of .gz files is one .gz
// file). Trailing zero bytes, which some tape and archive tools append, end the stream quietly;
// anything else after a member is refused rather than ignored.
class GzipStream : public ByteStream {
 public:
  explicit GzipStream(std::unique_ptr<BufferedStream> upstream)
      : upstream_(std::move(upstream)), input_(CHUNK_SIZE) {
    // 16 + MAX_WBITS: gzip wrapper only, checked CRC-32 and length at the end of each member.
    if (inflateInit2(&z_, 16 + MAX_WBITS) != Z_OK) throw StreamError("cannot start zlib");
  }
  ~GzipStream() override { inflateEnd(&z_); }
  GzipStream(const GzipStream&) = delete;
  GzipStream& operator=(const GzipStream&) = delete;

  std::size_t read(char* buffer, std::size_t size) override {
    if (!error_.empty()) throw StreamError(error_);
    while (!finished_) {
      if (member_ended_) {
        start_next_member();
        continue;
      }
      if (z_.avail_in == 0) {
        const std::size_t count = upstream_->read(input_.data(), input_.size());
        if (count == 0) throw StreamError("gzip stream truncated (it ends inside compressed data)");
        z_.next_in = reinterpret_cast<Bytef*>(input_.data());
        z_.avail_in = static_cast<uInt>(count);
      }
      z_.next_out = reinterpret_cast<Bytef*>(buffer);
      z_.avail_out = static_cast<uInt>(std::min(size, CHUNK_SIZE));
      const uInt room = z_.avail_out;
      const int status = inflate(&z_, Z_NO_FLUSH);
      const std::size_t produced = room - z_.avail_out;
      if (status == Z_STREAM_END) {
        member_ended_ = true;
      } else if (status != Z_OK && !(status == Z_BUF_ERROR && z_.avail_in == 0)) {
        // The text before the fault is handed out first, so the error names the right line.
        const std::string why = z_.msg != nullptr ? z_.msg : "zlib error";
        // zlib's words for a trailer that does not match the data decoded.
        const bool trailer = why == "incorrect data check" || why == "incorrect length check";
        error_ = std::string(trailer ? "gzip checksum mismatch (" : "corrupt gzip data (") + why +
                 ")";
        if (produced == 0) throw StreamError(error_);
      }
      if (produced > 0) return produced;
    }
    return 0;
  }

 private:
  // After the end of a member: another member, trailing zeros, or the end of the stream.
  void start_next_member() {
    member_ended_ = false;
    for (;;) {
      while (z_.avail_in > 0 && *z_.next_in == 0) {
        ++z_.next_in;
        --z_.avail_in;
        zeros_seen_ = true;
      }
      if (z_.avail_in > 0) break;
      const std::size_t count = upstream_->read(input_.data(), input_.size());
      if (count == 0) {
        finished_ = true;
        return;
      }
      z_.next_in = reinterpret_cast<Bytef*>(input_.data());
      z_.avail_in = static_cast<uInt>(count);
    }
    if (zeros_seen_ || *z_.next_in != 0x1f)
      throw StreamError("unexpected data after the end of the gzip stream");
    if (inflateReset(&z_) != Z_OK) throw StreamError("cannot restart zlib");
  }

  std::unique_ptr<BufferedStream> upstream_;
  std::vector<char> input_;
  z_stream z_{};
  std::string error_;  // a fault found after some text was decoded, reported at the next read
  bool member_ended_ = false;
  bool zeros_seen_ = false;
  bool finished_ = false;
};

// The bzip2 streams of a stream one after the other (as bzip2 itself reads concatenated files).
class Bzip2Stream : public ByteStream {
 public:
  explicit Bzip2Stream(std::unique_ptr<BufferedStream> upstream)
      : upstream_(std::move(upstream)), input_(CHUNK_SIZE) {
    start();
  }
  ~Bzip2Stream() override { BZ2_bzDecompressEnd(&bz_); }
  Bzip2Stream(const Bzip2Stream&) = delete;
  Bzip2Stream& operator=(const Bzip2Stream&) = delete;

  std::size_t read(char* buffer, std::size_t size) override {
    if (!error_.empty()) throw StreamError(error_);
    while (!finished_) {
      if (stream_ended_) {
        start_next_stream();
        continue;
      }
      if (bz_.avail_in == 0) {
        const std::size_t count = upstream_->read(input_.data(), input_.size());
        if (count == 0)
          throw StreamError("bzip2 stream truncated (it ends inside compressed data)");
        bz_.next_in = input_.data();
        bz_.avail_in = static_cast<unsigned>(count);
      }
      bz_.next_out = buffer;
      bz_.avail_out = static_cast<unsigned>(std::min(size, CHUNK_SIZE));
      const unsigned room = bz_.avail_out;
      const unsigned input_before = bz_.avail_in;
      const int status = BZ2_bzDecompress(&bz_);
      const std::size_t produced = room - bz_.avail_out;
      if (status == BZ_STREAM_END) {
        stream_ended_ = true;
      } else if (status == BZ_DATA_ERROR) {
        // libbz2 reports a block or stream CRC that does not match as it reports damaged data.
        error_ = "bzip2 checksum mismatch or corrupt data";
      } else if (status == BZ_DATA_ERROR_MAGIC) {
        error_ = "corrupt bzip2 data";
      } else if (status != BZ_OK) {
        error_ = "bzip2 decompression failed (libbz2 status " + std::to_string(status) + ")";
      } else if (produced == 0 && bz_.avail_in == input_before) {
        throw StreamError("corrupt bzip2 data (no progress)");
      }
      // The text before a fault is handed out first, so the error names the right line.
      if (!error_.empty() && produced == 0) throw StreamError(error_);
      if (produced > 0) return produced;
    }
    return 0;
  }

 private:
  void start() {
    bz_ = bz_stream{};
    if (BZ2_bzDecompressInit(&bz_, 0, 0) != BZ_OK) throw StreamError("cannot start libbz2");
  }

  void start_next_stream() {
    stream_ended_ = false;
    // Keep the unread input across the restart: libbz2 forgets its pointers.
    char* const rest = bz_.next_in;
    const unsigned rest_size = bz_.avail_in;
    BZ2_bzDecompressEnd(&bz_);
    start();
    bz_.next_in = rest;
    bz_.avail_in = rest_size;
    if (bz_.avail_in == 0) {
      const std::size_t count = upstream_->read(input_.data(), input_.size());
      if (count == 0) {
        finished_ = true;
        return;
      }
      bz_.next_in = input_.data();
      bz_.avail_in = static_cast<unsigned>(count);
    }
    if (bz_.next_in[0] != 'B')
      throw StreamError("unexpected data after the end of the bzip2 stream");
  }

  std::unique_ptr<BufferedStream> upstream_;
  std::vector<char> input_;
  bz_stream bz_{};
  std::string error_;  // a fault found after some text was decoded, reported at the next read
  bool stream_ended_ = false;
  bool finished_ = false;
};

}  // namespace

std::size_t read_full(ByteStream& stream, char* buffer, std::size_t size) {
  std::size_t total = 0;
  while (total < size) {
    const std::size_t count = stream.read(buffer + total, size - total);
    if (count == 0) break;
    total += count;
  }
  return total;
}

std::unique_ptr<ByteStream> open_file_stream(const std::string& path) {
  return std::make_unique<FileStream>(path);
}

BufferedStream::BufferedStream(std::unique_ptr<ByteStream> upstream)
    : upstream_(std::move(upstream)), buffer_(CHUNK_SIZE) {}

std::size_t BufferedStream::read(char* buffer, std::size_t size) {
  if (begin_ == end_) {
    // Large reads go straight through; small ones refill the buffer.
    if (size >= buffer_.size()) return upstream_->read(buffer, size);
    begin_ = 0;
    end_ = upstream_->read(buffer_.data(), buffer_.size());
    if (end_ == 0) return 0;
  }
  const std::size_t count = std::min(size, end_ - begin_);
  std::memcpy(buffer, buffer_.data() + begin_, count);
  begin_ += count;
  return count;
}

std::string_view BufferedStream::peek(std::size_t count) {
  count = std::min(count, buffer_.size());
  if (end_ - begin_ < count) {
    std::memmove(buffer_.data(), buffer_.data() + begin_, end_ - begin_);
    end_ -= begin_;
    begin_ = 0;
    while (end_ < count) {
      const std::size_t more = upstream_->read(buffer_.data() + end_, buffer_.size() - end_);
      if (more == 0) break;
      end_ += more;
    }
  }
  return std::string_view(buffer_.data() + begin_, std::min(count, end_ - begin_));
}

Compression detect_compression(std::string_view first_bytes) {
  const auto byte = [&](std::size_t i) {
    return i < first_bytes.size() ? static_cast<unsigned char>(first_bytes[i]) : 0u;
  };
  if (byte(0) == 0x1f && byte(1) == 0x8b) return Compression::GZIP;
  if (byte(0) == 0x1f && byte(1) == 0x9d) return Compression::COMPRESS;
  if (byte(0) == 'B' && byte(1) == 'Z' && byte(2) == 'h' && byte(3) >= '1' && byte(3) <= '9')
    return Compression::BZIP2;
  return Compression::NONE;
}

const char* compression_name(Compression compression) {
  switch (compression) {
    case Compression::GZIP:
      return "gzip";
    case Compression::BZIP2:
      return "bzip2";
    case Compression::COMPRESS:
      return "Unix compress";
    case Compression::NONE:
      break;
  }
  return "plain";
}

std::unique_ptr<ByteStream> make_gzip_stream(std::unique_ptr<BufferedStream> upstream) {
  return std::make_unique<GzipStream>(std::move(upstream));
}

std::unique_ptr<ByteStream> make_bzip2_stream(std::unique_ptr<BufferedStream> upstream) {
  return std::make_unique<Bzip2Stream>(std::move(upstream));
}

std::unique_ptr<ByteStream> open_decompressed(std::unique_ptr<ByteStream> raw,
                                              std::vector<std::string>& layers) {
  for (int depth = 0;; ++depth) {
    auto buffered = std::make_unique<BufferedStream>(std::move(raw));
    const Compression compression = detect_compression(buffered->peek(4));
    if (compression == Compression::NONE) return buffered;
    if (depth == MAX_LAYERS)
      throw StreamError("more than " + std::to_string(MAX_LAYERS) + " layers of compression");
    layers.emplace_back(compression_name(compression));
    switch (compression) {
      case Compression::GZIP:
        raw = make_gzip_stream(std::move(buffered));
        break;
      case Compression::BZIP2:
        raw = make_bzip2_stream(std::move(buffered));
        break;
      case Compression::COMPRESS:
        raw = make_compress_stream(std::move(buffered));
        break;
      case Compression::NONE:
        break;
    }
  }
}

}  // namespace dovra::merge
