// A background evaluation held at its first pass, for the tests of commands that stop it.
#pragma once

#include "document/results/tests/support/EvaluationGate.h"
#include "document/results/znBackgroundEvaluate.h"
#include "document/results/znBackgroundEvaluateCancel.h"
#include "engine/core/AlgebraCancel.h"
#include "view/tests/support/YieldUntil.h"

// The first evaluation started after construction waits at its first pass. Whatever the test
// does, it is let go, ended and the cancel hook removed before the gate goes.
class HeldEvaluation {
 public:
  HeldEvaluation() { gate_.Hold(0, 1); }
  ~HeldEvaluation() {
    gate_.Release(0);
    znBackgroundEvaluate::CancelAll();
    YieldUntil([] { return znBackgroundEvaluate::GetRunningCount() == 0; }, 120000);
    AlgebraCancel::ClearCanceller();
  }
  HeldEvaluation(const HeldEvaluation&) = delete;
  HeldEvaluation& operator=(const HeldEvaluation&) = delete;

  // Once it waits, the program's cancel hook, which a stopped evaluation's checks consult, is
  // installed: without it a stop could do nothing. Installed earlier, a restart while the
  // evaluation starts could end it before it ever waits.
  bool AwaitWaitingThenHook() {
    if (!gate_.AwaitWaiting(0)) return false;
    AlgebraCancel::SetCanceller(RefCountPtr<AlgebraCancel>(new znBackgroundEvaluateCancel));
    return true;
  }
  bool Waiting() const { return gate_.waiting[0].load(); }

 private:
  EvaluationGate gate_;
};
