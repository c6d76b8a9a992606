// The evaluator each result-bearing item owns: starts background simplifications of its value,
// stops them, hands out the current result and joins a thread that has finished.
#pragma once

#include <cstdint>
#include <memory>

#include "document/results/znResult.h"
#include "document/results/znResultHandler.h"
#include "engine/core/SimplifyOptions.h"

class znBackgroundEvaluateThread;

// GUI thread only; the passes run on the evaluation's own thread.
class znBackgroundEvaluate {
 public:
  using Handler = znResultHandler;

  znBackgroundEvaluate() = default;
  znBackgroundEvaluate(const znBackgroundEvaluate&) = delete;
  znBackgroundEvaluate& operator=(const znBackgroundEvaluate&) = delete;
  // Stops, and so joins, its thread first.
  virtual ~znBackgroundEvaluate();

  // Begins an evaluation of the value. A value without expression leaves neither thread nor
  // result; a number completes at once. degrees is the program's angle mode, read by the caller
  // when it starts, so that the thread reads no GUI state.
  void Start(const znValuePtr& value, const SimplifyOptions& options, bool degrees = false);
  // Ends the evaluation in progress, keeping a complete result.
  void Stop() { End(true); }
  // The value as a complete result at once, serial -1, no thread, no event.
  void CompleteNow(const znValuePtr& value);
  void SetValueNow(const znValuePtr& value) { CompleteNow(value); }
  // The latest result: the running thread's, else the one kept. Reading changes nothing: a
  // thread that has finished stays until JoinFinished, Stop or the next Start ends it.
  znResult GetCurrentResult() const;
  // Joins a thread that has published its complete result, keeping that result, and stops one
  // whose result can no longer be read; true when it ended a thread. The document calls it for
  // every evaluator when it handles a published result.
  bool JoinFinished();
  bool IsRunning() const { return thread_ != nullptr; }
  // The value given to the last Start or CompleteNow.
  const znValuePtr& GetValue() const { return value_; }

  // Every evaluation running now stops at its next cancel check inside a pass; later ones run.
  static void CancelAll();
  static int GetRunningCount();
  // How many evaluations were handed a thread since the program started: what an update cost.
  static std::int64_t StartedCount();
  // Stop polls a running thread this often, sleeping the interval after each poll, before it
  // lets the thread go; 1000 polls of 10 ms unless a test shortens them.
  static void SetStopPolling(int polls, int intervalMs);

  // The value is an angle: its degree form is scaled.
  bool angle = false;
  std::shared_ptr<Handler> handler;

 private:
  // With cancel false the thread is only joined: it has published its final result and has no
  // more than its handler's call left, which a cancel could only break.
  void End(bool cancel);

  znValuePtr value_;
  std::shared_ptr<znResult> cached_;
  std::shared_ptr<znBackgroundEvaluateThread> thread_;
};
