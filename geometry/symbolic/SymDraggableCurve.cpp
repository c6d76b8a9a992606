// Dragging a curve by one of its free variables.
#include "geometry/symbolic/SymDraggableCurve.h"

#include <algorithm>
#include <cmath>

#include "engine/nodes/SymScalarList.h"
#include "engine/simplify/NumericDerivative.h"
#include "engine/simplify/SymScalarFunction.h"
#include "engine/simplify/UnknownDomainRootFinder.h"
#include "geometry/solver/gobject.h"
#include "geometry/solver/gobject_kind.h"

namespace {

constexpr int kDragFound = 2;
constexpr int kDragMaxRefinement = 4;

bool DragBounded(const ZQReal& x) {
  return x.IsFinite() && std::isfinite(x.value) && std::abs(x.value) <= 1e7;
}

int DragFindRoot(const SymScalarFunction& f, double lo, double hi, ZQReal& root) {
  UnknownDomainBisectionRootFinder finder(&f, ZQReal(lo), ZQReal(hi), ZQReal(1e-4), ZQReal(1e-4), 3,
                                          ZQReal(100), UnknownDomainRootFinder::kAnySign);
  return finder.Run(root);
}

}  // namespace

SymDraggableCurve::~SymDraggableCurve() = default;

void SymDraggableCurve::CollectDragVariables(std::initializer_list<SymScalar> expressions,
                                             const SymScalar& own) {
  OrderedSymScalarList list;
  for (const SymScalar& e : expressions) e.CollectVariablesExcept(list, own);
  variables_.clear();
  for (std::int32_t i = 0; i < list.Count(); ++i) variables_.push_back(list.ItemAt(i));
}

ZQReal SymDraggableCurve::VariableValue(std::int32_t i) const {
  if (i < 0 || i >= VariableCount()) return ZQReal(0);
  return variables_[static_cast<std::size_t>(i)].Value();
}

void SymDraggableCurve::SetVariableValue(std::int32_t i, const ZQReal& value) {
  if (i < 0 || i >= VariableCount()) return;
  variables_[static_cast<std::size_t>(i)].SetValueIfUnlocked(value);
}

SymScalar SymDraggableCurve::Variable(std::int32_t i) const {
  if (i < 0 || i >= VariableCount()) return SymScalar();
  return variables_[static_cast<std::size_t>(i)];
}

std::int32_t SymDraggableCurve::IndexOfVariable(const SymScalar& v) const {
  for (std::int32_t i = 0; i < VariableCount(); ++i)
    if (variables_[static_cast<std::size_t>(i)].AsString(15) == v.AsString(15)) return i;
  return -1;
}

void SymDraggableCurve::SetZeroVariablesToOne() {
  for (SymScalar& v : variables_)
    if (v.Value().IsFinite() && v.Value().value == 0) v.SetValue(ZQReal(1.0));
}

std::int32_t SymDraggableCurve::ChooseDragVariable(const ZQReal& grab,
                                                   const SymScalarList& excluded) const {
  const SymScalar r = TargetResidual(grab.value, 0);
  if (!r.Node()) return -1;
  double best = 0;
  std::int32_t chosen = -1;
  for (std::int32_t i = 0; i < VariableCount(); ++i) {
    const SymScalar& v = variables_[static_cast<std::size_t>(i)];
    if (excluded.ContainsEqual(v)) continue;
    const SymScalarFunction f(r, v);
    const ZQApproximateDerivative d(&f, 1);
    const ZQReal slope = d.Evaluate(v.Value());
    if (!slope.IsFinite() || !std::isfinite(slope.value)) continue;
    if (std::abs(slope.value) > best) {
      best = std::abs(slope.value);
      chosen = i;
    }
  }
  return chosen;
}

ZQReal SymDraggableCurve::SolveVariable(std::int32_t index, const ZQReal& start, double x, double y,
                                        int& status) const {
  status = 1;
  const SymScalar r = TargetResidual(x, y);
  if (!r.Node() || index < 0 || index >= VariableCount()) return start;
  const SymScalarFunction f(r, variables_[static_cast<std::size_t>(index)]);
  const ZQApproximateDerivative derivative(&f, 1);
  const ZQReal d = derivative.Evaluate(start);
  const ZQReal f0 = f.Evaluate(start);
  double lo = -1, hi = 1;
  if (DragBounded(d) && std::abs(d.value) >= 1e-8 && f0.IsFinite()) {
    const double t = start.value - 1.5 * f0.value * (1 / d.value);
    lo = std::min(start.value, t);
    hi = std::max(start.value, t);
  }
  ZQReal root = start;
  status = DragFindRoot(f, lo, hi, root);
  return status == kDragFound ? root : start;
}

ZQReal SymDraggableCurve::FindVariableValue(std::int32_t index, double x, double y,
                                            int& status) const {
  status = 1;
  const SymScalar r = TargetResidual(x, y);
  if (!r.Node() || index < 0 || index >= VariableCount()) return ZQReal(0);
  const SymScalarFunction f(r, variables_[static_cast<std::size_t>(index)]);
  ZQReal root(0);
  status = DragFindRoot(f, -1, 1, root);
  return root;
}

ZQReal SymDraggableCurve::DragVariable(std::int32_t index, const ZQReal& start, double sx,
                                       double sy, double tx, double ty, int& status) const {
  const ZQReal direct = SolveVariable(index, start, tx, ty, status);
  if (status != kDragFound) return direct;
  return RefineDrag(index, start, direct, sx, sy, tx, ty, 0);
}

ZQReal SymDraggableCurve::RefineDrag(std::int32_t index, const ZQReal& start, const ZQReal& direct,
                                     double px, double py, double qx, double qy, int depth) const {
  if (depth >= kDragMaxRefinement) return direct;
  const double mx = 0.5 * (px + qx), my = 0.5 * (py + qy);
  int status = 0;
  ZQReal half = SolveVariable(index, start, mx, my, status);
  if (status != kDragFound) return direct;
  ZQReal whole = SolveVariable(index, half, qx, qy, status);
  if (status != kDragFound) return direct;
  if (std::abs(direct.value - whole.value) <= 0.001) return direct;
  half = RefineDrag(index, start, half, px, py, mx, my, depth + 1);
  return RefineDrag(index, half, whole, mx, my, qx, qy, depth + 1);
}

SymDraggableCurve* SymDraggableCurve::ForObject(gobject* object) {
  if (!object) return nullptr;
  switch (object->kind()) {
    case gk_function:
    case gk_polar_function:
    case gk_draggable_parametric_curve: return dynamic_cast<SymDraggableCurve*>(object);
    default: return nullptr;
  }
}
