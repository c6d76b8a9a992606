// The symbolic curve approximation: exact control points, control-point range and removal.
#include "geometry/symbolic/SymGCurveApproximation.h"

#include <algorithm>

#include "engine/nodes/IntegralRValue.h"
#include "engine/nodes/RValue.h"
#include "engine/nodes/SymScalarArithmetic.h"
#include "engine/nodes/UnevaluatedSumRValue.h"
#include "geometry/solver/gcircle.h"
#include "geometry/solver/gdependency.h"
#include "geometry/solver/gob_list.h"
#include "geometry/solver/gobject_cast.h"
#include "geometry/solver/gobject_kind.h"
#include "geometry/solver/gsegment.h"
#include "geometry/symbolic/SegmentFunction.h"
#include "geometry/symbolic/SymConstructCurveApproximationSteps.h"
#include "geometry/symbolic/SymCount.h"
#include "geometry/symbolic/SymFormula.h"
#include "geometry/symbolic/SymGCurve.h"
#include "geometry/symbolic/SymGPolygonSegment.h"
#include "geometry/symbolic/SymVariableContext.h"

namespace {

std::int32_t ApproxCountFor(const ZQReal& value) {
  std::int32_t n = 3;
  SymCount::CountFor(value, n);
  return n;
}

gobject* ApproxSegmentBetween(const gobject* a, const gobject* b) {
  const sorted_by_ce_type_gob_list* edges = a ? a->incident_edges() : nullptr;
  if (!edges || !b) return nullptr;
  for (gob_cursor walk = edges->cursor(); gobject* o = gob_list::first_unlocked(walk);) {
    if (o->kind() != gk_incidence) continue;
    gobject* other = static_cast<edge*>(o)->other_end(a);
    if (!other || other->kind() != gk_segment) continue;
    const auto& s = static_cast<const gsegment&>(*other);
    if ((s.end1.Get() == a && s.end2.Get() == b) || (s.end1.Get() == b && s.end2.Get() == a))
      return other;
  }
  return nullptr;
}

}  // namespace

SymGCurveApproximation::SymGCurveApproximation(SymFormula* formula, gobject* traced,
                                               const SymScalar& count, const ZQReal& value,
                                               bool is_closed, bool pairs_freely)
    : SymGTwin<gcurve_approximation>(formula, traced, ApproxCountFor(value), is_closed,
                                     pairs_freely),
      SymGeomObj(this),
      count_(count) {}

SymGCurveApproximation::~SymGCurveApproximation() = default;

void SymGCurveApproximation::SetSegmentCount(const ZQReal& value) {
  point_count = ApproxCountFor(value);
  count_.SetValue(ZQReal(point_count));
}

bool SymGCurveApproximation::HasConstantCount() const {
  const RValue* node = count_.Node();
  return node && node->IsConstantExpression();
}

SymScalar SymGCurveApproximation::IndexToParameter(std::int32_t i) const {
  if (i >= 0) return SymScalar(i);
  return count_ + SymScalar(closed ? i : i + 1);
}

SymScalar SymGCurveApproximation::StartParameter() const {
  return exact_range_ ? start_ : SymScalar(start);
}

SymScalar SymGCurveApproximation::StepParameter() const {
  return exact_range_ ? step_ : SymScalar(step);
}

bool SymGCurveApproximation::choose_construction(std::unique_ptr<construction>& chosen,
                                                 bool create) {
  return ChooseSymbolicCurveApproximationConstruction(*this, Formula(), chosen, create);
}

void SymGCurveApproximation::SetSymbolicRange(const SymScalar& s, const SymScalar& d) {
  start_ = s;
  step_ = d;
  exact_range_ = true;
}

SymPoint SymGCurveApproximation::SymbolicPointAtParameter(const SymScalar& t) const {
  return CurvePointAt(StartParameter() + t * StepParameter());
}

SymPoint SymGCurveApproximation::CurvePointAt(const SymScalar& p) const {
  if (SymGCurve* face = SymGCurve::ForObject(curve.Get()); face && SymGCurve::AsGraphObject(face))
    return face->PointAt(p);
  if (SymBasicGeomObj* record = SymBasicGeomObj::ForObject(curve.Get()))
    return record->PointAtParameter(p);
  if (SymGCurve* face = SymGCurve::ForObject(curve.Get())) return face->PointAt(p);
  const s_point q = curve ? curve->point_at(p.Value()) : s_point(0, 0);
  return SymPoint(SymScalar(q.x), SymScalar(q.y));
}

gobject* SymGCurveApproximation::ControlPoint(std::int32_t i) const {
  const sorted_by_ce_type_gob_list* edges = incident_edges();
  if (!edges) return nullptr;
  for (gob_cursor walk = edges->cursor(); gobject* o = gob_list::first_unlocked(walk);) {
    const auto* e = As<gcurve_approximation_point>(o);
    if (e && e->index == i) return e->other_end(this);
  }
  return nullptr;
}

std::vector<gobject*> SymGCurveApproximation::CollectPoints() const {
  std::vector<gobject*> points;
  for (std::int32_t i = 0; i <= highest_; ++i) points.push_back(ControlPoint(i));
  if (!closed) points.push_back(ControlPoint(-1));
  return points;
}

gobject* SymGCurveApproximation::ClosingSegment() const {
  return ApproxSegmentBetween(ControlPoint(highest_), ControlPoint(closed ? 0 : -1));
}

std::vector<gobject*> SymGCurveApproximation::CollectSides() const {
  std::vector<gobject*> sides;
  gobject* previous = nullptr;
  for (std::int32_t i = 0; i <= highest_; ++i) {
    gobject* p = ControlPoint(i);
    if (previous && p)
      if (gobject* s = ApproxSegmentBetween(previous, p)) sides.push_back(s);
    previous = p;
  }
  if (gobject* s = ClosingSegment())
    if (std::find(sides.begin(), sides.end(), s) == sides.end()) sides.push_back(s);
  return sides;
}

bool SymGCurveApproximation::mark_parts_for_removal() {
  if (!has_a(a_removal_mark)) return false;
  bool changed = false;
  for (gobject* side : CollectSides()) {
    if (side->has_a(a_removal_mark)) continue;
    side->set_a(a_removal_mark, true);
    changed = true;
  }
  // The points it made (1 and up) leave with their hold on the curve; its start and end
  // points are the user's and stay.
  for (std::int32_t i = 1; i <= allocated_; ++i) {
    auto* p = static_cast<vertex*>(ControlPoint(i));
    if (!p) continue;
    if (!p->has_a(a_removal_mark) && !p->has_a(a_orphan_mark)) {
      p->set_a(a_orphan_mark, true);
      changed = true;
    }
    for (std::int32_t kind : {gk_on_curve, gk_incidence}) {
      edge* hold = p->find_edge(curve.Get(), kind);
      if (hold && !hold->has_a(a_removal_mark)) {
        hold->set_a(a_removal_mark, true);
        changed = true;
      }
    }
  }
  return changed;
}

bool SymGCurveApproximation::IsClosingPair(std::int32_t a, std::int32_t b) const {
  if (HasConstantCount()) return false;
  const std::int32_t first = closed ? 0 : -1;
  return (a == highest_ && b == first) || (a == first && b == highest_);
}

SymScalar SymGCurveApproximation::SumOverSegments(const SegmentFunction& f, std::int32_t a,
                                                  std::int32_t b) const {
  if (a == b) return SymScalar(0);
  if (b < a) {
    const SymScalar back = SumOverSegments(f, b, a);
    return f.IsAntisymmetric() ? -back : back;
  }
  SymVariableContext* context = Formula() ? Formula()->context() : nullptr;
  const SymScalar k =
      context ? context->NewSymbol(ZQReal(0)) : SymScalar(std::wstring(L"k"), ZQReal(0), false);
  const SymPoint from = SymbolicPointAtParameter(k);
  const SymPoint to = SymbolicPointAtParameter(k + SymScalar(1));
  const SymScalar term = f.Value(from, to);
  const SymScalar lower = IndexToParameter(a);
  const SymScalar upper = IndexToParameter(b);
  auto sum = [&](const SymScalar& lo, const SymScalar& hi) {
    return SymScalar(new UnevaluatedSumRValue(term, k, lo, hi));
  };
  if (a >= 0 || b < 0) return sum(lower, upper);
  SymScalar whole = sum(SymScalar(0), count_ - SymScalar(1));
  if (b >= 1) whole = whole - sum(SymScalar(0), upper - SymScalar(1));
  if (a < -1) whole = whole - sum(lower, count_ - SymScalar(1));
  return f.IsAntisymmetric() ? -whole : whole;
}

SymScalar SymGCurveApproximation::CurveParameter(std::int32_t i) const {
  return StartParameter() + IndexToParameter(i) * StepParameter();
}

SymScalar SymGCurveApproximation::AreaRun(std::int32_t i, std::int32_t j) const {
  if (!IsExact()) return SumOverSegments(SegmentAreaContribution(), i, j);
  if (j < i && !(j == -1 && !closed)) return -AreaRun(j, i);
  const SymScalar t0 = CurveParameter(i);
  const SymScalar t1 = CurveParameter(j);
  gobject* p = ControlPoint(i);
  gobject* q = ControlPoint(j);
  SymVariableContext* context = Formula() ? Formula()->context() : nullptr;
  if (curve && curve->kind() == gk_circle) {
    const auto* c = As<gcircle>(curve.Get());
    SymBasicGeomObj* record = SymBasicGeomObj::ForObject(curve.Get());
    const SymScalar r = record ? record->SymbolicRadius() : SymScalar(curve->radius());
    gobject* centre = c ? c->centre.Get() : nullptr;
    const SymScalar sector = (((t0 - t1) * r) * r) / SymScalar(2);
    if (!centre) return sector;
    return sector + SymGPolygonSegment::StraightArea(p, centre) +
           SymGPolygonSegment::StraightArea(centre, q);
  }
  const SymScalar u = context ? context->NewParameterSymbol(ZQReal(0))
                              : SymScalar(std::wstring(L"u"), ZQReal(0), false);
  const SymPoint at = SymbolicPointAtParameter(u);
  const SymScalar integrand = at.GetY() * at.GetX().Differentiate(u);
  return SymScalar(new IntegralRValue(integrand, u, t0, t1));
}

SymScalar SymGCurveApproximation::PerimeterRun(std::int32_t i, std::int32_t j) const {
  if (!IsExact()) return SumOverSegments(SegmentPerimeterContribution(), i, j);
  if (j < i && !(j == -1 && !closed)) return PerimeterRun(j, i);
  const SymScalar t0 = CurveParameter(i);
  SymScalar t1 = CurveParameter(j);
  if (curve && curve->kind() == gk_circle) {
    SymBasicGeomObj* record = SymBasicGeomObj::ForObject(curve.Get());
    const SymScalar r = record ? record->SymbolicRadius() : SymScalar(curve->radius());
    if (t1.Value().value < t0.Value().value) t1 = t1 + SymScalar(2) * Pi();
    return (t1 - t0) * r;
  }
  SymVariableContext* context = Formula() ? Formula()->context() : nullptr;
  const SymScalar u = context ? context->NewParameterSymbol(ZQReal(0))
                              : SymScalar(std::wstring(L"u"), ZQReal(0), false);
  const SymPoint at = SymbolicPointAtParameter(u);
  const SymScalar dx = at.GetX().Differentiate(u);
  const SymScalar dy = at.GetY().Differentiate(u);
  return SymScalar(
      new IntegralRValue(sqrt(pow(dx, SymScalar(2)) + pow(dy, SymScalar(2))), u, t0, t1));
}
