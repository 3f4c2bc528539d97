// How far one compressed input may expand: a crafted file of a few kilobytes can decompress to
// gigabytes (a gzip file inside a gzip file, a stream of one repeated epoch), so the decoded
// size is bounded by a ratio to the file's own size and by an absolute size.
#pragma once

#include <cstdint>

namespace dovra::merge {

// Real RINEX and SP3 files shrink 3 to 20 times under gzip or bzip2 (Compact RINEX a few times
// more, but its decoding is not counted here); a ratio of 200 leaves room for files of blank
// fields while refusing a crafted bomb after a few tens of megabytes.
constexpr double DEFAULT_EXPANSION_RATIO = 200.0;
// Below this many decoded bytes no ratio is applied: small files of blank lines compress far
// beyond any ratio and cost nothing.
constexpr std::uint64_t EXPANSION_RATIO_FLOOR = std::uint64_t{64} << 20;  // bytes
// A day of 1-s observations of a multi-system receiver is well under a gigabyte of text.
constexpr std::uint64_t DEFAULT_DECODED_LIMIT = std::uint64_t{4} << 30;  // bytes

struct InputLimits {
  std::uint64_t decoded_bytes = DEFAULT_DECODED_LIMIT;  // most decoded bytes of one input
  double expansion_ratio = DEFAULT_EXPANSION_RATIO;     // decoded per file byte; 0: no ratio
};

// The limits every TextSource opened from now on applies to its decompressed stream (the
// process's setting: dovra-merge sets it once from its command line).
void set_input_limits(const InputLimits& limits);
const InputLimits& input_limits();

}  // namespace dovra::merge
