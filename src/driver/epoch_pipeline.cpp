// The epoch loop with solver threads: a ring of epochs between the reading thread and the
// solvers, results taken back in epoch order.
#include "driver/epoch_pipeline.hpp"

#include <algorithm>
#include <atomic>
#include <cfenv>
#include <charconv>
#include <csignal>
#include <ctime>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <pthread.h>
#include <sched.h>

#include "driver/baseline_solution.hpp"
#include "driver/epoch_preparation.hpp"
#include "geodesy/normal_equations.hpp"
#include "records/ending_capture.hpp"
#include "records/run_end.hpp"

namespace dovra {
namespace {

constexpr std::size_t RING_SIZE = 1024;     // epochs between reading and writing at most
constexpr std::int64_t PUBLISH_BATCH = 256; // epochs handed to the solvers at a time
constexpr std::int64_t CLAIM_BATCH = 8;     // epochs a solver takes at a time

// Waits, without a system call while it is short, until `done` says so.
template <typename Done>
void wait_until(Done done) {
  for (int round = 0; !done(); ++round) {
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
}

enum SlotState : int { EMPTY = 0, READY = 1, SOLVED = 2 };

// One epoch on its way: what the reader gives the solvers, and what a solver gives back.
struct Slot {
  std::int32_t satellite_count = 0;
  std::int32_t satellites_read = 0;  // records read; the satellite count for a whole epoch
  bool whole = false;                // the whole block was read: the solution follows
  std::array<std::int32_t, MAX_SATELLITES> prn{};
  std::array<double, 2> epoch_time{};  // grid times of both stations
  std::array<std::array<double, MAX_SATELLITES>, 2> l1_code{};

  bool has_line = false;
  std::string line;
  CapturedEnding ending;
  std::atomic<int> state{EMPTY};
};

// Where the reading thread is in the epoch it is reading, for the prelude of its endings.
enum class ReadPhase { BETWEEN_EPOCHS, EPOCH_RECORD, SATELLITE_RECORDS };

class Pipeline {
 public:
  Pipeline(const StationSetup& setup, const OrbitTable& table, OutputFile& results)
      : setup_(setup), table_(table), results_(results), ring_(RING_SIZE) {}
  ~Pipeline() { finish(); }
  Pipeline(const Pipeline&) = delete;
  Pipeline& operator=(const Pipeline&) = delete;

  void start(int solvers) {
    for (int k = 0; k < solvers; ++k) threads_.emplace_back([this] { solve_epochs(); });
  }

  void run(InputFile& observations, std::int64_t budget, double interval) {
    while (budget > 0) {
      while (next_read_ - committed_ >= static_cast<std::int64_t>(RING_SIZE)) commit_next();
      phase_ = ReadPhase::EPOCH_RECORD;
      if (!read_epoch_head(observations, interval, reading_)) break;
      phase_ = ReadPhase::SATELLITE_RECORDS;
      satellites_read_ = 0;
      for (std::int32_t k = 0; k < reading_.satellite_count; ++k) {
        read_satellite_record(observations, static_cast<std::size_t>(k), reading_);
        satellites_read_ = k + 1;
      }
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
  // The epoch being read, as far as it was read, into its ring slot.
  void hand_over(bool whole) {
    Slot& slot = ring_[static_cast<std::size_t>(next_read_) % RING_SIZE];
    slot.satellite_count = reading_.satellite_count;
    slot.satellites_read = satellites_read_;
    slot.whole = whole;
    for (std::size_t s = 0; s < 2; ++s) {
      slot.epoch_time[s] = reading_.stations[s].epoch_time;
      for (std::size_t k = 0; k < static_cast<std::size_t>(satellites_read_); ++k) {
        slot.l1_code[s][k] = reading_.stations[s].l1_code[k];
      }
    }
    for (std::size_t k = 0; k < static_cast<std::size_t>(satellites_read_); ++k) {
      slot.prn[k] = reading_.prn[k];
    }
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

  // Writes the next epoch's line, or replays its ending; waits for its solver if need be.
  void commit_next() {
    publish();
    Slot& slot = ring_[static_cast<std::size_t>(committed_) % RING_SIZE];
    wait_until([&] { return slot.state.load(std::memory_order_acquire) == SOLVED; });
    committing_ = true;
    if (slot.ending.kind != CapturedEnding::Kind::NONE) {
      set_ending_prelude(nullptr);
      replay_ending(slot.ending);
    }
    if (slot.has_line) results_.write_record(slot.line);
    committing_ = false;
    slot.state.store(EMPTY, std::memory_order_relaxed);
    ++committed_;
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
  void solve_epochs() {
    // Signals from outside and write errors belong to the reading thread, which owns the files.
    sigset_t others = termination_signals();
    for (int signal : {SIGPIPE, SIGXFSZ, SIGQUIT}) sigaddset(&others, signal);
    pthread_sigmask(SIG_BLOCK, &others, nullptr);
    arm_traps();
    auto capture = std::make_unique<EndingCapture>();
    set_thread_ending_capture(capture.get());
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
        solve_slot(slot, epoch, equations, *capture);
        slot.state.store(SOLVED, std::memory_order_release);
      }
    }
  }

  static void arm_traps() {
    feclearexcept(FE_ALL_EXCEPT);
    feenableexcept(FE_DIVBYZERO | FE_OVERFLOW | FE_INVALID);
  }

  void solve_slot(Slot& slot, EpochData& epoch, NormalEquations& equations,
                  EndingCapture& capture) {
    slot.has_line = false;
    slot.ending = CapturedEnding{};
    epoch.satellite_count = slot.satellite_count;
    for (std::size_t s = 0; s < 2; ++s) {
      epoch.stations[s].epoch_time = slot.epoch_time[s];
      for (std::size_t k = 0; k < static_cast<std::size_t>(slot.satellites_read); ++k) {
        epoch.stations[s].l1_code[k] = slot.l1_code[s][k];
      }
    }
    for (std::size_t k = 0; k < static_cast<std::size_t>(slot.satellites_read); ++k) {
      epoch.prn[k] = slot.prn[k];
    }
    // The signal mask is not saved here (that would be a system call per epoch); a jump out of
    // the trap handler leaves SIGFPE blocked, and the branch below unblocks it.
    if (sigsetjmp(capture.jump, 0) == 0) {
      for (std::size_t k = 0; k < static_cast<std::size_t>(slot.satellites_read); ++k) {
        compute_satellite_geometry(setup_, table_, k, epoch);
      }
      if (slot.whole) {
        epoch.reference_slot = choose_reference_satellite(epoch);
        slot.has_line = solve_epoch_line(epoch, setup_, equations, slot.line);
      }
    } else {
      // Jumped here from an ending (perhaps out of the trap handler, whose floating-point
      // environment this thread now has): keep what it would have done, trap again from here.
      slot.ending = capture.ending;
      slot.has_line = false;
      sigset_t trap;
      sigemptyset(&trap);
      sigaddset(&trap, SIGFPE);
      pthread_sigmask(SIG_UNBLOCK, &trap, nullptr);
      arm_traps();
    }
  }

  const StationSetup& setup_;
  const OrbitTable& table_;
  OutputFile& results_;
  std::vector<Slot> ring_;
  std::vector<std::thread> threads_;

  // The reading and writing thread's own state.
  EpochData reading_;  // lives across epochs: a null value keeps what the last epoch left
  ReadPhase phase_ = ReadPhase::BETWEEN_EPOCHS;
  std::int32_t satellites_read_ = 0;
  std::int64_t next_read_ = 0;  // epochs handed over
  std::int64_t committed_ = 0;  // epochs written or replayed
  bool committing_ = false;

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

void run_epochs_in_parallel(InputFile& observations, const StationSetup& setup,
                            const OrbitTable& table, std::int64_t budget, OutputFile& results,
                            int solvers) {
  // An ending anywhere below ends the process from inside run(): the pipeline and its threads
  // are never unwound, only a normal end of the loop reaches finish().
  Pipeline pipeline(setup, table, results);
  pipeline.start(solvers);
  active_pipeline = &pipeline;
  set_ending_prelude(pipeline_prelude);
  pipeline.run(observations, budget, setup.epoch_interval);
  set_ending_prelude(nullptr);
  active_pipeline = nullptr;
  pipeline.finish();
}

}  // namespace dovra
