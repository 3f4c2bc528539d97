// What a merge holds in memory, counted as the readers store it, so that an input that is not
// what it claims (millions of copies of one epoch, an orbit table of years) is refused with a
// message instead of taking the machine's memory.
#pragma once

#include <cstdint>
#include <string>

namespace dovra::merge {

// Two days of 1-s observations of 32 satellites at both stations hold about 450 MB; the orbit
// rows and ephemerides of a week a few megabytes.
constexpr std::uint64_t DEFAULT_MEMORY_LIMIT = std::uint64_t{2} << 30;  // bytes

// Sets the limit (bytes) and forgets what was counted: the start of a merge.
void reset_held_memory(std::uint64_t limit = DEFAULT_MEMORY_LIMIT);

// Counts `bytes` more as held. Throws InputError naming `path` and `line` ("the merge would hold
// more than 2048 MiB ...") when the total passes the limit.
void hold_memory(std::uint64_t bytes, const std::string& path, std::int64_t line);

}  // namespace dovra::merge
