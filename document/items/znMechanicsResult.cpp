// The result part of the items that read their values from the mechanics model.
#include "document/items/znMechanicsResult.h"

#include "geometry/mechanics/MechanicsModel.h"
#include "geometry/symbolic/SymVector.h"

// Turns what a mechanics model yields into item results, along a path chosen by valueMode. In mode
// 1 Update remembers the model and puts its numbers straight into the evaluator. In mode 0 it asks
// ComputeSymbolic for a formula and hands that to the generator. The stale flag links the calls:
// an initial value clears it, UpdateOnVariableChange sets it, and Update clears it once a formula
// has been started.
znMechanicsResult::znMechanicsResult(std::shared_ptr<znResultGenerator::Manager> manager,
                                     std::shared_ptr<znBackgroundEvaluate::Handler> handler,
                                     const znResultSettings& settings, int mode,
                                     const znValuePtr& initial)
    : znItemSymbolicResult(std::move(manager), std::move(handler), settings), valueMode(mode) {
  if (HasValue(initial)) {
    generator.evaluator.SetValueNow(initial);
    stale = false;
  }
}

bool znMechanicsResult::NeedsUpdate() {
  return valueMode == 1 || znItemSymbolicResult::NeedsUpdate();
}

bool znMechanicsResult::Update(MechanicsModel* with) {
  const bool symbolic = IsStale();
  if (valueMode != 0 || !znItemSymbolicResult::NeedsUpdate()) {
    if (valueMode == 1) {
      // The model is stored before the numbers are asked for, because GetNumericExpression takes
      // no argument and reads this member.
      model = with;
      generator.evaluator.SetValueNow(MakeValueObject(GetNumericExpression()));
    }
    // Mode 1 returns false even after setting a value, since true is kept for a delivered formula.
    return false;
  }
  znValuePtr value;
  bool changed = false;
  ComputeSymbolic(value, with, changed, false);
  // Leaving here does not clear stale, so a formula that was due stays due for the next update.
  if (!changed || !value) return false;
  // A stale item starts a fresh evaluation under its settings; otherwise the new value simply
  // replaces the old one at once.
  if (symbolic) {
    generator.StartFromSettings(value, true, degrees);
    stale = false;
  } else {
    generator.evaluator.SetValueNow(value);
  }
  return true;
}

znResult znMechanicsResult::GetDirectResult() {
  // Before the first real-mode update there are no numbers yet (they would read 0): a value the
  // item was given, as a file gives one, stands until then.
  if (valueMode != 1 || (!model && HasValue(generator.evaluator.GetValue())))
    return generator.GetResult(true);
  znResult result(MakeValueObject(GetNumericExpression()), znResult::kComplete);
  result.name = generator.GetName();
  result.settings = generator.GetResultSettings(true);
  return result;
}

znResult znMechanicsResult::GetResult(MechanicsModel* with, bool computeNow) {
  if (valueMode != 1 && (!computeNow || !with || !with->HasFreeCoordinates()))
    return generator.GetResult(true);
  if (!computeNow) return GetDirectResult();
  znValuePtr value;
  bool changed = false;
  // Passing true skips the substitution of fixed values, which keeps the formula in the free
  // coordinates.
  ComputeSymbolic(value, with, changed, true);
  znResult result(changed ? value : znValuePtr(), changed ? znResult::kComplete : znResult::kNone);
  result.name = generator.GetName();
  return result;
}

void znMechanicsResult::UpdateOnVariableChange(MechanicsModel* with) {
  if (!generator.GetResultSettings(true).approximation) return;
  // Set before the call because Update reads staleness first to choose between starting an
  // evaluation and replacing the value.
  stale = true;
  Update(with);
}

void znMechanicsResult::ApplyModelConstraints(MechanicsModel& with, SymExpression& expression) {
  if (expression.HoldsScalar()) {
    SymScalar scalar = expression.Object()->AsScalar();
    with.ForEachApplyConstraint(scalar);
    expression = SymExpression(scalar);
    return;
  }
  SymScalar x, y;
  // An expression that is neither a scalar nor made of two components is left unchanged.
  if (expression.IsEmpty() || !expression.Object()->Components(x, y)) return;
  with.ForEachApplyConstraint(x);
  with.ForEachApplyConstraint(y);
  expression = SymExpression(SymVector(x, y, false));
}
