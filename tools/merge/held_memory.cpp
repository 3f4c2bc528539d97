// The count of the memory a merge holds, against its limit.
#include "held_memory.hpp"

#include "input/text_source.hpp"
#include "tools/common/text_fields.hpp"

namespace dovra::merge {

namespace {
std::uint64_t held = 0;
std::uint64_t held_limit = DEFAULT_MEMORY_LIMIT;
}  // namespace

void reset_held_memory(std::uint64_t limit) {
  held = 0;
  held_limit = limit;
}

void hold_memory(std::uint64_t bytes, const std::string& path, std::int64_t line) {
  held += bytes;
  if (held > held_limit) {
    throw InputError(path, line,
                     "the merge would hold more than " + tools::byte_size_text(held_limit) +
                         " of observations and orbits (give --memory-limit to raise it)");
  }
}

}  // namespace dovra::merge
