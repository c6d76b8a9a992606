// The symbolic conic of an equation relation.
#include "geometry/symbolic/SymConstructConicEquation.h"

#include "geometry/solver/gellipse.h"
#include "geometry/symbolic/SymEllipse.h"
#include "geometry/symbolic/SymEllipseEquation.h"
#include "geometry/symbolic/SymGBasicEllipse.h"
#include "geometry/symbolic/SymNumericFallbackStep.h"

namespace {

SymCanonicalConic ConicEquationKind(conic_type t) {
  switch (t) {
    case conic_type::ellipse: return SymCanonicalConic::Ellipse;
    case conic_type::hyperbola: return SymCanonicalConic::Hyperbola;
    case conic_type::parabola: return SymCanonicalConic::Parabola;
    default: return SymCanonicalConic::General;
  }
}

}  // namespace

void SymConstructConicEquation::compute() {
  ComputeNumeric();
  auto* t = dynamic_cast<gellipse*>(target().Get());
  SymGBasicEllipse* conic = SymGBasicEllipse::ForObject(t);
  const auto* equation = dynamic_cast<const SymEllipseEquation*>(relation_.Get());
  if (!t || !valid()) return;
  if (!conic || !equation) {
    TakeNumericValueAsExact(*t);
    return;
  }
  SymEllipse e = equation->Conic();
  e.SetKind(ConicEquationKind(t->ellipse.type));
  if (dot(t->ellipse.axis_vectors().first, e.ToNumeric().axis_vectors().first) < ZQReal(0))
    e.FlipSecondPoint();
  conic->SetEllipse(e);
  t->ellipse = e.ToNumeric();
  t->set_c(gobject::c_known, true);
  t->set_a(gobject::a_defined, true);
  MarkDetermined(*t);
}
