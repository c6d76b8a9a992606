// The symbolic tangent line of a curve at a point on it.
#include "geometry/symbolic/SymConstructCurveTangent.h"

#include "geometry/solver/gbasic_geomobj.h"
#include "geometry/solver/gobject_kind.h"
#include "geometry/symbolic/SymGCurve.h"
#include "geometry/symbolic/SymLine.h"
#include "geometry/symbolic/SymNumericFallbackStep.h"
#include "geometry/symbolic/SymVariableContext.h"

void SymConstructCurveTangent::compute() {
  gobject* t = target().Get();
  SymGCurve* curve = SymGCurve::ForObject(curve_.Get());
  const std::int32_t kind = curve_ ? curve_->kind() : 0;
  SymBasicGeomObj* record = TargetRecord();
  if (!curve || !record || !point_ || kind == gk_envelope || kind == gk_circle_envelope) {
    ComputeNumeric();
    if (t && t->is_defined()) TakeNumericValueAsExact(*t);
    if (t) ClearDetermined(*t);
    return;
  }
  // The point sits at its exact curve parameter before the numeric tangent reads it.
  SymScalar s;
  if (SymVariableContext* names = context();
      names && names->CurveParameterOfPoint(point_.Get(), curve_.Get(), s)) {
    s.Reevaluate();
    if (gbasic_geomobj* p = as_geomobj(point_.Get())) p->value.c[3] = s.Value();
  }
  ComputeNumeric();
  SymLine m = curve->TangentAtPointObject(*point_);
  const s_line numeric = t->as_line();
  const s_line of_exact = m.ToNumericNormalized();
  if (dot(numeric.normal, of_exact.normal) < ZQReal(0)) m = m.Negated();
  record->SetLine(m);
  SymScalar a = m.A(), b = m.B(), c = m.C();
  a.Reevaluate();
  b.Reevaluate();
  c.Reevaluate();
  s_line drawn(a.Value(), b.Value(), c.Value());
  drawn.normalize();
  if (gbasic_geomobj* line = as_geomobj(t)) line->set_line(drawn);
  MarkDetermined(*t);
}
