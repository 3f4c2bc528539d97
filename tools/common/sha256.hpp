// SHA-256 (FIPS 180-4) of bytes and of files, as lower-case hexadecimal: the content hashes of
// the inputs a run records.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace dovra::tools {

class Sha256 {
 public:
  Sha256();
  void update(std::string_view bytes);
  // The digest of everything given to update(); the object is spent afterwards.
  std::string hex_digest();

 private:
  void compress(const unsigned char* block);

  std::array<std::uint32_t, 8> state_;
  std::array<unsigned char, 64> buffer_{};
  std::size_t buffered_ = 0;
  std::uint64_t length_ = 0;  // bytes
};

std::string sha256_hex(std::string_view bytes);

// The digest of the file's bytes as they are on disk; nothing when it cannot be read, with
// `error` set to the reason.
std::optional<std::string> sha256_of_file(const std::string& path, std::string& error);

}  // namespace dovra::tools
