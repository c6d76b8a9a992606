// Background evaluations held at their first pass, for the tests of commands that stop them.
#pragma once

#include "document/results/tests/support/EvaluationGate.h"
#include "document/results/znBackgroundEvaluate.h"
#include "document/results/znBackgroundEvaluateCancel.h"
#include "engine/core/AlgebraCancel.h"
#include "view/tests/support/YieldUntil.h"

// Every evaluation started after construction waits at its first pass. One that its evaluator
// restarts or stops gives up there, so the evaluation left waiting is the latest one: adding an
// expression and updating the results again holds the update's evaluation, not the one the
// update replaced. Whatever the test does, they are let go, ended and the cancel hook removed
// before the gate goes.
class HeldEvaluation {
 public:
  HeldEvaluation() { gate_.HoldEvery(1); }
  ~HeldEvaluation() {
    gate_.ReleaseEvery();
    znBackgroundEvaluate::CancelAll();
    YieldUntil([] { return znBackgroundEvaluate::GetRunningCount() == 0; }, 120000);
    AlgebraCancel::ClearCanceller();
  }
  HeldEvaluation(const HeldEvaluation&) = delete;
  HeldEvaluation& operator=(const HeldEvaluation&) = delete;

  // Once one waits, the program's cancel hook, which a stopped evaluation's checks inside a pass
  // consult, is installed as the program has it.
  bool AwaitWaitingThenHook() {
    if (!gate_.AwaitAnyWaiting()) return false;
    AlgebraCancel::SetCanceller(RefCountPtr<AlgebraCancel>(new znBackgroundEvaluateCancel));
    return true;
  }
  bool Waiting() const { return gate_.AnyWaiting(); }
  int WaitingCount() const {
    int count = 0;
    for (const auto& w : gate_.waiting) count += w.load() ? 1 : 0;
    return count;
  }
  // How many evaluations reached their first pass since construction.
  int Started() const { return gate_.next.load(); }
  // The last evaluation to reach its first pass is among those waiting.
  bool LatestWaiting() const {
    const int started = Started();
    return started > 0 && gate_.waiting[(started - 1) % EvaluationGate::kTickets].load();
  }

 private:
  EvaluationGate gate_;
};
