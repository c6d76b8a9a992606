// The evaluator of one result.
#include "document/results/znBackgroundEvaluate.h"

#include <atomic>
#include <chrono>
#include <thread>

#include "document/results/znBackgroundEvaluateThread.h"
#include "engine/core/AlgebraCancel.h"
#include "engine/nodes/RValue.h"
#include "engine/nodes/SymScalar.h"
#include "engine/simplify/SymExpressionObject.h"

namespace {

// Together these bound how long ending an evaluation can hold up the GUI thread: 1000 sleeps of 10
// ms make about ten seconds before it is abandoned.
std::atomic<int> evaluateStopPolls{1000};
std::atomic<int> evaluateStopIntervalMs{10};
std::atomic<std::int64_t> evaluateStarted{0};

bool EvaluateIsNumber(const SymExpression& expression) {
  if (!expression.HoldsScalar()) return false;
  const SymScalar scalar = expression.Object()->AsScalar();
  return scalar.Node() && scalar.Node()->IsNumber();
}

}  // namespace

znBackgroundEvaluate::~znBackgroundEvaluate() {
  Stop();
}

void znBackgroundEvaluate::Start(const znValuePtr& value, const SimplifyOptions& options,
                                 bool degrees) {
  // Stop has to come before the reset, because it may store the complete result of the previous
  // evaluation in cached_, which would then pass for a result of the new value.
  Stop();
  cached_.reset();
  value_ = value;
  const SymExpression radian = GetValueExpression(value, 0);
  if (radian.IsEmpty()) return;
  if (EvaluateIsNumber(radian)) {
    CompleteNow(value);
    return;
  }
  auto thread = std::make_shared<znBackgroundEvaluateThread>(handler, options, angle, degrees);
  try {
    // The request must be in place before Run, since the worker starts by reading it. Giving
    // latest the same serial lets GetCurrentResult report it before anything has been published;
    // the null handler keeps this step silent.
    znResult request(value, znResult::kNone);
    request.AssignSerial();
    thread->request.Publish(request, nullptr);
    thread->latest.SetSerial(request.serial);
  } catch (const AlgebraCancel::Exception&) {
    return;
  }
  thread_ = thread;
  evaluateStarted.fetch_add(1, std::memory_order_relaxed);
  thread_->Run(thread_);
}

// Ending goes from cheap to drastic: withdraw an evaluation still queued, else cancel and poll it,
// else abandon it. Only one that finished with a complete result fills cached_; a partial result
// is dropped.
void znBackgroundEvaluate::End(bool cancel) {
  if (!thread_) return;
  // Moving the pointer out first makes IsRunning false at once, whichever way the function
  // returns.
  const std::shared_ptr<znBackgroundEvaluateThread> thread = std::move(thread_);
  thread_.reset();
  // One still queued behind busy workers leaves the queue at once instead of being waited for.
  if (!thread->Finished() && cancel && thread->Withdraw()) return;
  if (!thread->Finished()) {
    if (cancel) thread->Cancel();
    const int polls = evaluateStopPolls.load();
    const auto interval = std::chrono::milliseconds(evaluateStopIntervalMs.load());
    for (int i = 0; i < polls && !thread->Finished(); ++i) std::this_thread::sleep_for(interval);
    if (!thread->Finished()) {
      // The worker holds its own reference to the evaluation, so this one can be dropped here
      // while the body is still running.
      thread->Abandon();
      return;
    }
  }
  thread->Join();
  const znResult result = thread->latest.Read();
  if (result.state != znResult::kComplete) return;
  cached_ = std::make_shared<znResult>(result);
  if (handler) handler->BindInputs(cached_->GetValue());
}

void znBackgroundEvaluate::CompleteNow(const znValuePtr& value) {
  Stop();
  value_ = value;
  if (handler) handler->BindInputs(value);
  cached_ = std::make_shared<znResult>(value, znResult::kComplete);
}

znResult znBackgroundEvaluate::GetCurrentResult() const {
  znResult result;
  if (thread_) {
    try {
      result = thread_->latest.Read();
    } catch (const AlgebraCancel::Exception&) {
      result = znResult();
    }
  } else if (cached_) {
    result = *cached_;
  }
  // The caller gets back the very object it passed to Start or CompleteNow, in place of the
  // original carried by the published result.
  if (value_) result.originalValue = value_;
  return result;
}

bool znBackgroundEvaluate::JoinFinished() {
  if (!thread_) return false;
  try {
    if (thread_->latest.Read().state != znResult::kComplete) return false;
  } catch (const AlgebraCancel::Exception&) {
    Stop();
    return true;
  }
  // The complete result is already published, so the thread is ended without a cancel, which could
  // hit the handler's call still under way.
  End(false);
  return true;
}

void znBackgroundEvaluate::CancelAll() {
  znBackgroundEvaluateThread::CancelAllMadeSoFar();
}

int znBackgroundEvaluate::GetRunningCount() {
  return znBackgroundEvaluateThread::RunningCount();
}

std::int64_t znBackgroundEvaluate::StartedCount() {
  return evaluateStarted.load(std::memory_order_relaxed);
}

void znBackgroundEvaluate::SetStopPolling(int polls, int intervalMs) {
  evaluateStopPolls.store(polls);
  evaluateStopIntervalMs.store(intervalMs);
}
