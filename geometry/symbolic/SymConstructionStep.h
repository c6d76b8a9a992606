// The frame of a symbolic step: its numeric step joined with the symbolic part, with the reset
// rule and the registration hook that every symbolic step shares.
#pragma once

#include <utility>

#include "geometry/solver/construction.h"
#include "geometry/symbolic/SymBasicGeomObj.h"
#include "geometry/symbolic/SymConstruction.h"
#include "geometry/symbolic/SymNumbersAloneStep.h"

// Numeric is the numeric step; the symbolic step's constructor takes the formula library first,
// then the numeric step's own arguments.
template <class Numeric>
class SymConstructionStep : public Numeric, public SymConstruction {
 public:
  template <class... Args>
  explicit SymConstructionStep(SymFormula* formulas, Args&&... args)
      : Numeric(std::forward<Args>(args)...), SymConstruction(formulas) {}

  // A step that resets, whether the numeric step gave up or the symbolic part met kinds it does
  // not handle, leaves its target without the symbolically determined bit.
  void skip() override {
    Numeric::skip();
    if (const gobject_ptr t = this->target()) ClearDetermined(*t);
  }
  void after_compute() override { RegisterKnownRelations(this->target()); }
  // Only the steps NumbersAloneStep lists serve a pass of numbers; the others derive their exact
  // part in every pass.
  bool numbers_alone() const override { return NumbersAloneStep(*this); }

 protected:
  // The numeric compute; whether it placed the target.
  bool ComputeNumeric() {
    Numeric::compute();
    const gobject_ptr t = this->target();
    return t && t->is_defined();
  }
  // The target's exact record; null when it has none.
  SymBasicGeomObj* TargetRecord() const { return SymBasicGeomObj::ForObject(this->target().Get()); }
  // Stores the exact line and marks the target; a target without a record resets. A step that
  // derives its line whatever the numeric outcome stores it after a numeric reset too, but the
  // target stays unmarked: a reset step never leaves the target symbolically determined.
  void StoreLine(const SymLine& line) {
    SymBasicGeomObj* record = TargetRecord();
    if (!record) {
      skip();
      return;
    }
    record->SetLine(line);
    if (this->valid()) MarkDetermined(*this->target());
  }
};
