// Test support for the input layer of dovra-merge: the compressors that make the fixtures (zlib,
// libbz2, and a Unix compress encoder written here), and reading a file's lines.
#pragma once

#include <bzlib.h>
#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "input/text_source.hpp"

namespace dovra::merge::testing {

// `text` as one gzip member, compressed by zlib.
inline std::string gzip_bytes(std::string_view text) {
  z_stream z{};
  EXPECT_EQ(deflateInit2(&z, 6, Z_DEFLATED, 16 + MAX_WBITS, 8, Z_DEFAULT_STRATEGY), Z_OK);
  std::string out(deflateBound(&z, static_cast<uLong>(text.size())) + 64, '\0');
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
  z.avail_in = static_cast<uInt>(text.size());
  z.next_out = reinterpret_cast<Bytef*>(out.data());
  z.avail_out = static_cast<uInt>(out.size());
  EXPECT_EQ(deflate(&z, Z_FINISH), Z_STREAM_END);
  out.resize(z.total_out);
  deflateEnd(&z);
  return out;
}

// `text` as one bzip2 stream, compressed by libbz2 with `block_size` (1 to 9, in 100 kB).
inline std::string bzip2_bytes(std::string_view text, int block_size = 9) {
  unsigned size = static_cast<unsigned>(text.size() + text.size() / 100 + 1024);
  std::string out(size, '\0');
  EXPECT_EQ(BZ2_bzBuffToBuffCompress(out.data(), &size, const_cast<char*>(text.data()),
                                     static_cast<unsigned>(text.size()), block_size, 0, 0),
            BZ_OK);
  out.resize(size);
  return out;
}

// `text` in the Unix compress (.Z) format, written the way compress writes it: codes least
// significant bit first in groups of eight, a new group at each change of width or clear. With
// `block_mode` a full table is cleared (code 256) at once; without it the table stays as it is.
inline std::string compress_bytes(std::string_view text, int max_bits = 16,
                                  bool block_mode = true) {
  std::string out = {'\x1f', '\x9d', static_cast<char>(max_bits | (block_mode ? 0x80 : 0))};
  const int table_limit = 1 << max_bits;
  int bits = 9;
  int largest_code = 511;
  int next_free = block_mode ? 257 : 256;
  bool clear_pending = false;
  std::vector<unsigned char> group;  // the bytes of the group being filled
  int group_bits = 0;
  const auto flush_group = [&](bool whole) {
    // A group cut short by a width change or a clear is still written at its full size.
    const std::size_t bytes =
        whole ? static_cast<std::size_t>(bits) : static_cast<std::size_t>((group_bits + 7) / 8);
    group.resize(bytes, 0);
    out.append(group.begin(), group.end());
    group.clear();
    group_bits = 0;
  };
  const auto output = [&](int code) {
    for (int bit = 0; bit < bits; ++bit, ++group_bits) {
      if (static_cast<std::size_t>(group_bits / 8) >= group.size()) group.push_back(0);
      if ((code >> bit) & 1)
        group[static_cast<std::size_t>(group_bits / 8)] |= 1 << (group_bits % 8);
    }
    if (group_bits == bits * 8) flush_group(true);
    if (next_free > largest_code || clear_pending) {
      if (group_bits > 0) flush_group(true);
      if (clear_pending) {
        bits = 9;
        largest_code = 511;
        clear_pending = false;
      } else {
        ++bits;
        largest_code = bits == max_bits ? table_limit : (1 << bits) - 1;
      }
    }
  };
  std::map<std::pair<int, unsigned char>, int> table;  // (string code, next byte) -> code
  if (text.empty()) return out;
  int current = static_cast<unsigned char>(text[0]);
  for (std::size_t i = 1; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    const auto found = table.find({current, byte});
    if (found != table.end()) {
      current = found->second;
      continue;
    }
    output(current);
    if (next_free < table_limit) {
      table[{current, byte}] = next_free++;
    } else if (block_mode) {
      table.clear();
      next_free = 257;
      clear_pending = true;
      output(256);
    }
    current = byte;
  }
  output(current);
  if (group_bits > 0) flush_group(false);
  return out;
}

// Every line of `path` through TextSource.
inline std::vector<std::string> read_lines(const std::string& path) {
  TextSource source(path);
  std::vector<std::string> lines;
  std::string line;
  while (source.next_line(line)) lines.push_back(line);
  return lines;
}

// The error that reading `path` to its end ends with (nullopt when it reads to the end), and how
// many lines came before it.
struct ReadOutcome {
  std::optional<InputError> error;
  std::int64_t lines = 0;
};
inline ReadOutcome read_to_error(const std::string& path) {
  ReadOutcome outcome;
  try {
    TextSource source(path);
    std::string line;
    while (source.next_line(line)) ++outcome.lines;
  } catch (const InputError& error) {
    outcome.error = error;
  }
  return outcome;
}

}  // namespace dovra::merge::testing
