// Unix compress (.Z): the adaptive LZW decoder, written here because neither zlib nor libbz2
// reads it. The tables have a fixed size (64 Ki entries), so memory does not grow with the file.
//
// The stream: bytes 1f 9d, a flag byte (low five bits the largest code width, 9 to 16; bit 7 the
// "block mode" in which code 256 clears the table), then codes packed least significant bit
// first, 9 bits wide at the start. Codes 0-255 are bytes; each further code read adds the table
// entry "previous string + first byte of this string". The width grows by one bit when the next
// entry would not fit. compress writes its codes in groups of eight (as many bytes as the width
// in bits), and when the width changes or the table is cleared it starts a new group, leaving
// the rest of the current one unused; the decoder must skip those bits in the same way.
#include <array>
#include <cstdint>

#include "input/byte_stream.hpp"

namespace dovra::merge {
namespace {

constexpr int INITIAL_BITS = 9;
constexpr int LARGEST_BITS = 16;
constexpr int CLEAR_CODE = 256;
constexpr int TABLE_SIZE = 1 << LARGEST_BITS;  // entries
constexpr unsigned char BLOCK_MODE_FLAG = 0x80;
constexpr unsigned char WIDTH_BITS = 0x1f;
constexpr unsigned char RESERVED_BITS = 0x60;

class CompressStream : public ByteStream {
 public:
  explicit CompressStream(std::unique_ptr<BufferedStream> upstream)
      : upstream_(std::move(upstream)) {
    char header[3];
    if (read_full(*upstream_, header, 3) != 3)
      throw StreamError("Unix compress stream truncated (no complete header)");
    const auto flags = static_cast<unsigned char>(header[2]);
    largest_bits_ = flags & WIDTH_BITS;
    block_mode_ = (flags & BLOCK_MODE_FLAG) != 0;
    if ((flags & RESERVED_BITS) != 0 || largest_bits_ < INITIAL_BITS ||
        largest_bits_ > LARGEST_BITS)
      throw StreamError("unsupported Unix compress header (flag byte " +
                        std::to_string(static_cast<int>(flags)) + ")");
    table_limit_ = 1 << largest_bits_;
    next_free_ = block_mode_ ? CLEAR_CODE + 1 : CLEAR_CODE;
  }

  std::size_t read(char* buffer, std::size_t size) override {
    std::size_t count = 0;
    while (count < size) {
      if (pending_ == 0 && !decode_next()) break;
      // The decoded string lies reversed at the bottom of the stack: hand it out from the top.
      while (pending_ > 0 && count < size) buffer[count++] = static_cast<char>(stack_[--pending_]);
    }
    return count;
  }

 private:
  // The next code, or -1 at the end of the stream.
  int next_code() {
    if (clear_pending_ || bit_offset_ >= group_bits_ || next_free_ > largest_code_) {
      // A new group of codes: after a width change or a clear, the rest of the group is unused.
      if (next_free_ > largest_code_) {
        ++bits_;
        largest_code_ = bits_ == largest_bits_ ? table_limit_ : (1 << bits_) - 1;
      }
      if (clear_pending_) {
        bits_ = INITIAL_BITS;
        largest_code_ = (1 << bits_) - 1;
        clear_pending_ = false;
      }
      const std::size_t bytes = read_full(*upstream_, reinterpret_cast<char*>(group_.data()),
                                          static_cast<std::size_t>(bits_));
      // A code is read only while all its bits are in the group: the last byte of the stream
      // may hold a few padding bits.
      group_bits_ = static_cast<int>(bytes) * 8 - (bits_ - 1);
      bit_offset_ = 0;
      if (group_bits_ <= 0) return -1;
    }
    int code = 0;
    for (int bit = 0; bit < bits_; ++bit) {
      const int position = bit_offset_ + bit;
      if ((group_[static_cast<std::size_t>(position >> 3)] >> (position & 7)) & 1) code |= 1 << bit;
    }
    bit_offset_ += bits_;
    return code;
  }

  // Decodes the next code onto the stack; false at the end of the stream.
  bool decode_next() {
    int code = next_code();
    if (code < 0) return false;
    if (block_mode_ && code == CLEAR_CODE) {
      clear_pending_ = true;
      // The entry made from the next code lands on the clear code itself, which no later code
      // refers to as a string, so the first real entry after a clear is 257 as at the start.
      next_free_ = CLEAR_CODE;
      code = next_code();
      if (code < 0) return false;
    }
    if (previous_ < 0) {
      if (code >= CLEAR_CODE) throw StreamError("corrupt Unix compress data (bad first code)");
      previous_ = code;
      last_first_byte_ = static_cast<std::uint8_t>(code);
      stack_[pending_++] = last_first_byte_;
      return true;
    }
    const int this_code = code;
    if (code >= next_free_) {
      // The string being defined by this very code: the previous string and its first byte.
      if (code > next_free_) throw StreamError("corrupt Unix compress data (code out of range)");
      stack_[pending_++] = last_first_byte_;
      code = previous_;
    }
    while (code >= CLEAR_CODE) {
      if (pending_ >= stack_.size() - 1)
        throw StreamError("corrupt Unix compress data (looping table)");
      stack_[pending_++] = suffix_[static_cast<std::size_t>(code)];
      code = prefix_[static_cast<std::size_t>(code)];
    }
    last_first_byte_ = static_cast<std::uint8_t>(code);
    stack_[pending_++] = last_first_byte_;
    if (next_free_ < table_limit_) {
      prefix_[static_cast<std::size_t>(next_free_)] = static_cast<std::uint16_t>(previous_);
      suffix_[static_cast<std::size_t>(next_free_)] = last_first_byte_;
      ++next_free_;
    }
    previous_ = this_code;
    return true;
  }

  std::unique_ptr<BufferedStream> upstream_;
  int largest_bits_ = LARGEST_BITS;
  bool block_mode_ = true;
  int table_limit_ = TABLE_SIZE;  // one past the largest entry the table may hold
  int bits_ = INITIAL_BITS;
  int largest_code_ = (1 << INITIAL_BITS) - 1;  // largest code of the present width
  int next_free_ = CLEAR_CODE + 1;
  bool clear_pending_ = false;
  std::array<std::uint8_t, LARGEST_BITS> group_{};
  int group_bits_ = 0;  // bits of the group that can start a code
  int bit_offset_ = 0;
  int previous_ = -1;
  std::uint8_t last_first_byte_ = 0;
  std::array<std::uint16_t, TABLE_SIZE> prefix_{};
  std::array<std::uint8_t, TABLE_SIZE> suffix_{};
  std::array<std::uint8_t, TABLE_SIZE + 1> stack_{};
  std::size_t pending_ = 0;
};

}  // namespace

std::unique_ptr<ByteStream> make_compress_stream(std::unique_ptr<BufferedStream> upstream) {
  return std::make_unique<CompressStream>(std::move(upstream));
}

}  // namespace dovra::merge
