// For the fuzz targets of dovra-merge's readers: a compressed input that a reader accepted must
// be valid to the end of every stream, since the readers read each file to its end.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "harness.hpp"
#include "input/byte_stream.hpp"

namespace dovra::fuzzing {

// Aborts unless `path`, decompressed on its own through every layer, reads to its end without a
// checksum, truncation or trailing-data error. Call it only for an input a reader accepted.
inline void expect_valid_to_its_end(const std::string& path) {
  std::vector<std::string> layers;
  try {
    auto stream = merge::open_decompressed(merge::open_file_stream(path), layers);
    std::array<char, 1 << 16> buffer;
    while (stream->read(buffer.data(), buffer.size()) > 0) {
    }
  } catch (const merge::StreamError&) {
    finding("an accepted compressed input that is not valid to the end of its streams");
  }
}

}  // namespace dovra::fuzzing
