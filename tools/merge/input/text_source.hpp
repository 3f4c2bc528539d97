// Text lines of an input file, whatever compression it arrives in.
#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

namespace dovra::merge {

// An input that cannot be read: the file, the line (0 when no line applies) and what is wrong.
// Its what() is the one-line message "FILE:LINE: MESSAGE" (or "FILE: MESSAGE").
class InputError : public std::runtime_error {
 public:
  InputError(std::string file, std::int64_t line, const std::string& message);
  const std::string& file() const { return file_; }
  std::int64_t line() const { return line_; }

 private:
  std::string file_;
  std::int64_t line_;
};

// Streams the lines of a file as plain text. Gzip, bzip2 and Unix compress are recognised by
// their content (magic bytes), in any nesting, and so is Compact RINEX (Hatanaka 1.0 and 3.0),
// which is decoded back to the RINEX observation file it was made from. Lines come without
// their line end (LF or CR LF). Memory stays bounded by the longest line, not the file size.
class TextSource {
 public:
  // Throws InputError when the file cannot be opened or is not a regular file, and (as the first
  // line is read to recognise Compact RINEX) on the errors next_line names.
  explicit TextSource(const std::string& path);
  ~TextSource();
  TextSource(const TextSource&) = delete;
  TextSource& operator=(const TextSource&) = delete;

  // The next line into `line`; false at the end of the text. Throws InputError on a corrupt or
  // truncated compressed stream (naming the line of the decompressed text) or a malformed or
  // truncated Compact RINEX record (naming the line of the Compact RINEX text); the message says
  // which text its line number counts.
  bool next_line(std::string& line);

  // Reads what is left of the file to the end of every layer of compression and checks each
  // layer's end (checksum, length, nothing after it): every reader calls it once it has the
  // lines it wants, so that a damaged or truncated compressed file is refused even when the
  // damage lies past the last line read. Throws InputError "FILE: gzip checksum mismatch ..." or
  // "FILE: ... truncated ...".
  void finish();

  // Number of the line last returned by next_line, counted in the decoded text from 1.
  std::int64_t line_number() const;
  const std::string& path() const;
  // How the file was encoded, outermost layer first: "plain", or for example "gzip, Compact
  // RINEX 1.0" (for a summary of what was read).
  const std::string& encoding() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace dovra::merge
