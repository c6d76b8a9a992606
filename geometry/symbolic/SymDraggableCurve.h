// Dragging a curve by one of its free variables: which variable to change, and its new value so
// that the curve passes through the dragged point, followed along the drag path.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/ZQReal.h"
#include "engine/nodes/SymScalar.h"

class gobject;
class SymScalarList;

// The drag variables are the free variables of the curve's definition other than its own
// parameter, in canonical order.
class SymDraggableCurve {
 public:
  virtual ~SymDraggableCurve();

  // The new value of variable index when the grabbed point moves from (sx, sy) to (tx, ty):
  // the direct solution, or where the root moved continuously along the path when halving it
  // disagrees with the direct jump.
  virtual ZQReal DragVariable(std::int32_t index, const ZQReal& start, double sx, double sy,
                              double tx, double ty, int& status) const;
  // A value near start for which the curve passes through (x, y); status 2 when found, and
  // start is answered otherwise.
  virtual ZQReal SolveVariable(std::int32_t index, const ZQReal& start, double x, double y,
                               int& status) const;
  virtual ZQReal FindVariableValue(std::int32_t index, double x, double y, int& status) const;
  // The variable the curve's height at the grab parameter is most sensitive to, among those
  // not excluded; -1 when none moves it at all.
  virtual std::int32_t ChooseDragVariable(const ZQReal& grab, const SymScalarList& excluded) const;
  // Zero when the curve passes through (x, y); an empty scalar for curves that do not use it.
  virtual SymScalar TargetResidual(double /*x*/, double /*y*/) const { return SymScalar(); }

  std::int32_t VariableCount() const { return static_cast<std::int32_t>(variables_.size()); }
  ZQReal VariableValue(std::int32_t i) const;
  void SetVariableValue(std::int32_t i, const ZQReal& value);
  SymScalar Variable(std::int32_t i) const;
  std::int32_t IndexOfVariable(const SymScalar& v) const;
  void SetZeroVariablesToOne();

  // The mixin of a function graph, polar graph or draggable parametric curve; null otherwise.
  static SymDraggableCurve* ForObject(gobject* object);

 protected:
  // The variables of the expressions other than the parameter.
  void CollectDragVariables(std::initializer_list<SymScalar> expressions, const SymScalar& own);

 private:
  ZQReal RefineDrag(std::int32_t index, const ZQReal& start, const ZQReal& direct, double px,
                    double py, double qx, double qy, int depth) const;

  std::vector<SymScalar> variables_;
};
