// The exact value part of a relation whose value is one number, bound in the variable engine.
#pragma once

#include "engine/core/RefCountObject.h"
#include "engine/core/ZQReal.h"
#include "engine/nodes/SymScalar.h"
#include "geometry/solver/gexpression.h"

class figure_engine;
class QuantitativeSymEdge;
class SymScalarFunctional;

// Base of the symbolic value parts of relations.
class SymEdge {
 public:
  SymEdge() = default;
  SymEdge(const SymEdge&) = delete;
  SymEdge& operator=(const SymEdge&) = delete;
  virtual SymScalar Value() const { return SymScalar(0); }
  virtual ~SymEdge();

  // The exact value of a distance, angle, direction or direction-between-points relation; the
  // integer 0 for any other relation.
  static SymScalar ValueOfRelation(const gobject* relation);
  // The scalar value part of a distance, angle, direction, radius, animation or proportional
  // point relation; null for any other object.
  static QuantitativeSymEdge* ForRelation(gobject* relation);
};

// Each relation keeps its value in its own members and answers the value operations on them;
// this part binds the value, so that a value in variables follows them and solved numbers come
// back into its cache.
class QuantitativeSymEdge : public SymEdge {
 public:
  virtual SymScalar& ValueRef() = 0;
  virtual void SetValue(const SymScalar& value) = 0;
  virtual void SetNumericValue(const ZQReal& x) = 0;
  virtual ZQReal NumericValue() const = 0;
  virtual bool IsBindable() const = 0;

  // A value that defines a function (f(x) = body) makes the function known to the engine.
  void RegisterValueDefinition(figure_engine& engine);
  // A value without variables is never bound.
  void BindValue(figure_engine& engine);
  void UpdateFromBinding(figure_engine& engine);
  // The relation's number into the binding.
  void PushIntoBinding();
  // Taken out of the variable engine's objects and appended at the end, to be solved again.
  void RequeueValueBinding(figure_engine& engine);
  bool HasValueBinding() const { return binding_.Get() != nullptr; }
  void ReleaseValueBinding() { binding_ = RefCountPtr<gexpression>(); }
  gexpression* Binding() const { return binding_.Get(); }
  void VisitValue(SymScalarFunctional& visitor);

 private:
  RefCountPtr<gexpression> binding_;
};
