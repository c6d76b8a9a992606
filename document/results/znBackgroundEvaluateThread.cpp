// Evaluations and the pool of worker threads that runs them.
#include "document/results/znBackgroundEvaluateThread.h"

#include <sched.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>

#include "engine/core/AlgebraCancel.h"
#include "engine/simplify/DetachedExpression.h"

namespace {

// Touched by the GUI thread only, read by the evaluation threads.
std::atomic<std::int32_t> evaluateThreadNextSerial{0};
// Evaluations whose serial is below this are cancelled inside their passes. It only changes in
// CancelAllMadeSoFar.
std::atomic<std::int32_t> evaluateThreadMinimumSerial{0};
// Evaluations submitted and not yet finished, queued ones among them: one waiting for a worker
// runs as surely as one a worker has. An atomic count needs no lock that could die at exit
// before an abandoned thread ends.
std::atomic<std::int32_t> evaluateThreadRunning{0};
// Called with 0 to 4 just before each pass and with 5 after the last one.
std::atomic<void (*)(int)> evaluateThreadPassHook{nullptr};
// Set by a worker around each body and null on every other thread, which is why the cancel check
// never stops those.
thread_local znBackgroundEvaluateThread* evaluateThreadCurrent = nullptr;

std::atomic<int> evaluateThreadLimitForTests{0};

}  // namespace

// Workers are made on demand up to the limit and end when the queue is empty, so an idle
// program keeps no evaluation thread. Never destroyed: a worker still running a let-go body at
// exit must find it.
class znEvaluatePool {
 public:
  static znEvaluatePool& Get() {
    static znEvaluatePool* pool = new znEvaluatePool;
    return *pool;
  }
  void Submit(const std::shared_ptr<znBackgroundEvaluateThread>& evaluation) {
    std::lock_guard lock(mutex_);
    // Counted under the lock and before any worker can take the evaluation, so the count cannot be
    // lowered before it was raised.
    evaluateThreadRunning.fetch_add(1, std::memory_order_relaxed);
    queue_.push_back(evaluation);
    SpawnWhileRoom();
  }
  // Taking an evaluation and withdrawing it both happen under the mutex, so just one of them
  // succeeds. A withdrawn one is marked finished although its body never ran, so that waiters wake
  // up.
  bool Withdraw(znBackgroundEvaluateThread& evaluation) {
    {
      std::lock_guard lock(mutex_);
      if (evaluation.taken_ || evaluation.Finished()) return false;
      const auto at = std::find_if(queue_.begin(), queue_.end(),
                                   [&](const auto& queued) { return queued.get() == &evaluation; });
      if (at == queue_.end()) return false;
      queue_.erase(at);
      evaluation.finished_.store(true, std::memory_order_release);
      evaluateThreadRunning.fetch_sub(1, std::memory_order_relaxed);
    }
    done_.notify_all();
    return true;
  }
  // The checks make sure that an evaluation is counted in letGo_ at most once and only while its
  // body runs, which matches the single decrement in Work. With a limit of 1 and its only worker
  // stuck, letting go makes room for a second worker.
  void LetGo(znBackgroundEvaluateThread& evaluation) {
    std::lock_guard lock(mutex_);
    if (!evaluation.taken_ || evaluation.Finished() || evaluation.letGo_) return;
    evaluation.letGo_ = true;
    ++letGo_;
    SpawnWhileRoom();
  }
  void Join(const znBackgroundEvaluateThread& evaluation) {
    std::unique_lock lock(mutex_);
    done_.wait(lock, [&] { return evaluation.Finished(); });
  }

 private:
  // The caller holds the mutex. With a limit of 4, two busy workers and three queued evaluations,
  // two workers are added; the third evaluation waits, as the limit is then reached.
  void SpawnWhileRoom() {
    const int limit = znBackgroundEvaluateThread::WorkerLimit();
    // Idle workers take queued evaluations first.
    while (workers_ - letGo_ < limit && workers_ - busy_ < static_cast<int>(queue_.size())) {
      // Counted before the thread has started, so the loop sees it as idle and does not start
      // another for the same evaluation.
      ++workers_;
      std::thread(&znEvaluatePool::Work, this).detach();
    }
  }
  void Work() {
    // The lowest priority: drawing and input on the GUI thread go first.
    setpriority(PRIO_PROCESS, static_cast<id_t>(syscall(SYS_gettid)), 19);
    std::unique_lock lock(mutex_);
    for (;;) {
      // When a let-go body ends after a replacement was started, there is one worker too many: two
      // workers with a limit of 1 make one leave. The limit is at least 1, so another always
      // remains for the queue.
      if (queue_.empty() || workers_ - letGo_ > znBackgroundEvaluateThread::WorkerLimit()) {
        --workers_;
        return;
      }
      // This reference keeps the evaluation alive through its body even if the evaluator has
      // dropped its own.
      const std::shared_ptr<znBackgroundEvaluateThread> evaluation = std::move(queue_.front());
      queue_.pop_front();
      evaluation->taken_ = true;
      ++busy_;
      lock.unlock();
      evaluateThreadCurrent = evaluation.get();
      evaluation->Body();
      evaluateThreadCurrent = nullptr;
      lock.lock();
      // Set only after the body has returned, its handler call included, and under the mutex, so a
      // thread in Join can neither miss the wake-up nor return too early.
      evaluation->finished_.store(true, std::memory_order_release);
      evaluateThreadRunning.fetch_sub(1, std::memory_order_relaxed);
      --busy_;
      if (evaluation->letGo_) --letGo_;
      done_.notify_all();
    }
  }

  std::mutex mutex_;
  std::condition_variable done_;
  std::deque<std::shared_ptr<znBackgroundEvaluateThread>> queue_;
  int workers_ = 0;
  // Workers running a body.
  int busy_ = 0;
  // Workers still running a body nobody waits for; they do not count against the limit.
  int letGo_ = 0;
};

znBackgroundEvaluateThread::znBackgroundEvaluateThread(std::shared_ptr<znResultHandler> handler,
                                                       const SimplifyOptions& options, bool angle,
                                                       bool degrees)
    : handler_(std::move(handler)),
      options_(options),
      serial_(evaluateThreadNextSerial.fetch_add(1, std::memory_order_relaxed)),
      angle_(angle),
      degrees_(degrees) {}

znBackgroundEvaluateThread::~znBackgroundEvaluateThread() = default;

void znBackgroundEvaluateThread::Run(const std::shared_ptr<znBackgroundEvaluateThread>& self) {
  znEvaluatePool::Get().Submit(self);
}

void znBackgroundEvaluateThread::Join() {
  znEvaluatePool::Get().Join(*this);
}

bool znBackgroundEvaluateThread::Withdraw() {
  return znEvaluatePool::Get().Withdraw(*this);
}

void znBackgroundEvaluateThread::Abandon() {
  abandoned_.store(true, std::memory_order_relaxed);
  znEvaluatePool::Get().LetGo(*this);
}

// An abandoned evaluation still stores its result in latest, but no handler is told.
void znBackgroundEvaluateThread::Publish(const znResult& result) {
  const bool tell = !abandoned_.load(std::memory_order_relaxed);
  latest.Publish(result, tell ? handler_.get() : nullptr);
}

// Simplifies in five passes, each starting from the result of the one before. A cancel in pass 2
// publishes the expression that passes 0 and 1 produced, still marked partial; a failed detach or
// another exception publishes kNone.
void znBackgroundEvaluateThread::Body() {
  nonCancellable_.store(true, std::memory_order_relaxed);
  znResult r;
  bool ended = false;
  try {
    r = request.Read();
    SymExpression e = GetValueExpression(r.latestValue, 0);
    if (e.IsEmpty()) {
      znResult none(znResult::kNone);
      Publish(none);
      return;
    }
    SimplifyOptions options = options_;
    for (int pass = 0; pass < 5 && !ended; ++pass) {
      // Keeps the expression as it stands before the pass, which is what a cancel falls back on.
      SetValueExpression(r.latestValue, e, 0);
      if (!r.originalValue) r.originalValue = MakeValueObject(e, 0);
      r.state = znResult::kPartial;
      // From here to the end of the pass CancelAll can interrupt; outside that window only a Stop
      // can.
      nonCancellable_.store(false, std::memory_order_relaxed);
      // The pass works on a tree that shares nothing with the value just kept.
      std::optional<DetachedExpression> copy = DetachedExpression::Detach(e);
      if (!copy) {
        ended = true;
        break;
      }
      e = std::move(*copy).Release();
      if (auto hook = evaluateThreadPassHook.load()) hook(pass);
      options.pass = pass;
      e = e.FullSubstituteAndSimplify(options);
      nonCancellable_.store(true, std::memory_order_relaxed);
    }
    if (ended) {
      znResult none(znResult::kNone);
      Publish(none);
      return;
    }
    if (auto hook = evaluateThreadPassHook.load()) hook(5);
    r.latestValue = MakeValueObject(e, 0);
    if (!r.originalValue) r.originalValue = MakeValueObject(e, 0);
    r.state = znResult::kComplete;
  } catch (const AlgebraCancel::Exception&) {
    // The exception skipped the line that closes the window, so it is closed here. Otherwise
    // CancelAll could also interrupt the publishing of the partial result below.
    nonCancellable_.store(true, std::memory_order_relaxed);
  } catch (...) {
    znResult none(znResult::kNone);
    Publish(none);
    return;
  }
  try {
    // The mode comes first, because the degree form depends on it and a change of mode drops a
    // derived form. Deriving that form here spares the thread that reads the result the work.
    SetValueMode(r.latestValue, angle_);
    if (degrees_ && r.latestValue) r.latestValue->GetExpression(1);
    Publish(r);
  } catch (...) {
    znResult none(znResult::kNone);
    Publish(none);
  }
}

// A Stop is checked first and applies even outside a pass. The minimum serial counts only while
// the evaluation is cancellable.
bool znBackgroundEvaluateThread::CurrentShouldCancel() {
  const znBackgroundEvaluateThread* current = evaluateThreadCurrent;
  if (!current) return false;
  if (current->cancel_.load(std::memory_order_relaxed)) return true;
  if (current->serial_ >= evaluateThreadMinimumSerial.load(std::memory_order_relaxed)) return false;
  return !current->nonCancellable_.load(std::memory_order_relaxed);
}

// If the next serial is 7, evaluations 0 to 6 fall below the minimum and the one made next, with
// 7, runs on.
void znBackgroundEvaluateThread::CancelAllMadeSoFar() {
  evaluateThreadMinimumSerial.store(evaluateThreadNextSerial.load(std::memory_order_relaxed),
                                    std::memory_order_relaxed);
}

std::int32_t znBackgroundEvaluateThread::RunningCount() {
  return evaluateThreadRunning.load(std::memory_order_relaxed);
}

void znBackgroundEvaluateThread::SetPassHookForTests(void (*hook)(int pass)) {
  evaluateThreadPassHook.store(hook);
}

// The processors the calling thread may run on replace the hardware count, which can be 0 when
// unknown; the result is at least 1, so queued work always gets a worker.
int znBackgroundEvaluateThread::WorkerLimit() {
  if (const int set = evaluateThreadLimitForTests.load(std::memory_order_relaxed); set > 0)
    return set;
  int processors = static_cast<int>(std::thread::hardware_concurrency());
  cpu_set_t allowed;
  CPU_ZERO(&allowed);
  if (sched_getaffinity(0, sizeof(allowed), &allowed) == 0) processors = CPU_COUNT(&allowed);
  return std::max(processors, 1);
}

// Zero or a negative limit brings back the count of processors.
void znBackgroundEvaluateThread::SetWorkerLimitForTests(int limit) {
  evaluateThreadLimitForTests.store(std::max(limit, 0), std::memory_order_relaxed);
}
