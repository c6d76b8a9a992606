// The symbolic curve-approximation steps and the step of an approximation's point.
#include "geometry/symbolic/SymConstructCurveApproximationSteps.h"

#include <numbers>

#include "engine/nodes/SymScalarArithmetic.h"
#include "geometry/solver/gcurve.h"
#include "geometry/solver/gdependency.h"
#include "geometry/solver/gob_list.h"
#include "geometry/solver/gobject_cast.h"
#include "geometry/solver/relation_index.h"
#include "geometry/symbolic/SymGCurveApproximation.h"
#include "geometry/symbolic/SymNumericFallbackStep.h"
#include "geometry/symbolic/SymVariableContext.h"

namespace {

// The first control-point relation whose index is not the given one.
edge* CurveStepsOtherControl(const gcurve_approximation& a, std::int32_t not_this) {
  if (const sorted_by_ce_type_gob_list* edges = a.incident_edges()) {
    for (gob_cursor walk = edges->cursor(); gobject* o = gob_list::first_unlocked(walk);) {
      auto* e = static_cast<edge*>(o);
      if (Is<gcurve_approximation_point>(e) && relation_index(*e) != not_this) return e;
    }
  }
  return nullptr;
}

}  // namespace

template <class Numeric>
SymGCurveApproximation* SymCurveApproximationStep<Numeric>::Approximation() const {
  return dynamic_cast<SymGCurveApproximation*>(this->target().Get());
}

template <class Numeric>
SymScalar SymCurveApproximationStep<Numeric>::GivenParameter(gobject* point) const {
  SymGCurveApproximation* a = Approximation();
  SymVariableContext* names = this->context();
  if (names && a && a->curve) return names->ParameterOfPointOnCurve(point, a->curve.Get());
  return SymScalar(a && a->curve ? curve_parameter(*a->curve, *point) : ZQReal(0));
}

template <class Numeric>
SymScalar SymCurveApproximationStep<Numeric>::FreeParameter(const gobject& point) const {
  SymGCurveApproximation* a = Approximation();
  const ZQReal t = a && a->curve ? nearest_curve_parameter(*a->curve, point.position()) : ZQReal(0);
  SymVariableContext* names = this->context();
  return names ? names->NewSymbol(t) : SymScalar(t);
}

template <class Numeric>
void SymCurveApproximationStep<Numeric>::StoreFrom(const SymScalar& ta, const SymScalar& ia,
                                                   const SymScalar& tb, const SymScalar& ib) {
  SymGCurveApproximation* a = Approximation();
  if (!a || !this->valid() || !a->is_defined()) return;
  const SymScalar h = (tb - ta) / (ib - ia);
  a->SetSymbolicRange(ta - ia * h, h);
}

void SymConstructCurveApproximation::compute() {
  ComputeNumeric();
  SymGCurveApproximation* a = Approximation();
  if (!a || a->point_count == 0) return;
  edge* q1 = CurveStepsOtherControl(*a, a->point_count);
  edge* q2 = q1 ? CurveStepsOtherControl(*a, relation_index(*q1)) : nullptr;
  if (!q2) return;
  const std::int32_t i1 = relation_index(*q1), i2 = relation_index(*q2);
  const SymScalar t1 = FreeParameter(*q1->other_end(a));
  const SymScalar t2 = FreeParameter(*q2->other_end(a));
  StoreFrom(t1, a->IndexToParameter(i1), t2, a->IndexToParameter(i2));
}

void SymConstructCurveApproximationP::compute() {
  ComputeNumeric();
  SymGCurveApproximation* a = Approximation();
  gobject* given = relation_ ? relation_->other_end(a) : nullptr;
  if (!a || !given || a->point_count == 0 || !valid() || !a->is_defined()) return;
  const std::int32_t ia = relation_index(*relation_);
  const SymScalar ta = GivenParameter(given);
  if (a->closed) {
    // A closed chain spans one turn of the curve.
    const SymScalar h = (Pi() * SymScalar(2)) / a->CountScalar();
    a->SetSymbolicRange(ta - SymScalar(a->normalised_index(ia)) * h, h);
    return;
  }
  edge* other = CurveStepsOtherControl(*a, ia);
  if (!other) return;
  StoreFrom(ta, a->IndexToParameter(ia), FreeParameter(*other->other_end(a)),
            a->IndexToParameter(relation_index(*other)));
}

void SymConstructCurveApproximationPP::compute() {
  ComputeNumeric();
  SymGCurveApproximation* a = Approximation();
  gobject* p1 = relation1_ ? relation1_->other_end(a) : nullptr;
  gobject* p2 = relation2_ ? relation2_->other_end(a) : nullptr;
  if (!a || !p1 || !p2 || a->point_count == 0) return;
  const std::int32_t i1 = relation_index(*relation1_), i2 = relation_index(*relation2_);
  SymScalar t1 = GivenParameter(p1), t2 = GivenParameter(p2);
  t1.Reevaluate();
  t2.Reevaluate();
  // Round curves: the parameters increase with the indices across the seam.
  if (a->source_is_round()) {
    const std::int32_t b1 = a->normalised_index(i1), b2 = a->normalised_index(i2);
    const SymScalar turn = Pi() * SymScalar(2);
    if (b1 > b2 && t1.Value() < t2.Value() + ZQReal(1e-8))
      t1 = t1 + turn;
    else if (b2 > b1 && t2.Value() < t1.Value() + ZQReal(1e-8))
      t2 = t2 + turn;
  }
  StoreFrom(t1, a->IndexToParameter(i1), t2, a->IndexToParameter(i2));
}

void SymConstructCCurveApproximationPoint::compute() {
  ComputeNumeric();
  gobject* t = target().Get();
  auto* a = dynamic_cast<SymGCurveApproximation*>(relation_ ? relation_->other_end(t) : nullptr);
  SymBasicGeomObj* record = TargetRecord();
  if (!t || !record || !valid() || !t->is_defined()) return;
  const std::int32_t i = relation_index(*relation_);
  if (!a) {
    TakeNumericValueAsExact(*t);
    return;
  }
  // A point outside the chain keeps no exact place from this run.
  if (!a->IsValidIndex(i)) {
    skip();
    return;
  }
  if (!a->HasExactRange()) {
    TakeNumericValueAsExact(*t);
    return;
  }
  record->SetPoint(a->SymbolicPointAtParameter(a->IndexToParameter(i)));
  MarkDetermined(*t);
}

bool ChooseSymbolicCurveApproximationConstruction(SymGCurveApproximation& a, SymFormula* owner,
                                                  std::unique_ptr<construction>& step,
                                                  bool create) {
  if (!owner) return a.gcurve_approximation::choose_construction(step, create);
  const std::int32_t n = a.constraint_count();
  edge* first = a.first_open_edge();
  if (!first || first->ce_type() != ce_dependency) return false;
  edge* second = a.next_open_edge();
  edge* third = second ? a.next_open_edge() : nullptr;
  if (n == 1) return offer_step<SymConstructCurveApproximation>(step, create, owner, &a);
  if (n == 2 && second && second->ce_type() == ce_curve_approximation_point)
    return offer_step<SymConstructCurveApproximationP>(step, create, owner, &a, second);
  if (n == 3 && !a.closed && second && third && second->ce_type() == ce_curve_approximation_point &&
      third->ce_type() == ce_curve_approximation_point)
    return offer_step<SymConstructCurveApproximationPP>(step, create, owner, &a, second, third);
  return false;
}
