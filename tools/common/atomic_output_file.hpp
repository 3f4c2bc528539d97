// Output files that appear whole or not at all: each is written under a temporary name created
// exclusively in its target's folder and renamed over the target only when it is complete.
//
// Use:
//   dovra::tools::AtomicOutputFile out(folder / "tarsel.out");
//   out.write(header);  // buffered; a failure is kept and reported by every later call
//   out.write(block);
//   if (!out.commit()) report(out.target(), out.error());  // "cannot be written: ..."
// A file that could not be created fails its writes and its commit with "cannot be created:
// Permission denied" and the like.
// Several files that belong together (a scenario, a merge's tarsel.out and orbit.sp3) go with
// commit_together(), which renames all of them or none. A file that is not committed, whatever
// the reason (an error, an exception, an early return), has its temporary file removed by its
// destructor, so a failed run leaves neither a half-written output nor a stray temporary file.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace dovra::tools {

class AtomicOutputFile {
 public:
  // Creates the temporary file ".NAME.XXXXXXXX.tmp" (NAME the target's file name, X random
  // letters and digits) in the target's folder with O_CREAT|O_EXCL|O_NOFOLLOW|O_CLOEXEC and the
  // permissions an ordinary new file gets (0666 less the umask). The folder must exist. Check
  // is_open(); on failure error() says why.
  explicit AtomicOutputFile(std::filesystem::path target);
  // Removes the temporary file unless the file was committed.
  ~AtomicOutputFile();
  AtomicOutputFile(const AtomicOutputFile&) = delete;
  AtomicOutputFile& operator=(const AtomicOutputFile&) = delete;

  // False when the temporary file could not be created or a write has failed.
  bool is_open() const { return descriptor_ >= 0 && error_.empty(); }
  const std::filesystem::path& target() const { return target_; }
  const std::filesystem::path& temporary_path() const { return temporary_; }

  // Appends `text` (buffered, written out a megabyte at a time). Returns false, now or at any
  // later call, once a write has failed; error() then holds the reason.
  bool write(std::string_view text);
  // Overwrites bytes already written, from `offset` (which with `text` must lie within size()).
  bool write_at(std::uint64_t offset, std::string_view text);
  // Bytes written so far: the offset of the next write.
  std::uint64_t size() const { return size_; }

  // Writes out the buffer, closes the temporary file and renames it over the target. False on
  // any failure (the temporary file is then removed and the target left as it was).
  bool commit();
  // Gives the file up: closes and removes the temporary file; the target is left as it was.
  void discard();

  // Why the file could not be created, written or committed, as a phrase to follow its name:
  // "cannot be created: Permission denied", "cannot be written: No space left on device",
  // "cannot be written: File too large" (the process's file-size limit, when SIGXFSZ is
  // ignored: see treat_write_signals_as_errors), "cannot be renamed into place: ...".
  // Empty while all is well.
  const std::string& error() const { return error_; }

 private:
  friend bool commit_together(std::span<AtomicOutputFile* const> files, std::string& error);
  bool flush();
  bool close();
  void fail(const char* what, int error_number);
  void remove_temporary();
  void forget_temporary();

  std::filesystem::path target_;
  std::filesystem::path temporary_;
  int descriptor_ = -1;
  std::vector<char> buffer_;
  std::uint64_t size_ = 0;
  bool committed_ = false;
  bool created_ = false;
  int pending_slot_ = -1;  // where the termination signal handler finds the temporary file
  std::string error_;
};

// Commits `files` together: all are written out and closed first, and only when every one is
// whole are they renamed over their targets, so either every target is replaced or, on a
// failure, none (a target replaced before a later rename failed is put back where the file
// system can exchange two names; elsewhere the renames, within one folder, do not fail in
// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
bool commit_together(std::span<AtomicOutputFile* const> files, std::string& error);

// How long a temporary file must have stood unmodified before a later run takes it for a
// killed run's leftover: a live run writes its temporary files without pause and renames them
// as soon as they are whole, so ten minutes without a change means the run is gone (one
// stopped for longer, SIGSTOP, finds its file gone and fails to commit; it never commits a
// partial file).
constexpr long STALE_TEMPORARY_AGE = 600;  // s

// Removes from `folder` the temporary files that killed runs left of outputs named one of
// `names` (a run ended by SIGKILL, a power cut, a node lost: no handler runs): names of the form
// ".NAME.XXXXXXXX.tmp" exactly as AtomicOutputFile makes them, regular files (never links),
// owned by the user running, and unmodified for STALE_TEMPORARY_AGE or more. Nothing else is
// touched. Returns how many were removed. Call it under the folder's lock where there is one.
int remove_stale_temporaries(const std::filesystem::path& folder,
                             std::span<const std::string> names);

// Ignores SIGXFSZ and SIGPIPE for the process, so that a write beyond the file-size limit or
// into a closed pipe fails with a reason (EFBIG, EPIPE) instead of killing the program before
// its temporary files are removed.
void treat_write_signals_as_errors();

// Installs a handler for SIGINT, SIGTERM and SIGHUP (those not ignored already) that removes
// the temporary files of every output not yet committed and then ends the process by the same
// signal, as it would have ended without the handler. During the renames of a commit these
// signals are held back, so that a group is renamed whole or not at all. Up to 32 temporary
// files at a time are known to the handler.
void remove_temporary_files_on_termination();

// Both of the above: what a tool's main() calls first.
void prepare_output_signals();

}  // namespace dovra::tools
