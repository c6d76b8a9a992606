// Evaluation threads.
#include "document/results/znBackgroundEvaluateThread.h"

#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <utility>

#include "engine/core/AlgebraCancel.h"
#include "engine/simplify/DetachedExpression.h"

namespace {

// Touched by the GUI thread only, read by the evaluation threads.
std::atomic<std::int32_t> evaluateThreadNextSerial{0};
std::atomic<std::int32_t> evaluateThreadMinimumSerial{0};
// An atomic count needs no lock that could die at exit before an abandoned thread ends.
std::atomic<std::int32_t> evaluateThreadRunning{0};
std::atomic<void (*)(int)> evaluateThreadPassHook{nullptr};
thread_local znBackgroundEvaluateThread* evaluateThreadCurrent = nullptr;

// The running count falls on every way out of the body.
struct EvaluateThreadRunningScope {
  EvaluateThreadRunningScope() { evaluateThreadRunning.fetch_add(1, std::memory_order_relaxed); }
  ~EvaluateThreadRunningScope() { evaluateThreadRunning.fetch_sub(1, std::memory_order_relaxed); }
};

}  // namespace

znBackgroundEvaluateThread::znBackgroundEvaluateThread(std::shared_ptr<znResultHandler> handler,
                                                       const SimplifyOptions& options, bool angle,
                                                       bool degrees)
    : handler_(std::move(handler)),
      options_(options),
      serial_(evaluateThreadNextSerial.fetch_add(1, std::memory_order_relaxed)),
      angle_(angle),
      degrees_(degrees) {}

znBackgroundEvaluateThread::~znBackgroundEvaluateThread() {
  // Only an abandoned thread's body, which detached, can be the last owner.
  if (thread_.joinable()) thread_.detach();
}

void znBackgroundEvaluateThread::Run(const std::shared_ptr<znBackgroundEvaluateThread>& self) {
  thread_ = std::thread([self] {
    // The lowest priority: drawing and input on the GUI thread go first.
    setpriority(PRIO_PROCESS, static_cast<id_t>(syscall(SYS_gettid)), 19);
    evaluateThreadCurrent = self.get();
    self->Body();
    evaluateThreadCurrent = nullptr;
    self->finished_.store(true, std::memory_order_release);
  });
}

void znBackgroundEvaluateThread::Join() {
  if (thread_.joinable()) thread_.join();
}

void znBackgroundEvaluateThread::Abandon() {
  abandoned_.store(true, std::memory_order_relaxed);
  if (thread_.joinable()) thread_.detach();
}

void znBackgroundEvaluateThread::Publish(const znResult& result) {
  const bool tell = !abandoned_.load(std::memory_order_relaxed);
  latest.Publish(result, tell ? handler_.get() : nullptr);
}

void znBackgroundEvaluateThread::Body() {
  const EvaluateThreadRunningScope running;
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
      SetValueExpression(r.latestValue, e, 0);
      if (!r.originalValue) r.originalValue = MakeValueObject(e, 0);
      r.state = znResult::kPartial;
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
    nonCancellable_.store(true, std::memory_order_relaxed);
  } catch (...) {
    znResult none(znResult::kNone);
    Publish(none);
    return;
  }
  try {
    SetValueMode(r.latestValue, angle_);
    if (degrees_ && r.latestValue) r.latestValue->GetExpression(1);
    Publish(r);
  } catch (...) {
    znResult none(znResult::kNone);
    Publish(none);
  }
}

bool znBackgroundEvaluateThread::CurrentShouldCancel() {
  const znBackgroundEvaluateThread* current = evaluateThreadCurrent;
  if (!current) return false;
  if (current->cancel_.load(std::memory_order_relaxed)) return true;
  if (current->serial_ >= evaluateThreadMinimumSerial.load(std::memory_order_relaxed)) return false;
  return !current->nonCancellable_.load(std::memory_order_relaxed);
}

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
