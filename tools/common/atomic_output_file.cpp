// Exclusive temporary files, buffered writes with their reasons, and renames all or nothing.
#include "tools/common/atomic_output_file.hpp"

#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <optional>
#include <string_view>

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

// "cannot be written: No space left on device", "...: Permission denied", "...: File too
// large" (the file-size limit, once SIGXFSZ is ignored).
std::string reason(const char* what, int error_number) {
  return std::string(what) + ": " + std::strerror(error_number);
}

// ".NAME.XXXXXXXX.tmp" for one of `names`: the temporary names AtomicOutputFile creates.
bool is_temporary_name(std::string_view file, std::span<const std::string> names) {
  constexpr std::string_view SUFFIX = ".tmp";
  constexpr std::size_t RANDOM_LETTERS = 8;
  for (const std::string& name : names) {
    const std::size_t length = 1 + name.size() + 1 + RANDOM_LETTERS + SUFFIX.size();
    if (file.size() != length || file[0] != '.' || file.substr(1, name.size()) != name ||
        file[1 + name.size()] != '.' || !file.ends_with(SUFFIX)) {
      continue;
    }
    const std::string_view letters = file.substr(2 + name.size(), RANDOM_LETTERS);
    if (letters.find_first_not_of(NAME_LETTERS) == std::string_view::npos) return true;
  }
  return false;
}

// The temporary files of the outputs not yet committed, for the termination signal handler,
// which may use nothing but these fixed slots (no allocation, no locks). A slot is FREE,
// CLAIMED while its path is copied in, or READY; the handler removes the READY ones.
constexpr std::size_t PENDING_SLOTS = 32;
constexpr std::size_t PENDING_PATH_BYTES = 4096;
enum SlotState : int { FREE, CLAIMED, READY };
struct PendingSlot {
  std::atomic<int> state{FREE};
  char path[PENDING_PATH_BYTES] = {};
};
PendingSlot pending_files[PENDING_SLOTS];
static_assert(std::atomic<int>::is_always_lock_free, "the signal handler reads the slots");

constexpr int TERMINATION_SIGNALS[] = {SIGINT, SIGTERM, SIGHUP};

// The slot now holding `path`, or -1 when the path is too long or every slot is taken (the
// file is then not removed by a termination signal, only by the ordinary paths).
int register_pending(const std::filesystem::path& path) {
  const std::string& text = path.native();
  if (text.size() >= PENDING_PATH_BYTES) return -1;
  for (std::size_t i = 0; i < PENDING_SLOTS; ++i) {
    int expected = FREE;
    if (pending_files[i].state.compare_exchange_strong(expected, CLAIMED)) {
      std::memcpy(pending_files[i].path, text.c_str(), text.size() + 1);
      pending_files[i].state.store(READY);
      return static_cast<int>(i);
    }
  }
  return -1;
}

void unregister_pending(int slot) {
  if (slot >= 0) pending_files[static_cast<std::size_t>(slot)].state.store(FREE);
}

// Removes the temporary files of uncommitted outputs, then ends the process by the same signal
// with its default action (SA_RESETHAND restored it), so that the caller sees the signal.
extern "C" void remove_pending_files(int signal_number) {
  const int saved_errno = errno;
  for (PendingSlot& slot : pending_files) {
    if (slot.state.load() == READY) ::unlink(slot.path);
  }
  errno = saved_errno;
  ::raise(signal_number);
}

// Holds the termination signals back while it exists: a group of renames is not interrupted
// half-way.
class TerminationSignalsHeld {
 public:
  TerminationSignalsHeld() {
    sigset_t held;
    sigemptyset(&held);
    for (const int signal_number : TERMINATION_SIGNALS) sigaddset(&held, signal_number);
    pthread_sigmask(SIG_BLOCK, &held, &previous_);
  }
  ~TerminationSignalsHeld() { pthread_sigmask(SIG_SETMASK, &previous_, nullptr); }
  TerminationSignalsHeld(const TerminationSignalsHeld&) = delete;
  TerminationSignalsHeld& operator=(const TerminationSignalsHeld&) = delete;

 private:
  sigset_t previous_;
};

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
  pending_slot_ = register_pending(temporary_);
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
  forget_temporary();
}

void AtomicOutputFile::forget_temporary() {
  created_ = false;
  unregister_pending(pending_slot_);
  pending_slot_ = -1;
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
  const TerminationSignalsHeld held;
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
          if (std::rename(done.target_.c_str(), done.temporary_.c_str()) == 0) {
            done.created_ = true;
            done.pending_slot_ = register_pending(done.temporary_);
          }
        }
      }
      return give_up(*file);
    }
    placed.push_back(how);
    if (how != Placed::EXCHANGED) file->forget_temporary();  // the temporary name is gone
  }
  for (AtomicOutputFile* file : files) {
    file->remove_temporary();  // the earlier target, where one was exchanged out
    file->committed_ = true;
  }
  return true;
}

int remove_stale_temporaries(const std::filesystem::path& folder,
                             std::span<const std::string> names) {
  std::error_code error;
  std::filesystem::directory_iterator entries(folder, error);
  if (error) return 0;
  const std::time_t now = std::time(nullptr);
  int removed = 0;
  for (const std::filesystem::directory_entry& entry : entries) {
    const std::string file = entry.path().filename().string();
    if (!is_temporary_name(file, names)) continue;
    struct stat status {};
    if (::lstat(entry.path().c_str(), &status) != 0 || !S_ISREG(status.st_mode) ||
        status.st_uid != ::geteuid() || now - status.st_mtime < STALE_TEMPORARY_AGE) {
      continue;
    }
    if (::unlink(entry.path().c_str()) == 0) ++removed;
  }
  return removed;
}

void treat_write_signals_as_errors() {
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  sigaction(SIGXFSZ, &ignore, nullptr);
  sigaction(SIGPIPE, &ignore, nullptr);
}

void remove_temporary_files_on_termination() {
  struct sigaction removal {};
  removal.sa_handler = remove_pending_files;
  removal.sa_flags = SA_RESETHAND;
  sigemptyset(&removal.sa_mask);
  for (const int signal_number : TERMINATION_SIGNALS) sigaddset(&removal.sa_mask, signal_number);
  for (const int signal_number : TERMINATION_SIGNALS) {
    struct sigaction current {};
    sigaction(signal_number, nullptr, &current);
    // A signal the caller chose to ignore (nohup, a background job) stays ignored.
    if (current.sa_handler == SIG_IGN) continue;
    sigaction(signal_number, &removal, nullptr);
  }
}

void prepare_output_signals() {
  treat_write_signals_as_errors();
  remove_temporary_files_on_termination();
}

}  // namespace dovra::tools
