// The step that gives a typed curve the definition its equation relation holds.
#include "geometry/symbolic/SymConstructFunctionEquation.h"

#include "geometry/solver/gobject_kind.h"
#include "geometry/symbolic/SymFunctionEquation.h"
#include "geometry/symbolic/SymGFunction.h"
#include "geometry/symbolic/SymGParametricCurve.h"

void SymConstructFunctionEquation::compute() {
  gobject* t = target_.Get();
  switch (t ? t->kind() : 0) {
    case gk_function:
      if (const auto* e = dynamic_cast<const SymFunctionEquation*>(relation_.Get()))
        if (auto* f = dynamic_cast<SymGFunction*>(t)) f->SetDefinition(e->Body());
      break;
    case gk_polar_function:
      if (const auto* e = dynamic_cast<const SymFunctionEquation*>(relation_.Get()))
        if (auto* p = dynamic_cast<SymGPolarFunction*>(t))
          p->SetDefinition(e->Body(), e->Variable());
      break;
    case gk_parametric_curve:
    case gk_draggable_parametric_curve:
      if (const auto* e = dynamic_cast<const SymParametricEquations*>(relation_.Get())) {
        if (auto* d = dynamic_cast<SymGDraggableParametricCurve*>(t))
          d->SetDefinition(e->XBody(), e->YBody(), e->Parameter());
        else if (auto* c = dynamic_cast<SymGParametricCurve*>(t))
          c->SetCurve(SymParametricCurve(e->XBody(), e->YBody(), e->Parameter()));
      }
      break;
    default: break;
  }
  mark_computed();
}

bool ChooseFunctionEquationStep(gobject& curve, edge* first, edge* second,
                                std::unique_ptr<construction>& step, bool create) {
  if (!first || second || first->ce_type() != ce_equation) return false;
  if (create) step = std::make_unique<SymConstructFunctionEquation>(&curve, first);
  return true;
}
