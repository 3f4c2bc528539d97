// Buffered text output with std::to_chars formatting.
#include "text_output.hpp"

#include <charconv>
#include <cstring>

namespace dovra::sim {

namespace {
constexpr std::size_t BUFFER_BYTES = std::size_t{1} << 20;
constexpr std::size_t LONGEST_NUMBER = 400;  // a double in fixed form with up to 40 decimals
}  // namespace

TextFile::TextFile(const std::filesystem::path& target) : output_(target), buffer_(BUFFER_BYTES) {}

// Makes room for `bytes` contiguous bytes by flushing. The buffer keeps its size, so a caller must
// not ask for more than BUFFER_BYTES.
void TextFile::reserve(std::size_t bytes) {
  if (used_ + bytes > buffer_.size()) flush();
}

void TextFile::flush() {
  // A failed write is remembered in failed_ until finish() reports it, so callers need not check
  // each put.
  if (used_ > 0 && !output_.write(std::string_view(buffer_.data(), used_))) failed_ = true;
  used_ = 0;
}

void TextFile::put(std::string_view text) {
  // Text larger than the whole buffer goes straight to the output, after a flush that keeps it
  // behind the bytes already put.
  if (text.size() > buffer_.size()) {
    flush();
    if (!output_.write(text)) failed_ = true;
    return;
  }
  reserve(text.size());
  std::memcpy(buffer_.data() + used_, text.data(), text.size());
  used_ += text.size();
}

void TextFile::put(char c) {
  reserve(1);
  buffer_[used_++] = c;
}

void TextFile::put_integer(std::int64_t value) {
  reserve(LONGEST_NUMBER);
  char* begin = buffer_.data() + used_;
  used_ +=
      static_cast<std::size_t>(std::to_chars(begin, begin + LONGEST_NUMBER, value).ptr - begin);
}

void TextFile::put_integer(std::int64_t value, int width) {
  char text[32];
  const char* end = std::to_chars(text, text + sizeof text, value).ptr;
  const auto length = static_cast<int>(end - text);
  // Too wide an integer marks the file as failed but is still written whole: 12345 in width 4 puts
  // five characters. The real-number overload writes nothing in that case.
  if (length > width) failed_ = true;
  for (int i = length; i < width; ++i) put(' ');
  put(std::string_view(text, static_cast<std::size_t>(end - text)));
}

void TextFile::put_fixed(double value, int decimals) {
  reserve(LONGEST_NUMBER);
  char* begin = buffer_.data() + used_;
  const auto result =
      std::to_chars(begin, begin + LONGEST_NUMBER, value, std::chars_format::fixed, decimals);
  // used_ has not moved yet, so whatever a failed conversion left in the buffer is overwritten by
  // the next put.
  if (result.ec != std::errc()) {
    failed_ = true;
    return;
  }
  used_ += static_cast<std::size_t>(result.ptr - begin);
}

void TextFile::put_fixed(double value, int width, int decimals) {
  char text[LONGEST_NUMBER];
  const auto result =
      std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals);
  const auto length = static_cast<int>(result.ptr - text);
  if (result.ec != std::errc() || length > width) {
    failed_ = true;
    return;
  }
  for (int i = length; i < width; ++i) put(' ');
  put(std::string_view(text, static_cast<std::size_t>(length)));
}

void TextFile::put_exact(double value) {
  reserve(LONGEST_NUMBER);
  char* begin = buffer_.data() + used_;
  const auto result = std::to_chars(begin, begin + LONGEST_NUMBER, value, std::chars_format::fixed);
  if (result.ec != std::errc()) {
    failed_ = true;
    return;
  }
  used_ += static_cast<std::size_t>(result.ptr - begin);
  // Whole values come out of to_chars without a point: 7200 gives "7200", and the suffix makes it
  // "7200.0".
  if (std::memchr(begin, '.', static_cast<std::size_t>(result.ptr - begin)) == nullptr) {
    put(".0");
  }
}

void TextFile::patch(std::uint64_t offset, std::string_view text) {
  // The bytes to overwrite may still be in the buffer, so they must reach the output before
  // write_at can replace them.
  flush();
  if (!output_.write_at(offset, text)) failed_ = true;
}

bool TextFile::finish() {
  flush();
  return !failed_ && output_.is_open();
}

}  // namespace dovra::sim
