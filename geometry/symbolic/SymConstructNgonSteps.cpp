// The symbolic regular-polygon steps and the step of a polygon's corner point.
#include "geometry/symbolic/SymConstructNgonSteps.h"

#include <algorithm>
#include <cmath>

#include "engine/nodes/SymScalarArithmetic.h"
#include "geometry/solver/gobject_kind.h"
#include "geometry/symbolic/SymGNgon.h"
#include "geometry/symbolic/SymNumericFallbackStep.h"
#include "geometry/symbolic/SymTransform.h"
#include "geometry/symbolic/SymTwinValues.h"
#include "geometry/symbolic/SymVariableContext.h"

namespace {

// Places a regular polygon exactly by running the numeric step first and then writing a symbolic
// centre and corner 0 through StorePolygon. Where the known corner is some other corner k, it is
// turned about the centre by 2πk/n to reach corner 0. SymConstructCNgonSpecialPoint reads the two
// stored points back to place a further corner, so it needs both marked determined.
// ChooseSymbolicNgonConstruction picks the polygon's step from its open relations.
SymScalar NgonStepsTurn(const SymScalar& k, const SymScalar& n) {
  return (SymScalar(2) * Pi() * k) / n;
}

SymPoint NgonStepsTurned(const SymPoint& p, const SymScalar& angle, const SymPoint& centre) {
  return SymTransform::Apply(SymTransform::RotationAbout(angle, centre), p);
}

// A null relation gives a null end, so callers can fetch both ends first and test them together in
// one guard.
gobject* NgonStepsFarEnd(const edge_ptr& e, const gobject* from) {
  return e ? e->other_end(from) : nullptr;
}

// The polygon's corner or centre holds an exact value of this run.
bool NgonStepsExact(const gobject_ptr& o) {
  const SymBasicGeomObj* record = SymBasicGeomObj::ForObject(o.Get());
  return record && !record->HoldsNumericStandIn() && SymConstruction::IsDetermined(o.Get());
}

}  // namespace

template <class Numeric>
SymGNgon* SymNgonStep<Numeric>::Polygon() const {
  // Null when the target is not a symbolic polygon; the callers test for that before using it.
  return dynamic_cast<SymGNgon*>(this->target().Get());
}

template <class Numeric>
void SymNgonStep<Numeric>::StorePolygon(const SymPoint& centre, const SymPoint& first_vertex) {
  SymGNgon* ngon = Polygon();
  // The steps call this without testing valid() themselves, so a step that became invalid while
  // its values were built leaves both points untouched.
  if (!ngon || !this->valid()) return;
  for (const auto& [object, value] :
       {std::pair{ngon->centre, centre}, {ngon->corner, first_vertex}}) {
    SymBasicGeomObj* record = SymBasicGeomObj::ForObject(object.Get());
    if (!record) continue;
    // The value goes in before the mark, because NgonStepsExact takes a marked point with a record
    // as holding this run's exact value.
    record->SetPoint(value);
    SymConstruction::MarkDetermined(*object);
  }
}

void SymConstructNgonPP::compute() {
  if (!this->ComputeNumeric()) return;
  SymGNgon* ngon = Polygon();
  gobject* p1 = NgonStepsFarEnd(relation1_, ngon);
  gobject* p2 = NgonStepsFarEnd(relation2_, ngon);
  if (!ngon || !p1 || !p2) return;
  const SymScalar& n = ngon->ParameterScalar();
  const SymPoint a = ExactPointOf(*p1);
  const SymPoint b = ExactPointOf(*p2);
  const SymScalar kj = ngon->VertexAngleParameter(corner_index(*relation2_));
  SymScalar m = kj - ngon->VertexAngleParameter(corner_index(*relation1_));
  // Wraps the corner difference into one turn: with n = 6, parameters 5 and 1 give -4, which
  // becomes 2.
  if (m.Value().value < 0) m = m + n;
  // Half the central angle between the two corners, and the base angle of the triangle they
  // make with the centre.
  const SymScalar phi = (Pi() * m) / n;
  const SymScalar psi = Pi() / SymScalar(2) - phi;
  const SymScalar half = SymScalar(1) / SymScalar(2);
  // Half the chord, so a + d is the chord's midpoint and length is half the chord's length.
  const SymVector d((b.GetX() - a.GetX()) * half, (b.GetY() - a.GetY()) * half, false);
  const SymScalar length = d.Length();
  // Unit normal on the left of the direction from a to b; the centre is found by going against it.
  const SymVector u = SymVector(-d.GetY(), d.GetX(), false) / length;
  // Two corners the polygon puts on one place: the numeric step takes their midpoint.
  const double cosine = std::cos(psi.Value().value);
  // The distance from chord to centre, length · tan(psi). When the corners coincide m is 0, psi is
  // π/2 and the cosine vanishes, so the division has to be avoided.
  const SymScalar h = std::fabs(cosine) < 1e-8 ? SymScalar(0) : (length * sin(psi)) / cos(psi);
  // For a square with corner 0 at (0,0) and corner 1 at (2,0), m = 1, phi = psi = π/4 and h = 1,
  // so the centre is (1,-1). Turning corner 1 by π/2 about it gives (0,0) again.
  const SymPoint centre(a.GetX() + d.GetX() - h * u.GetX(), a.GetY() + d.GetY() - h * u.GetY());
  StorePolygon(centre, NgonStepsTurned(b, NgonStepsTurn(kj, n), centre));
  // The circumradius is half the chord over sin(phi): known for the two corners and corner 0,
  // so that measuring it need not expand the centre.
  SymVariableContext* names = context();
  // The radius divides by sin(phi), so coinciding corners record no distance.
  if (!names || !valid() || std::fabs(std::sin(phi.Value().value)) < 1e-12) return;
  const SymScalar radius = length / sin(phi);
  for (gobject* corner : {p1, p2, ngon->corner.Get()})
    if (corner && !names->FindDistanceRelation(corner, ngon->centre.Get()))
      names->AddDistanceRelation(corner, ngon->centre.Get(), radius);
}

void SymConstructNgonP::compute() {
  if (!this->ComputeNumeric()) return;
  SymGNgon* ngon = Polygon();
  gobject* q = NgonStepsFarEnd(relation_, ngon);
  // The centre is dereferenced below, so a polygon without one is left with its numeric placement
  // only.
  if (!ngon || !q || !ngon->centre) return;
  // A centre its own step placed in this run keeps that value.
  if (free_centre_ && context() && !NgonStepsExact(ngon->centre))
    context()->AssignFreePoint(ngon->centre);
  // Read after the free centre has had its chance to take fresh symbols, so that corner 0 is
  // expressed in the same centre that is stored.
  const SymPoint c = ExactPointOf(*ngon->centre);
  const std::int32_t index = corner_index(*relation_);
  // Corner 0 needs no turn, which keeps a rotation by zero out of its expression.
  if (index == 0) {
    StorePolygon(c, ExactPointOf(*q));
    return;
  }
  const SymScalar k = ngon->VertexAngleParameter(index);
  // Corner 2 of a hexagon is turned by 2π·2/6 = 2π/3. Storing c again also marks the centre
  // determined.
  StorePolygon(c, NgonStepsTurned(ExactPointOf(*q), NgonStepsTurn(k, ngon->ParameterScalar()), c));
}

void SymConstructNgonCenterP::compute() {
  if (!this->ComputeNumeric()) return;
  SymGNgon* ngon = Polygon();
  gobject* c = NgonStepsFarEnd(centre_, ngon);
  gobject* v = NgonStepsFarEnd(corner_, ngon);
  if (!ngon || !c || !v) return;
  // Here the centre is the object at the far end of the relation; StorePolygon copies its value to
  // the polygon's own centre point.
  const SymPoint cp = ExactPointOf(*c);
  const SymPoint vp = ExactPointOf(*v);
  const std::int32_t index = corner_index(*corner_);
  if (index == 0) {
    StorePolygon(cp, vp);
    return;
  }
  const SymScalar k = ngon->VertexAngleParameter(index);
  StorePolygon(cp, NgonStepsTurned(vp, NgonStepsTurn(k, ngon->ParameterScalar()), cp));
}

void SymConstructNgonCenter::compute() {
  if (!this->ComputeNumeric()) return;
  SymGNgon* ngon = Polygon();
  gobject* c = NgonStepsFarEnd(centre_, ngon);
  if (!ngon || !c || !ngon->corner) return;
  // Must come before the corner is read on the next line, so that the stored value carries the
  // fresh symbols.
  if (context()) context()->AssignFreePoint(ngon->corner);
  StorePolygon(ExactPointOf(*c), ExactPointOf(*ngon->corner));
}

void SymConstructNgonCenterSide::compute() {
  if (!this->ComputeNumeric()) return;
  SymGNgon* ngon = Polygon();
  gobject* c = NgonStepsFarEnd(centre_, ngon);
  gobject* s = NgonStepsFarEnd(side_, ngon);
  const SymBasicGeomObj* line = s ? SymBasicGeomObj::ForObject(s) : nullptr;
  if (!ngon || !c || !line || !formulas()) return;
  const SymScalar& n = ngon->ParameterScalar();
  const SymPoint cp = ExactPointOf(*c);
  const SymLine l = line->SymbolicLine();
  // The end found below is taken as the side's lower-numbered corner: a side between corners 2 and
  // 3 gives index 2, hence a turn back by 2π·2/n.
  const std::int32_t index = std::min(corner_index(*side_), second_corner_index(*side_));
  // The apothem is the perpendicular from the centre; turned by half the central angle it
  // passes through the side's end.
  const SymLine towards =
      formulas()->LineAtAngleThroughPoint(l, Pi() / SymScalar(2) + Pi() / n, cp);
  // Set by the intersection; when nonzero there is no usable end, and neither the points nor the
  // radius are written.
  int parallel = 0;
  const SymPoint end = formulas()->IntersectLines(towards, l, parallel);
  if (parallel) return;
  const SymPoint first =
      index == 0 ? end
                 : NgonStepsTurned(end, NgonStepsTurn(ngon->VertexAngleParameter(index), n), cp);
  StorePolygon(cp, first);
  SymVariableContext* names = context();
  if (!names || !valid()) return;
  // The distance's sign depends on which side of the line the centre lies, hence abs. A square
  // with apothem 1 gives 1 / cos(π/4) = √2.
  const SymScalar radius = abs(SignedDistance(cp, l) / cos(Pi() / n));
  if (!names->FindDistanceRelation(ngon->corner.Get(), ngon->centre.Get()))
    names->AddDistanceRelation(ngon->corner.Get(), ngon->centre.Get(), radius);
}

void SymConstructCNgonSpecialPoint::compute() {
  // A flagged step does nothing at all: it neither computes numbers nor calls skip().
  if (skip_flag_) return;
  gobject* t = target().Get();
  auto* ngon = dynamic_cast<SymGNgon*>(NgonStepsFarEnd(relation_, t));
  // Index 0 for a null relation is only a placeholder, since the polygon is then null too and the
  // next test skips the step.
  const std::int32_t index = relation_ ? corner_index(*relation_) : 0;
  if (!ngon || !ngon->has_index(index)) {
    skip();
    return;
  }
  if (!ComputeNumeric()) return;
  SymBasicGeomObj* record = TargetRecord();
  if (!record) {
    skip();
    return;
  }
  // Both points are needed, because the corner is derived from the centre and corner 0 together.
  if (!NgonStepsExact(ngon->centre) || !NgonStepsExact(ngon->corner)) {
    TakeNumericValueAsExact(*t);
    return;
  }
  // Corner 0 is the first vertex itself.
  if (t == ngon->corner.Get()) return;
  record->SetPoint(ngon->SymbolicVertex(SymScalar(index)));
  MarkDetermined(*t);
  // Every corner lies at the circumradius from the centre: known, a measurement of that distance
  // need not expand the turned corner.
  gobject* centre = ngon->centre.Get();
  // An already recorded distance is kept, not replaced.
  if (SymVariableContext* names = context(); names && !names->FindDistanceRelation(t, centre))
    names->AddDistanceRelation(t, centre, ngon->Circumradius());
}

void SymNgonCentreConstruction::compute() {
  null_construction::compute();
  const gobject_ptr t = target();
  // Without this, a centre that no exact step wrote would be left without a value for this run.
  if (t && !NgonStepsExact(t)) TakeNumericValueAsExact(*t);
}

bool ChooseSymbolicNgonConstruction(SymGNgon& ngon, SymFormula* owner,
                                    std::unique_ptr<construction>& step, bool create) {
  // Without a formula owner the polygon is numeric; the qualified call goes straight to the base
  // class's choice.
  if (!owner) return ngon.gngon::choose_construction(step, create);
  const std::int32_t n = ngon.constraint_count();
  gobject* self = &ngon;
  if (n == 0) return offer_step<null_construction>(step, create, self);
  // A count of 2 is placed from the first open relation alone, a count of 4 from the first two.
  if (n != 2 && n != 4) return false;
  edge* first = ngon.first_open_edge();
  if (!first) return false;
  // Continues the walk begun by first_open_edge, so the two calls must stay in this order.
  edge* second = ngon.next_open_edge();
  if (n == 2) {
    // The centre alone: corner 0 stays where it is, on fresh symbols.
    if (first->ce_type() == ce_ngon_center)
      return offer_step<SymConstructNgonCenter>(step, create, owner, &ngon, first);
    if (first->ce_type() != ce_ngon_point) return false;
    return offer_step<SymConstructNgonP>(step, create, owner, &ngon, first, false);
  }
  if (!second) return false;
  if (first->ce_type() == ce_ngon_center && second->ce_type() == ce_ngon_side)
    return offer_step<SymConstructNgonCenterSide>(step, create, owner, &ngon, first, second);
  // The centre is passed as free, so it takes fresh symbols unless its own step already gave it an
  // exact value.
  if (first->ce_type() == ce_ngon_center)
    return offer_step<SymConstructNgonP>(step, create, owner, &ngon, second, true);
  if (first->ce_type() != ce_ngon_point) return false;
  return offer_step<SymConstructNgonPP>(step, create, owner, &ngon, first, second);
}
