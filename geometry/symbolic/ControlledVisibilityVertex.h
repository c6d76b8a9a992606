// The visibility part of a symbolic graph object: a condition in the figure's variables, bound
// as an expression vertex of the variable engine.
#pragma once

#include "engine/core/RefCountObject.h"
#include "engine/core/ZQReal.h"
#include "engine/nodes/SymScalar.h"
#include "geometry/solver/gexpression.h"

class figure_engine;
class SymScalarFunctional;
class SymScalarList;

// The object is shown while the condition's value is nonzero. Never copied: a copy of a symbolic
// record starts with a fresh part of its own (no condition, condition 0, no binding).
class ControlledVisibilityVertex {
 public:
  ControlledVisibilityVertex() = default;
  ControlledVisibilityVertex(const ControlledVisibilityVertex&) = delete;
  ControlledVisibilityVertex& operator=(const ControlledVisibilityVertex&) = delete;
  virtual ~ControlledVisibilityVertex();

  // A caller holding the condition may change it: it is refreshed again at the next update. So
  // a write through the reference belongs before that update, never after it.
  virtual SymScalar& Condition();
  virtual void SetConditionValue(const ZQReal& v);
  // What a fresh binding holds before the first solve: shown.
  virtual ZQReal DefaultValue() const { return ZQReal(1.0); }

  // A condition without variables gets no binding; its own cached value decides.
  void BindCondition(figure_engine& engine);
  // Unbound, a settled condition is not re-evaluated: it would store the value it holds. The
  // engine's literal bookkeeping re-evaluates it all the same.
  void UpdateConditionValue(figure_engine& engine);
  void ResetBinding(figure_engine& engine);
  // Hands the bound vertex back to be solved again: taken out of the variable engine's objects
  // and appended at the end.
  void RequeueBinding(figure_engine& engine);
  // Appends to values the variable's value at which the condition reaches 1, when the condition
  // has exactly one variable and a root is found.
  void AnalyseSingleVariable(SymScalarList& values) const;
  bool HasBinding() const { return binding_.Get() != nullptr; }
  gexpression* Binding() const { return binding_.Get(); }
  void VisitCondition(SymScalarFunctional& visitor);
  // The binding is not touched.
  void SetVisibilityCondition(const SymScalar& c);
  // Condition and binding stay.
  void ClearVisibilityCondition() { hasCondition_ = false; }
  // An undefined value shows the object.
  bool IsConditionMet() const;
  // The value the last update stored, read without taking the condition.
  const ZQReal& ConditionValue() const { return condition_.Value(); }
  bool HasCondition() const { return hasCondition_; }
  // A copy of the condition when one is set, else the constant 1; the part is not touched.
  SymScalar ConditionOrOne() const;

 protected:
  void RefreshConditionValue();

 private:
  // True when the condition was last refreshed, and since then nothing could change its value:
  // a constant leaf (a number) held by condition_ alone, written only through the members that
  // clear this. Every point carries such a condition (0), and every solve updates each point.
  bool IsSettledLeaf() const;
  bool RefreshKeepsValue() const;

  bool hasCondition_ = false;
  bool settled_ = false;
  SymScalar condition_;
  RefCountPtr<gexpression> binding_;
};
