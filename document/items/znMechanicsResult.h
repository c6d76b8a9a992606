// The result part of the items that read their values from the mechanics model: the reaction
// measures and the resultant accelerations. Their exact values are formulas the model derives
// (simplified in the background); in real mode the model's numbers, shown at once.
#pragma once

#include "document/items/znItemSymbolicResult.h"
#include "engine/simplify/SymExpression.h"

class MechanicsModel;

class znMechanicsResult : public znItemSymbolicResult {
 public:
  // An initial value is taken as complete: no evaluation starts for it.
  znMechanicsResult(std::shared_ptr<znResultGenerator::Manager> manager,
                    std::shared_ptr<znBackgroundEvaluate::Handler> handler,
                    const znResultSettings& settings, int valueMode, const znValuePtr& initial);

  int GetValueMode() override { return valueMode; }
  // A switched mechanics result is updated at once, in either form.
  bool GetSpecialFlag() override { return true; }
  // A real-mode item follows the model after every solve.
  bool NeedsUpdate() override;
  // Computes with the model: the exact formula (started in the background when stale) or, in
  // real mode, the model's numbers at once. Whether an exact value was delivered.
  virtual bool Update(MechanicsModel* model);
  // The formula of the model, with the values the mechanics objects fix put in unless skipped;
  // changed false when there is none.
  virtual void ComputeSymbolic(znValuePtr& value, MechanicsModel* model, bool& changed,
                               bool skipSubstitution) = 0;
  // The model's numbers as a value (zero without a model).
  virtual SymExpression GetNumericExpression() = 0;
  // Real mode: a complete result of the numbers, or before the first real-mode update the
  // value the item was given (read from a file) when it has one; otherwise the evaluator's
  // result.
  znResult GetDirectResult();
  znResult GetValue() override { return GetDirectResult(); }
  // The current result, or with computeNow the model's raw formula (in the free coordinates).
  znResult GetResult(MechanicsModel* model, bool computeNow);
  // Computed again when the settings ask for an approximation.
  void UpdateOnVariableChange(MechanicsModel* model);

  int valueMode = 0;
  // The model of the last real-mode update, which the numeric queries read; not owned.
  MechanicsModel* model = nullptr;

 protected:
  // The substitutions of the model into a scalar or a vector.
  static void ApplyModelConstraints(MechanicsModel& model, SymExpression& expression);
};
