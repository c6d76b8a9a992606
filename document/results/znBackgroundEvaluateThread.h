// One evaluation on a worker of the evaluation pool: up to five simplification passes over a
// value, then one publication of the result.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>

#include "document/results/znResultHandler.h"
#include "document/results/znResultSlot.h"
#include "engine/core/SimplifyOptions.h"

// Shared by the evaluator and by the running body, so that a thread let go of by Stop keeps
// its slots and handler until its body returns.
class znBackgroundEvaluateThread {
 public:
  // Takes its serial from the program's evaluation counter; GUI thread only.
  znBackgroundEvaluateThread(std::shared_ptr<znResultHandler> handler,
                             const SimplifyOptions& options, bool angle, bool degrees);
  ~znBackgroundEvaluateThread();

  // Queues the body for the pool, whose workers run at the lowest priority.
  void Run(const std::shared_ptr<znBackgroundEvaluateThread>& self);
  bool Finished() const { return finished_.load(std::memory_order_acquire); }
  void Cancel() { cancel_.store(true, std::memory_order_relaxed); }
  // Waits until the body has returned, or until a withdrawn evaluation left the queue.
  void Join();
  // An evaluation no worker has taken yet leaves the queue and is finished without running;
  // false once a worker has it.
  bool Withdraw();
  // Its slots are no longer read and its publication tells no one; a running one stops counting
  // against the pool's size, so that it cannot hold back the evaluations after it.
  void Abandon();
  std::int32_t Serial() const { return serial_; }

  // The engine's cancel check on the calling thread: false on any thread but an evaluation's.
  static bool CurrentShouldCancel();
  // Every evaluation made so far cancels at its next check inside a pass.
  static void CancelAllMadeSoFar();
  // Evaluations run or queued to run and not finished.
  static std::int32_t RunningCount();
  // Called before each pass (0 to 4) and once more (5) after the last, for tests that hold an
  // evaluation at a given place or need one that ignores the cancel hook.
  static void SetPassHookForTests(void (*hook)(int pass));
  // How many bodies may run at once: the processors the process may use (its affinity mask,
  // else the machine's count). A test that holds evaluations at will sets a larger count; 0 goes
  // back to the processors.
  static int WorkerLimit();
  static void SetWorkerLimitForTests(int limit);

  znResultSlot request{0};
  znResultSlot latest{1};

 private:
  friend class znEvaluatePool;
  void Body();
  void Publish(const znResult& result);

  std::shared_ptr<znResultHandler> handler_;
  SimplifyOptions options_;
  std::atomic<bool> cancel_{false};
  std::atomic<bool> nonCancellable_{false};
  std::atomic<bool> finished_{false};
  std::atomic<bool> abandoned_{false};
  const std::int32_t serial_;
  const bool angle_;
  const bool degrees_;
  // Guarded by the pool's lock.
  bool taken_ = false;
  bool letGo_ = false;
};
