// The epoch loop with solver threads: a ring of epochs between the reading thread and the
// solvers, results taken back in epoch order, marked epochs computed again by the reading thread.
#include "driver/epoch_pipeline.hpp"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <csignal>
#include <cstdlib>
#include <ctime>
#include <string>
#include <string_view>
#include <system_error>
#include <thread>
#include <vector>

#include <pthread.h>
#include <sched.h>

#include "driver/baseline_solution.hpp"
#include "driver/epoch_preparation.hpp"
#include "ending/process_setup.hpp"
#include "ending/run_end.hpp"
#include "ending/termination_signals.hpp"
#include "geodesy/normal_equations.hpp"

namespace dovra {
namespace {

constexpr std::size_t RING_SIZE = 1024;     // epochs between reading and writing at most
constexpr std::int64_t PUBLISH_BATCH = 256; // epochs handed to the solvers at a time
constexpr std::int64_t CLAIM_BATCH = 8;     // epochs a solver takes at a time

// One round of waiting: without a system call while the wait is short, then yielding, then
// sleeping 20 microseconds at a time.
void back_off(int round) {
  if (round < 64) {
#if defined(__x86_64__)
    __builtin_ia32_pause();
#endif
  } else if (round < 128) {
    std::this_thread::yield();
  } else {
    struct timespec pause {0, 20000};
    nanosleep(&pause, nullptr);
  }
}

enum SlotState : int { EMPTY = 0, READY = 1, SOLVED = 2 };

// What the reading thread computes an epoch again from, when a solver could not finish it.
enum class Recompute {
  NONE,          // the solver's result stands
  GEOMETRY,      // the solver met an ending: geometry and solution again from the observations
  FROM_READING,  // the reading met one: `observations` are as read, alignment and clock term too
};

// One epoch on its way: what the reader gives the solvers, and what a solver gives back.
struct Slot {
  EpochObservations observations;
  std::int32_t satellites_read = 0;  // records read; the satellite count for a whole epoch
  bool whole = false;                // the whole block was read: the solution follows
  Recompute recompute = Recompute::NONE;

  bool has_line = false;
  std::string line;
  std::atomic<int> state{EMPTY};
};

// Where the reading thread is in the epoch it is reading, for the prelude of its endings.
enum class ReadPhase { BETWEEN_EPOCHS, EPOCH_RECORD, SATELLITE_RECORDS };

class Pipeline {
 public:
  Pipeline(const StationSetup& setup, const OrbitTable& table, OutputFile& results)
      : setup_(setup),
        table_(table),
        results_(results),
        interval_(setup.epoch_interval),
        ring_(RING_SIZE) {}
  ~Pipeline() { finish(); }
  Pipeline(const Pipeline&) = delete;
  Pipeline& operator=(const Pipeline&) = delete;

  // Starts up to `solvers` threads; returns how many started. The termination signals are held
  // while they start, so that each thread begins with them blocked and only this thread, which
  // owns the files, ever takes them.
  int start(int solvers) {
    HoldTerminationSignals held;
    for (int k = 0; k < solvers; ++k) {
      try {
        threads_.emplace_back([this] { solve_epochs(); });
      } catch (const std::system_error&) {
        break;  // no more threads for this process: run with those there are
      }
    }
    return static_cast<int>(threads_.size());
  }

  void run(InputFile& observations, std::int64_t budget) {
    while (budget > 0) {
      while (next_read_ - committed_ >= static_cast<std::int64_t>(RING_SIZE)) commit_next();
      if (!read_epoch(observations)) break;
      hand_over(true);
      phase_ = ReadPhase::BETWEEN_EPOCHS;
      budget = budget - 1;
      if (next_read_ - published_.load(std::memory_order_relaxed) >= PUBLISH_BATCH) publish();
      commit_solved();
    }
    phase_ = ReadPhase::BETWEEN_EPOCHS;
    publish();
    commit_all();
  }

  // The prelude of an ending of the reading thread (see the header).
  void before_own_ending() {
    if (committing_) return;  // an ending of the writing itself: it belongs to this epoch
    if (phase_ == ReadPhase::SATELLITE_RECORDS) hand_over(false);
    phase_ = ReadPhase::BETWEEN_EPOCHS;
    publish();
    commit_all();
  }

  void finish() {
    stopping_.store(true);
    wake_solvers();
    for (std::thread& thread : threads_) thread.join();
    threads_.clear();
  }

 private:
  // Reads the next epoch block as prepare_epoch does, without the geometry, keeping its values
  // as read beside them. False at the end of the file.
  bool read_epoch(InputFile& observations) {
    phase_ = ReadPhase::EPOCH_RECORD;
    std::array<double, 2> times;
    if (!read_epoch_record(observations, times, reading_)) return false;
    as_read_.times_supplied = reading_.times_supplied;
    as_read_.satellite_count = reading_.satellite_count;
    as_read_.stations[0].epoch_time = times[0];
    as_read_.stations[1].epoch_time = times[1];
    reading_failed_ = false;
    try {
      DeferEndings deferred;  // a conversion out of range marks the epoch
      align_epoch(times, interval_, reading_);
    } catch (const DeferredEnding&) {
      reading_failed_ = true;
    }
    phase_ = ReadPhase::SATELLITE_RECORDS;
    satellites_read_ = 0;
    for (std::int32_t k = 0; k < reading_.satellite_count; ++k) {
      const std::size_t slot = static_cast<std::size_t>(k);
      read_satellite_record(observations, slot, reading_);
      as_read_.prn[slot] = reading_.prn[slot];
      for (std::size_t s = 0; s < 2; ++s) {
        as_read_.stations[s].l1_code[slot] = reading_.stations[s].l1_code[slot];
      }
      apply_clock_term(slot, reading_);
      satellites_read_ = k + 1;
    }
    return true;
  }

  // The epoch being read, as far as it was read, into its ring slot; its values as read when
  // its reading raised a floating-point exception.
  void hand_over(bool whole) {
    Slot& slot = ring_[static_cast<std::size_t>(next_read_) % RING_SIZE];
    if (take_trapped_exception_flags() || reading_failed_) {
      copy_read_part(as_read_, slot.observations);
      slot.recompute = Recompute::FROM_READING;
    } else {
      copy_read_part(reading_, slot.observations);
      slot.recompute = Recompute::NONE;
    }
    slot.satellites_read = satellites_read_;
    slot.whole = whole;
    slot.state.store(READY, std::memory_order_release);
    ++next_read_;
  }

  void publish() {
    if (published_.load(std::memory_order_relaxed) == next_read_) return;
    published_.store(next_read_, std::memory_order_release);
    wake_solvers();
  }

  void wake_solvers() {
    wakeups_.fetch_add(1, std::memory_order_release);
    wakeups_.notify_all();
  }

  // Writes the next epoch's line, computing it again first when it is marked. Until its solver
  // is done this thread solves epochs no solver has taken yet, rather than wait idle: with the
  // solvers behind, it is one more of them.
  void commit_next() {
    if (committed_ >= published_.load(std::memory_order_relaxed)) publish();
    Slot& slot = ring_[static_cast<std::size_t>(committed_) % RING_SIZE];
    for (int round = 0; slot.state.load(std::memory_order_acquire) != SOLVED;) {
      if (!solve_unclaimed()) back_off(round++);
    }
    committing_ = true;
    if (slot.recompute != Recompute::NONE) compute_again(slot);
    if (slot.has_line) results_.write_record(slot.line);
    committing_ = false;
    slot.state.store(EMPTY, std::memory_order_relaxed);
    ++committed_;
  }

  // Takes one published epoch that no solver has claimed, if there is one, and solves it as a
  // solver would (endings deferred, traps off as they are on this thread during the loop); false
  // when there is none.
  bool solve_unclaimed() {
    std::int64_t k = next_claim_.load(std::memory_order_relaxed);
    if (k >= published_.load(std::memory_order_relaxed) && k < next_read_) publish();
    if (k >= published_.load(std::memory_order_relaxed)) return false;
    if (!next_claim_.compare_exchange_strong(k, k + 1, std::memory_order_relaxed)) return false;
    Slot& slot = ring_[static_cast<std::size_t>(k) % RING_SIZE];
    {
      DeferEndings deferred;
      solve_slot(slot, again_, equations_);
    }
    slot.state.store(SOLVED, std::memory_order_release);
    return true;
  }

  // The sequential computation of a marked epoch, with the traps on and endings live: its first
  // trapped operation or stop ends the run here, with the texts of the sequential loop. (An
  // epoch whose computation ends nothing gives its line as usual.)
  void compute_again(Slot& slot) {
    EpochData& epoch = again_;
    copy_read_part(slot.observations, epoch);
    const std::size_t count = static_cast<std::size_t>(slot.satellites_read);
    FloatingPointTraps traps;
    if (slot.recompute == Recompute::FROM_READING) {
      align_epoch({epoch.stations[0].epoch_time, epoch.stations[1].epoch_time}, interval_, epoch);
    }
    for (std::size_t k = 0; k < count; ++k) {
      if (slot.recompute == Recompute::FROM_READING) apply_clock_term(k, epoch);
      compute_satellite_geometry(setup_, table_, k, epoch);
    }
    slot.has_line = false;
    if (slot.whole) {
      epoch.reference_slot = choose_reference_satellite(epoch);
      slot.has_line = solve_epoch_line(epoch, setup_, equations_, slot.line);
    }
  }

  void commit_solved() {
    while (committed_ < next_read_ &&
           ring_[static_cast<std::size_t>(committed_) % RING_SIZE].state.load(
               std::memory_order_acquire) == SOLVED) {
      commit_next();
    }
  }

  void commit_all() {
    while (committed_ < next_read_) commit_next();
  }

  // A solver thread: takes epochs in order of the file, solves them, hands the results back.
  // It never ends the run: it computes without traps and with its endings deferred.
  void solve_epochs() {
    // Write errors and SIGQUIT belong to the reading thread too; the termination signals are
    // blocked already, from the start.
    sigset_t others;
    sigemptyset(&others);
    for (int signal : {SIGPIPE, SIGXFSZ, SIGQUIT}) sigaddset(&others, signal);
    pthread_sigmask(SIG_BLOCK, &others, nullptr);
    compute_without_traps();
    DeferEndings deferred;
    EpochData epoch;
    NormalEquations equations = make_normal_equations(3);
    for (;;) {
      const std::int64_t first = next_claim_.fetch_add(CLAIM_BATCH);
      for (std::int64_t k = first; k < first + CLAIM_BATCH; ++k) {
        for (;;) {
          const std::int64_t wakeups = wakeups_.load(std::memory_order_acquire);
          if (k < published_.load(std::memory_order_acquire)) break;
          if (stopping_.load(std::memory_order_acquire)) return;
          wakeups_.wait(wakeups, std::memory_order_acquire);
        }
        Slot& slot = ring_[static_cast<std::size_t>(k) % RING_SIZE];
        solve_slot(slot, epoch, equations);
        slot.state.store(SOLVED, std::memory_order_release);
      }
    }
  }

  // Solves one epoch on a solver thread, or marks it for the reading thread.
  void solve_slot(Slot& slot, EpochData& epoch, NormalEquations& equations) {
    slot.has_line = false;
    if (slot.recompute != Recompute::NONE) return;  // the reading thread computes it
    copy_read_part(slot.observations, epoch);
    try {
      for (std::size_t k = 0; k < static_cast<std::size_t>(slot.satellites_read); ++k) {
        compute_satellite_geometry(setup_, table_, k, epoch);
      }
      if (slot.whole) {
        epoch.reference_slot = choose_reference_satellite(epoch);
        slot.has_line = solve_epoch_line(epoch, setup_, equations, slot.line);
      }
    } catch (const DeferredEnding&) {
      slot.recompute = Recompute::GEOMETRY;
    }
    if (take_trapped_exception_flags()) slot.recompute = Recompute::GEOMETRY;
  }

  const StationSetup& setup_;
  const OrbitTable& table_;
  OutputFile& results_;
  const double interval_;  // s, the epoch grid
  std::vector<Slot> ring_;
  std::vector<std::thread> threads_;

  // The reading and writing thread's own state.
  EpochObservations reading_;  // lives across epochs: a null value keeps what the last one left
  EpochObservations as_read_;  // the values of the epoch being read, before alignment and clock
  bool reading_failed_ = false;  // the epoch's alignment met an ending
  ReadPhase phase_ = ReadPhase::BETWEEN_EPOCHS;
  std::int32_t satellites_read_ = 0;
  std::int64_t next_read_ = 0;  // epochs handed over
  std::int64_t committed_ = 0;  // epochs written
  bool committing_ = false;
  EpochData again_;  // a marked epoch computed again
  NormalEquations equations_ = make_normal_equations(3);

  // Shared with the solvers.
  std::atomic<std::int64_t> published_{0};  // epochs the solvers may take
  std::atomic<std::int64_t> next_claim_{0};
  std::atomic<std::int64_t> wakeups_{0};    // changes whenever solvers should look again
  std::atomic<bool> stopping_{false};
};

Pipeline* active_pipeline = nullptr;

void pipeline_prelude() {
  if (active_pipeline != nullptr) active_pipeline->before_own_ending();
}

}  // namespace

int solver_threads() {
  if (const char* setting = std::getenv("DOVRA_THREADS"); setting != nullptr) {
    int value = 0;
    std::string_view text(setting);
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error == std::errc() && end == text.data() + text.size() && value >= 1) {
      return std::min(value - 1, MAX_SOLVER_THREADS);
    }
  }
  // The cores this process may run on (a batch system's allocation), not the machine's count.
  cpu_set_t allowed;
  CPU_ZERO(&allowed);
  const int cores = sched_getaffinity(0, sizeof(allowed), &allowed) == 0
                        ? CPU_COUNT(&allowed)
                        : static_cast<int>(std::thread::hardware_concurrency());
  return std::clamp(cores - 1, 0, DEFAULT_SOLVER_THREADS);
}

bool run_epochs_in_parallel(InputFile& observations, const StationSetup& setup,
                            const OrbitTable& table, std::int64_t budget, OutputFile& results,
                            int solvers) {
  // An ending anywhere below ends the process from inside run(): the pipeline and its threads
  // are never unwound, only a normal end of the loop reaches finish().
  Pipeline pipeline(setup, table, results);
  if (pipeline.start(solvers) == 0) return false;
  compute_without_traps();
  active_pipeline = &pipeline;
  set_ending_prelude(pipeline_prelude);
  pipeline.run(observations, budget);
  set_ending_prelude(nullptr);
  active_pipeline = nullptr;
  pipeline.finish();
  enable_floating_point_traps();
  return true;
}

}  // namespace dovra
