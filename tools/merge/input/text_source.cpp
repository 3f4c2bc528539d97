// Lines of an input file: the file's bytes, every layer of compression removed (recognised by
// content), then Compact RINEX decoded when the text starts with its version line.
#include "input/text_source.hpp"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>

#include "input/byte_stream.hpp"
#include "input/compact_rinex.hpp"
#include "input/input_limits.hpp"
#include "input/line_reader.hpp"
#include "tools/common/text_fields.hpp"

namespace dovra::merge {

namespace {

// Each LimitedStream copies this when it is built, so a later change leaves streams already open
// as they were.
InputLimits limits;

// The decompressed stream, counted against the input limits.
class LimitedStream : public ByteStream {
 public:
  LimitedStream(std::unique_ptr<ByteStream> upstream, std::uint64_t file_bytes)
      : upstream_(std::move(upstream)), file_bytes_(file_bytes), limits_(limits) {}

  // Counts the text after the last layer of decompression. The tests follow the read, so the count
  // can pass a limit by up to one read, but that block is not handed on: the exception leaves
  // instead of the return.
  std::size_t read(char* buffer, std::size_t size) override {
    const std::size_t count = upstream_->read(buffer, size);
    decoded_ += count;
    if (decoded_ > limits_.decoded_bytes) {
      throw StreamError("decompresses to more than " + tools::byte_size_text(limits_.decoded_bytes) +
                        ", the limit of one input (give --input-limit to raise it)");
    }
    // The + 1 keeps the division defined for an empty file.
    const double ratio = static_cast<double>(decoded_) / static_cast<double>(file_bytes_ + 1);
    // With the default ratio a 1 MiB file is refused once it passes about 200 MiB decoded; for a
    // 100 KiB file 200 times is only about 20 MiB, so the refusal waits until 64 MiB are passed. A
    // ratio of 0 turns this test off and leaves the absolute one.
    if (limits_.expansion_ratio > 0.0 && decoded_ > EXPANSION_RATIO_FLOOR &&
        ratio > limits_.expansion_ratio) {
      throw StreamError("decompresses to more than " + std::to_string(decoded_ >> 20) +
                        " MiB from " + std::to_string(file_bytes_) + " bytes, over " +
                        std::to_string(static_cast<int>(limits_.expansion_ratio)) +
                        " times its size: not a real observation or orbit file (give "
                        "--input-limit to read it all)");
    }
    return count;
  }

 private:
  std::unique_ptr<ByteStream> upstream_;
  std::uint64_t file_bytes_;
  InputLimits limits_;
  std::uint64_t decoded_ = 0;
};

}  // namespace

void set_input_limits(const InputLimits& new_limits) { limits = new_limits; }
const InputLimits& input_limits() { return limits; }

InputError::InputError(std::string file, std::int64_t line, const std::string& message)
    : std::runtime_error(line > 0 ? file + ":" + std::to_string(line) + ": " + message
                                  : file + ": " + message),
      file_(std::move(file)),
      line_(line) {}

struct TextSource::State {
  std::string path;
  std::unique_ptr<LineReader> reader;
  // Declared after reader and so destroyed before it, since the decoder is built on a reference to
  // the reader.
  std::unique_ptr<CompactRinexDecoder> compact;
  std::string first_line;
  bool first_line_pending = false;
  // Lines handed out by next_line; under Compact RINEX this differs from the reader's own count,
  // which follows the encoded text.
  std::int64_t line = 0;
  std::string encoding;
};

TextSource::TextSource(const std::string& path) : state_(std::make_unique<State>()) {
  state_->path = path;
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0)
    throw InputError(path, 0, std::string("cannot open: ") + std::strerror(errno));
  // stat follows symbolic links, so a link to a regular file passes. The test comes before the
  // open because opening a FIFO can block until a writer appears.
  if (!S_ISREG(status.st_mode)) throw InputError(path, 0, "cannot open: not a regular file");

  std::vector<std::string> layers;
  std::unique_ptr<ByteStream> stream;
  try {
    stream = open_decompressed(open_file_stream(path), layers);
  } catch (const StreamError& error) {
    // Looking at the first bytes of a decompressed stream reads into its first line.
    if (layers.empty()) throw InputError(path, 0, error.what());
    throw InputError(path, 1,
                     error.what() + std::string(" (line counted in the decompressed text)"));
  }
  if (!layers.empty()) {
    stream = std::make_unique<LimitedStream>(std::move(stream),
                                             static_cast<std::uint64_t>(status.st_size));
  }
  state_->reader = std::make_unique<LineReader>(std::move(stream), path, !layers.empty());
  for (const std::string& layer : layers)
    state_->encoding += (state_->encoding.empty() ? "" : ", ") + layer;

  // An empty text leaves neither a decoder nor a pending line, and next_line then gets the end
  // from the reader.
  if (state_->reader->next(state_->first_line)) {
    if (is_compact_rinex_start(state_->first_line)) {
      state_->compact = std::make_unique<CompactRinexDecoder>(*state_->reader, state_->first_line);
      state_->encoding += (state_->encoding.empty() ? "" : ", ") + state_->compact->name();
    } else {
      // The reader has already given this line up, so next_line must return it before reading on.
      state_->first_line_pending = true;
    }
  }
  if (state_->encoding.empty()) state_->encoding = "plain";
}

// Defined here, where State is complete, because unique_ptr needs the full type to delete it.
TextSource::~TextSource() = default;

bool TextSource::next_line(std::string& line) {
  if (state_->compact) {
    if (!state_->compact->next(line)) return false;
  } else if (state_->first_line_pending) {
    state_->first_line_pending = false;
    line = std::move(state_->first_line);
  } else if (!state_->reader->next(line)) {
    return false;
  }
  ++state_->line;
  return true;
}

// Goes to the reader and not to the decoder: the rest of a Compact RINEX text is read through but
// not decoded.
void TextSource::finish() { state_->reader->finish(); }

std::int64_t TextSource::line_number() const { return state_->line; }
const std::string& TextSource::path() const { return state_->path; }
const std::string& TextSource::encoding() const { return state_->encoding; }

}  // namespace dovra::merge
