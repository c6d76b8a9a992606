// The engine's cancel hook for background evaluations, registered once at start-up.
#pragma once

#include "engine/core/AlgebraCancel.h"

// A Stop interrupts its evaluation at any check; CancelAll only inside a pass. Other threads
// are never cancelled.
class znBackgroundEvaluateCancel : public AlgebraCancel {
 public:
  bool ShouldCancel() override;
};
