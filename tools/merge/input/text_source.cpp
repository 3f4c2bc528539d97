// Placeholder reading plain files only, until the decompressing reader replaces it.
#include "input/text_source.hpp"

#include <fstream>

namespace dovra::merge {

InputError::InputError(std::string file, std::int64_t line, const std::string& message)
    : std::runtime_error(line > 0 ? file + ":" + std::to_string(line) + ": " + message
                                  : file + ": " + message),
      file_(std::move(file)),
      line_(line) {}

struct TextSource::State {
  std::string path;
  std::ifstream in;
  std::int64_t line = 0;
};

TextSource::TextSource(const std::string& path) : state_(std::make_unique<State>()) {
  state_->path = path;
  state_->in.open(path, std::ios::binary);
  if (!state_->in) throw InputError(path, 0, "cannot open");
}

TextSource::~TextSource() = default;

bool TextSource::next_line(std::string& line) {
  if (!std::getline(state_->in, line)) return false;
  if (!line.empty() && line.back() == '\r') line.pop_back();
  ++state_->line;
  return true;
}

std::int64_t TextSource::line_number() const { return state_->line; }
const std::string& TextSource::path() const { return state_->path; }

}  // namespace dovra::merge
