// The exact value part of a relation with several numbers, each bound in the variable engine.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/RefCountObject.h"
#include "engine/core/ZQReal.h"
#include "engine/nodes/SymScalar.h"
#include "geometry/solver/gexpression.h"
#include "geometry/symbolic/QuantitativeSymEdge.h"

class figure_engine;
class SymScalarFunctional;

// Each component is bound on its own, so that an equation typed with variables follows them while
// the numeric relation is solved. Every component is bound whatever IsBindable answers: that
// answer only says whether the components are homogeneous coefficients that may be rescaled.
class VectorSymEdge : public SymEdge {
 public:
  explicit VectorSymEdge(std::int32_t count) : bindings_(count > 0 ? count : 0) {}

  // The vector value part of a vector difference or coordinates relation; null for any other
  // object.
  static VectorSymEdge* ForRelation(gobject* relation);

  // An index outside the class's range changes nothing.
  virtual void SetComponent(int i, const SymScalar& v) = 0;
  virtual SymScalar Component(int i) const = 0;
  // One number per component.
  virtual void SetNumericComponents(const std::vector<ZQReal>& numbers) = 0;
  // The component as the current numeric figure has it.
  virtual ZQReal NumericComponent(int i) const = 0;
  virtual bool IsBindable() const = 0;

  std::int32_t ComponentCount() const { return static_cast<std::int32_t>(bindings_.size()); }
  // All handles released, then n null ones.
  void Resize(std::int32_t n);
  void ReleaseBindings();
  gexpression* ComponentBinding(int i) const;

  // Each component rewritten against the engine and bound when it holds a variable; the bound
  // ones then take the figure's numbers.
  void BindComponents(figure_engine& engine);
  // The bound numbers, or the components' cached numbers, into SetNumericComponents.
  void UpdateComponents(figure_engine& engine);
  // The figure's numbers into the bound components, rescaled to the components' own scale.
  void ResetBindings();
  // From the last component to the first, each bound vertex is taken out of the variable
  // engine's objects and appended at the end, to be solved again.
  void RequeueBindings(figure_engine& engine);
  bool HasComponentBinding() const;
  // Visits a copy of each component in order, storing it back when the visitor replaced it or
  // changed its cached number.
  void VisitComponents(SymScalarFunctional& visitor);
  // Some component, in order, holds no variable.
  virtual bool HasConstantComponent() const;

  // The ratio of a component's exact number to its numeric one, unbound components first;
  // components nearly zero on either side are never used. False when none serves or the
  // components may not be rescaled (f is then 1).
  bool ScaleFactor(ZQReal& f) const;

 private:
  std::vector<RefCountPtr<gexpression>> bindings_;
};
