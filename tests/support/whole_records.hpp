// The property every ending must leave in an output file: nothing but whole records.
#pragma once

#include <cstddef>
#include <string_view>

namespace dovra::testing {

// True when `bytes` is a sequence of whole records: empty, or every LF preceded by CR and the
// last byte an LF.
inline bool whole_records(std::string_view bytes) {
  if (bytes.empty()) return true;
  if (bytes.back() != '\n') return false;
  for (std::size_t k = 0; k < bytes.size(); ++k) {
    if (bytes[k] == '\n' && (k == 0 || bytes[k - 1] != '\r')) return false;
  }
  return true;
}

}  // namespace dovra::testing
