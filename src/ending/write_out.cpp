// The registry of the files every ending writes out.
#include "ending/write_out.hpp"

namespace dovra {
namespace {

// The registered files; a handler may read the table at any moment, so each entry is written
// in one store.
WriteOutFile* volatile registered[MAX_WRITE_OUT_FILES] = {};

}  // namespace

bool register_write_out(WriteOutFile* file) noexcept {
  for (auto& slot : registered) {
    if (slot == file) return true;
  }
  for (auto& slot : registered) {
    if (slot == nullptr) {
      slot = file;
      return true;
    }
  }
  return false;
}

void unregister_write_out(WriteOutFile* file) noexcept {
  for (auto& slot : registered) {
    if (slot == file) slot = nullptr;
  }
}

void for_each_write_out(void (*visit)(WriteOutFile& file, void* context), void* context) noexcept {
  for (WriteOutFile* file : registered) {
    if (file != nullptr) visit(*file, context);
  }
}

}  // namespace dovra
