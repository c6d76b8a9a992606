// The symbolic point at a focus of a conic.
#include "geometry/symbolic/SymConstructCConicFocus.h"

#include "geometry/numeric/numeric_scale.h"
#include "geometry/solver/gellipse.h"
#include "geometry/symbolic/SymEllipse.h"
#include "geometry/symbolic/SymGBasicEllipse.h"
#include "geometry/symbolic/SymNumericFallbackStep.h"

void SymConstructCConicFocus::compute() {
  ComputeNumeric();
  gobject* t = target().Get();
  gobject* conic = relation_ ? relation_->other_end(t) : nullptr;
  SymGBasicEllipse* exact = SymGBasicEllipse::ForObject(conic);
  const auto* numeric = dynamic_cast<const gellipse*>(conic);
  SymBasicGeomObj* record = TargetRecord();
  if (!t || !record || !numeric) return;
  if (!exact) {
    if (t->is_defined()) TakeNumericValueAsExact(*t);
    return;
  }
  const s_ellipse& c = numeric->ellipse;
  if (c.type != conic_type::ellipse && c.type != conic_type::hyperbola &&
      c.type != conic_type::parabola)
    return;
  const auto [g1, g2] = c.foci();
  SymEllipse e = exact->GetEllipse();
  SymVector first, second;
  e.FociOfDefinition(&first, &second, g1, g2);
  const std::int32_t index = focus_index();
  if (index == 0 || index == 1) {
    // The numeric step may have moved the target to the other focus: the exact one at its
    // numbers is stored.
    const s_point at = t->position();
    const auto gap = [&](const SymVector& f) {
      return numeric_scale::magnitude(s_vector(f.GetX().Value() - at.x, f.GetY().Value() - at.y));
    };
    record->SetDirection(gap(first) <= gap(second) ? first : second);
  }
  MarkDetermined(*t);
}
