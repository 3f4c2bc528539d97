// Exclusive temporary files, buffered writes with their reasons, and renames all or nothing.
#include "tools/common/atomic_output_file.hpp"

#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <optional>

namespace dovra::tools {

namespace {

constexpr std::size_t BUFFER_BYTES = std::size_t{1} << 20;
constexpr int CREATE_ATTEMPTS = 100;  // names already taken are skipped, up to this many
constexpr std::string_view NAME_LETTERS = "abcdefghijklmnopqrstuvwxyz0123456789";

// Eight random letters and digits for a temporary name; the name need not be secret, only
// unpredictable, so that no other user can lay a link where it will be created.
std::string random_suffix() {
  std::array<unsigned char, 8> bytes{};
  if (getrandom(bytes.data(), bytes.size(), 0) != static_cast<ssize_t>(bytes.size())) {
    // Without the kernel's generator, mix the time and the process into the bytes instead;
    // O_EXCL still guarantees the file is new.
    const auto seed = static_cast<std::uint64_t>(std::time(nullptr)) * 2654435761u ^
                      static_cast<std::uint64_t>(getpid()) ^
                      reinterpret_cast<std::uintptr_t>(&bytes);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
      bytes[i] = static_cast<unsigned char>(seed >> (8 * i));
    }
  }
  std::string suffix;
  for (const unsigned char b : bytes) suffix += NAME_LETTERS[b % NAME_LETTERS.size()];
  return suffix;
}

// Writes all of `text` to `descriptor` at its position (or at `offset`), retrying interrupted
// and partial writes. Returns 0 or the errno of the failure.
int write_all(int descriptor, std::string_view text, std::optional<std::uint64_t> offset) {
  while (!text.empty()) {
    const ssize_t written =
        offset ? pwrite(descriptor, text.data(), text.size(), static_cast<off_t>(*offset))
               : ::write(descriptor, text.data(), text.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    if (written == 0) return EIO;
    text.remove_prefix(static_cast<std::size_t>(written));
    if (offset) *offset += static_cast<std::uint64_t>(written);
  }
  return 0;
}

std::string reason(const char* what, int error_number) {
  return std::string(what) + ": " + std::strerror(error_number);
}

}  // namespace

AtomicOutputFile::AtomicOutputFile(std::filesystem::path target) : target_(std::move(target)) {
  const std::filesystem::path folder = target_.parent_path();
  const std::string name = target_.filename().string();
  for (int attempt = 0; attempt < CREATE_ATTEMPTS; ++attempt) {
    temporary_ = folder / ("." + name + "." + random_suffix() + ".tmp");
    descriptor_ =
        ::open(temporary_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (descriptor_ >= 0 || errno != EEXIST) break;
  }
  if (descriptor_ < 0) {
    fail("cannot be created", errno);
    return;
  }
  created_ = true;
  buffer_.reserve(BUFFER_BYTES);
}

AtomicOutputFile::~AtomicOutputFile() {
  if (!committed_) discard();
}

void AtomicOutputFile::fail(const char* what, int error_number) {
  if (error_.empty()) error_ = reason(what, error_number);
}

bool AtomicOutputFile::flush() {
  if (!is_open()) return false;
  const int failure =
      write_all(descriptor_, std::string_view(buffer_.data(), buffer_.size()), std::nullopt);
  buffer_.clear();
  if (failure != 0) fail("cannot be written", failure);
  return failure == 0;
}

bool AtomicOutputFile::write(std::string_view text) {
  if (!is_open()) return false;
  size_ += text.size();
  if (buffer_.size() + text.size() > BUFFER_BYTES) {
    if (!flush()) return false;
    if (text.size() > BUFFER_BYTES) {
      const int failure = write_all(descriptor_, text, std::nullopt);
      if (failure != 0) fail("cannot be written", failure);
      return failure == 0;
    }
  }
  buffer_.insert(buffer_.end(), text.begin(), text.end());
  return true;
}

bool AtomicOutputFile::write_at(std::uint64_t offset, std::string_view text) {
  if (!flush()) return false;
  if (offset + text.size() > size_) {
    fail("cannot be written", EINVAL);
    return false;
  }
  const int failure = write_all(descriptor_, text, offset);
  if (failure != 0) fail("cannot be written", failure);
  return failure == 0;
}

bool AtomicOutputFile::close() {
  if (descriptor_ < 0) return false;
  const bool flushed = flush();
  const int closed = ::close(descriptor_);
  descriptor_ = -1;
  if (closed != 0) fail("cannot be written", errno);
  return flushed && closed == 0;
}

void AtomicOutputFile::remove_temporary() {
  if (created_) ::unlink(temporary_.c_str());
  created_ = false;
}

void AtomicOutputFile::discard() {
  if (descriptor_ >= 0) ::close(descriptor_);
  descriptor_ = -1;
  buffer_.clear();
  remove_temporary();
}

bool AtomicOutputFile::commit() {
  AtomicOutputFile* files[] = {this};
  std::string ignored;
  return commit_together(files, ignored);
}

bool commit_together(std::span<AtomicOutputFile* const> files, std::string& error) {
  auto give_up = [&](AtomicOutputFile& failed) {
    error = failed.target_.string() + ": " + failed.error_;
    for (AtomicOutputFile* file : files) file->discard();
    return false;
  };
  for (AtomicOutputFile* file : files) {
    if (!file->close()) return give_up(*file);
  }
  // Each target is exchanged with its temporary file, which then holds the earlier target (if
  // there was one) until every rename has succeeded, so that a failure can put it back.
  enum class Placed { EXCHANGED, NEW, REPLACED };
  std::vector<Placed> placed;
  for (AtomicOutputFile* file : files) {
    // Exchanging names would move a folder in the target's place aside: refuse it as rename(2)
    // does.
    struct stat existing {};
    if (lstat(file->target_.c_str(), &existing) == 0 && S_ISDIR(existing.st_mode)) {
      file->fail("cannot be renamed into place", EISDIR);
      return give_up(*file);
    }
  }
  for (AtomicOutputFile* file : files) {
    const char* from = file->temporary_.c_str();
    const char* to = file->target_.c_str();
    int status = renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_EXCHANGE);
    Placed how = Placed::EXCHANGED;
    if (status != 0 && errno == ENOENT) {
      status = renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE);
      how = Placed::NEW;
    }
    if (status != 0 && (errno == EINVAL || errno == ENOSYS || errno == EEXIST)) {
      // The file system cannot exchange names (or the target appeared meanwhile): replace.
      status = std::rename(from, to);
      how = Placed::REPLACED;
    }
    if (status != 0) {
      file->fail("cannot be renamed into place", errno);
      for (std::size_t i = placed.size(); i-- > 0;) {
        AtomicOutputFile& done = *files[i];
        if (placed[i] == Placed::EXCHANGED) {
          renameat2(AT_FDCWD, done.temporary_.c_str(), AT_FDCWD, done.target_.c_str(),
                    RENAME_EXCHANGE);
        } else if (placed[i] == Placed::NEW) {
          if (std::rename(done.target_.c_str(), done.temporary_.c_str()) == 0) done.created_ = true;
        }
      }
      return give_up(*file);
    }
    placed.push_back(how);
    if (how != Placed::EXCHANGED) file->created_ = false;  // the temporary name is gone
  }
  for (AtomicOutputFile* file : files) {
    file->remove_temporary();  // the earlier target, where one was exchanged out
    file->committed_ = true;
  }
  return true;
}

void treat_write_signals_as_errors() {
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  sigaction(SIGXFSZ, &ignore, nullptr);
  sigaction(SIGPIPE, &ignore, nullptr);
}

}  // namespace dovra::tools
