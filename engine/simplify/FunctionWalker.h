// A variable-step walk whose points carry the values of a numeric function.
#pragma once

#include "engine/core/ZQReal.h"
#include "engine/simplify/VariableStepWalker.h"

class ZQFunction;

// Keeps its step (Check is always 0); the bracket finders derive from it with their own rule.
class FunctionWalker : public VariableStepWalker {
 public:
  // The function is not owned.
  FunctionWalker(const ZQFunction* function, ZQReal lo, ZQReal hi, ZQReal step, bool twoPointMode);

  ZQReal F(int i) const { return f_[i]; }

 protected:
  int Check() override { return 0; }
  void CopyPoint(int from, int to) override;
  void SetPoint(int i, ZQReal t) override;
  void Save() override;
  void Restore() override;

  const ZQFunction* function_;
  ZQReal f_[3];
  ZQReal savedF_[3];
};
