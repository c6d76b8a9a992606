// The velocity and acceleration of a moving quantity, given by the parent item: a point's
// position (or a coordinate or vector coefficient measure's), a distance, an angle, a
// direction, an area, a perimeter or a radius. Two results, from the mechanics model.
#pragma once

#include <cstdint>

#include "document/items/znAttachedItem.h"
#include "document/items/znItemTwoSymbolicResults.h"
#include "document/items/znSelectionMark.h"
#include "engine/simplify/SymExpression.h"

class MechanicsModel;

class znVelocityAccelerationMeasure : public znAttachedItem, public znItemTwoSymbolicResults {
 public:
  // A given value completes its evaluator at once; a missing one leaves the measure stale.
  znVelocityAccelerationMeasure(const znResultSettings& velocitySettings,
                                const znResultSettings& accelerationSettings,
                                std::shared_ptr<znResultGenerator::Manager> manager,
                                std::shared_ptr<znBackgroundEvaluate::Handler> handler,
                                const znItemHandle& parent, int valueMode,
                                const znValuePtr& velocity = nullptr,
                                const znValuePtr& acceleration = nullptr);

  void Accept(znItemVisitor& visitor, const znItemHandle& self) override;
  // Mechanics outputs.
  int GetDisplayCategory() const override { return 34; }
  bool IsSelected() const override { return selected; }
  void SetSelected(bool select) override { selected = select; }
  bool IsMeasure() const override { return true; }
  // The velocity's settings; both take new ones.
  bool GetResultSettings(znResultSettings& settings) override;
  bool SetResultSettings(const znResultSettings& settings) override;
  // Index 0 the velocity's, 1 the acceleration's; false for any other.
  bool GetResultSettings(znResultSettings& settings, int index);
  bool SetResultSettings(const znResultSettings& settings, int index);
  int GetResultCount() const override { return 2; }
  // Index 1 the acceleration, 0 or below the velocity, above 1 nothing.
  znResult GetResult(int index) override;
  int GetResultMode() const override { return valueMode; }
  wxString GetTypeName() const override;

  // Symbolic only: stale, or either evaluation neither running nor complete.
  bool IsPending();
  bool NeedsUpdate();
  // Exact derivatives (started in the background when pending) or, in real mode, the model's
  // numbers at once. Whether exact values were delivered.
  bool Update(MechanicsModel* model);
  void UpdateOnVariableChange(MechanicsModel* model);
  // The exact derivatives of the parent's quantity; false, the outputs untouched, for a gone
  // parent or one of another kind.
  bool ComputeSymbolic(MechanicsModel* model, znValuePtr& velocity, znValuePtr& acceleration,
                       bool skipSubstitution);
  // The numbers, from the model of the last update; untouched without one or for another kind.
  void ComputeNumericScalars(ZQReal& velocity, ZQReal& acceleration);
  void ComputeNumericVectors(s_vector& velocity, s_vector& acceleration);
  void GetNumericExpressions(SymExpression& velocity, SymExpression& acceleration);
  void GetDirectResults(znResult& velocity, znResult& acceleration) override;
  // Real mode, or asked now with free coordinates: the exact derivatives; otherwise the
  // evaluators' results.
  void GetResults(MechanicsModel* model, znResult& velocity, znResult& acceleration,
                  bool computeNow);
  bool IsVectorNumeric() const;
  bool IsOnPoint() const;
  bool IsAttachedTo(const std::shared_ptr<znItem>& item) const;

  znSelectionFlag selected;
  int valueMode;
  MechanicsModel* model = nullptr;
  // The result the user picked: 1 the velocity, 2 the acceleration, anything else none.
  std::int32_t chosenResult = 0;
};
