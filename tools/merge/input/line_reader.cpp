// Splitting a byte stream into lines through one fixed buffer.
#include "input/line_reader.hpp"

#include <algorithm>
#include <cstring>

namespace dovra::merge {

namespace {
constexpr std::size_t BUFFER_SIZE = 64 * 1024;  // bytes
}

LineReader::LineReader(std::unique_ptr<ByteStream> stream, std::string path, bool compressed)
    : stream_(std::move(stream)),
      path_(std::move(path)),
      compressed_(compressed),
      buffer_(BUFFER_SIZE) {}

const char* LineReader::line_note() const {
  return compressed_ ? " (line counted in the decompressed text)" : "";
}

// The unread bytes are [begin_, end_) of the buffer. Each pass appends what lies before the next
// newline, or all that is left, and refills once the range is empty, so a line may span several
// reads.
bool LineReader::next(std::string& line) {
  line.clear();
  bool any = false;
  for (;;) {
    if (begin_ == end_) {
      if (at_end_) break;
      try {
        end_ = stream_->read(buffer_.data(), buffer_.size());
      } catch (const StreamError& error) {
        // line_ counts the lines already returned, so the one being read is line_ + 1.
        throw InputError(path_, line_ + 1, error.what() + std::string(line_note()));
      }
      begin_ = 0;
      if (end_ == 0) {
        at_end_ = true;
        break;
      }
    }
    const char* const start = buffer_.data() + begin_;
    const std::size_t available = end_ - begin_;
    const void* const newline = std::memchr(start, '\n', available);
    const std::size_t take =
        newline != nullptr ? static_cast<std::size_t>(static_cast<const char*>(newline) - start)
                           : available;
    if (std::memchr(start, '\0', take) != nullptr)
      throw InputError(path_, line_ + 1,
                       std::string("a NUL byte: this is not a text file") + line_note());
    if (line.size() + take > MAX_LINE_LENGTH)
      throw InputError(path_, line_ + 1,
                       "line longer than " + std::to_string(MAX_LINE_LENGTH) +
                           " bytes: this is not a text file" + line_note());
    line.append(start, take);
    // Set even when take is 0, so that an empty line is returned as a line and not taken for the
    // end.
    any = true;
    begin_ += take;
    if (newline != nullptr) {
      ++begin_;
      break;
    }
  }
  if (!any) return false;
  // Done after the loop because CR and LF can fall into different reads.
  if (!line.empty() && line.back() == '\r') line.pop_back();
  ++line_;
  return true;
}

void LineReader::finish() {
  // Drops the buffered bytes, so lines not yet taken are gone; for a compressed stream at_end_
  // then makes later next() calls return false.
  begin_ = end_;
  if (!compressed_ || at_end_) return;
  try {
    while (stream_->read(buffer_.data(), buffer_.size()) > 0) {
    }
  } catch (const StreamError& error) {
    throw InputError(path_, 0, error.what());
  }
  at_end_ = true;
}

}  // namespace dovra::merge
