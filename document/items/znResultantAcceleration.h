// The acceleration of a freed constraint: the item that holds the model's free coordinate of the
// constraint and, when visible, shows its acceleration (a vector for a coordinate pair).
#pragma once

#include "document/items/znAttachedItem.h"
#include "document/items/znMechanicsResult.h"

class FreeConstraint;

class znResultantAcceleration : public znAttachedItem, public znMechanicsResult {
 public:
  // The free coordinate must already be in the document's model; the constraint is marked
  // freed.
  znResultantAcceleration(const gobject_ptr& freeConstraint, const znResultSettings& settings,
                          std::shared_ptr<znResultGenerator::Manager> manager,
                          std::shared_ptr<znBackgroundEvaluate::Handler> handler,
                          const znItemHandle& constraint, int valueMode, const znValuePtr& initial,
                          bool visible);

  void Accept(znItemVisitor& visitor, const znItemHandle& self) override;
  // Mechanics outputs.
  int GetDisplayCategory() const override { return 34; }
  gobject_ptr GetGeometry() const override { return free_; }
  wxString GetTypeName() const override;
  bool GetResultSettings(znResultSettings& settings) override;
  bool SetResultSettings(const znResultSettings& settings) override;
  int GetResultCount() const override { return 1; }
  znResult GetResult(int index) override;
  int GetResultMode() const override { return valueMode; }

  // Until the model has derived the acceleration the item has no value.
  bool Update(MechanicsModel* with) override;
  void ComputeSymbolic(znValuePtr& value, MechanicsModel* with, bool& changed,
                       bool skipSubstitution) override;
  SymExpression GetNumericExpression() override;
  ZQReal ComputeNumericValue(figure_engine* engine) override;
  s_vector GetNumericVector();

  // Null when the object is no free coordinate.
  FreeConstraint* GetFreeConstraint() const;
  // Parent 0 is a coordinate or vector-coefficient constraint.
  bool IsVectorTarget() const;
  bool IsAttachedTo(const gobject_ptr& object) const;
  void OnObjectChanged(const gobject_ptr& old, const gobject_ptr& replacement);
  void ClearParentFreed();

  // Shown with its result; an invisible one only frees its constraint.
  bool visible;

 private:
  gobject_ptr free_;
};
