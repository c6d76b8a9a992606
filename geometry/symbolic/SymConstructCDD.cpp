// The symbolic point or circle centre from two conditions.
#include "geometry/symbolic/SymConstructCDD.h"

#include <cmath>
#include <utility>

#include "engine/nodes/SymScalarArithmetic.h"
#include "geometry/solver/gcircle.h"
#include "geometry/solver/gob_list.h"
#include "geometry/solver/gobject_cast.h"
#include "geometry/solver/gpoint.h"
#include "geometry/solver/relation_rules.h"
#include "geometry/solver/vertex.h"
#include "geometry/symbolic/QuantitativeSymEdge.h"
#include "geometry/symbolic/SymBaseVector.h"
#include "geometry/symbolic/SymFormula.h"
#include "geometry/symbolic/SymKnownValues.h"
#include "geometry/symbolic/SymVariableContext.h"

namespace {

bool IsIncidence(const edge& e) {
  return Is<gincidence>(e);
}

SymBasicGeomObj* RecordOf(gobject* o) {
  return o ? SymBasicGeomObj::ForObject(o) : nullptr;
}

// Every vertex kind says so (vertex::is_vertex): no cast search needed.
const vertex* AsVertex(const gobject* o) {
  return o && o->is_vertex() ? static_cast<const vertex*>(o) : nullptr;
}

// The centre point object of a circle made from one; null for any other object.
gobject* CentreObject(gobject* o) {
  auto* c = dynamic_cast<gcircle*>(o);
  return c ? c->centre.Get() : nullptr;
}

}  // namespace

void SymConstructCDD::compute() {
  if (!ComputeNumeric()) return;
  SymBasicGeomObj* record = TargetRecord();
  const SymBasicGeomObj* r1 = RecordOf(other1_.Get());
  const SymBasicGeomObj* r2 = RecordOf(other2_.Get());
  if (!record || !formulas() || !context() || !r1 || !r2) {
    skip();
    return;
  }
  // Every path that gives a centre assigns it: null components spare the two integer nodes
  // of a default point.
  SymPoint x{SymScalar(static_cast<RValue*>(nullptr)), SymScalar(static_cast<RValue*>(nullptr))};
  bool named = false;
  if (!ComputeCentre(*record, *r1, *r2, x, named)) {
    skip();
    return;
  }
  if (SymVariableContext* names = context(); names && !named) names->IntroduceVectorVariables(x, 0);
  record->SetDirection(x);
  // Tangent to a circle and through a point of it (or of a concentric one): twice its size.
  if (HasShape<gcircle>(target_) &&
      relation_rules::same_or_concentric_at(*relation1_, *relation2_, *target_) &&
      HasShape<gcircle>(other1_))
    record->SetSize(SymScalar(2) * RadiusOf(*other1_), 1);
  MarkDetermined(*target_);
  RegisterDerivedRelations();
}

bool SymConstructCDD::ComputeCentre(const SymBasicGeomObj& targetRecord, const SymBasicGeomObj& r1,
                                    const SymBasicGeomObj& r2, SymPoint& x, bool& named) {
  gobject* k1 = other1_.Get();
  gobject* k2 = other2_.Get();
  const SymScalar d1 = RelationDistance(*relation1_, side1());
  const SymScalar d2 = RelationDistance(*relation2_, side2());
  const SymFormula& f = *formulas();
  int status = 0;
  if (relation_rules::is_straight(k1) && relation_rules::is_straight(k2)) {
    if (IsIncidence(*relation1_) && IsIncidence(*relation2_))
      x = f.IntersectLines(r1.SymbolicLine(), r2.SymbolicLine(), status);
    else
      x = f.PointAtDistancesFromLines(r1.SymbolicLine(), d1, r2.SymbolicLine(), d2, status);
    return status == 0;
  }
  SymKnownValues known(*context());
  bool found = false;
  // One line-like and one point-like object: the branch is the numeric step's along the line
  // from the point's foot, turned round when the point-like object comes first.
  if (relation_rules::is_straight(k1) != relation_rules::is_straight(k2) &&
      (relation_rules::is_round(k1) || relation_rules::is_round(k2))) {
    const bool lineFirst = relation_rules::is_straight(k1);
    gobject* line = lineFirst ? k1 : k2;
    gobject* round = lineFirst ? k2 : k1;
    const edge& onLine = lineFirst ? *relation1_ : *relation2_;
    const edge& onRound = lineFirst ? *relation2_ : *relation1_;
    const SymScalar dLine = lineFirst ? d1 : d2;
    const SymScalar dRound = lineFirst ? d2 : d1;
    const SymLine l = (lineFirst ? r1 : r2).SymbolicLine();
    const SymPoint p = (lineFirst ? r2 : r1).SymbolicPoint();
    const int b = lineFirst ? branch() : -branch();
    if (IsIncidence(onLine)) {
      if (HasShape<gcircle>(round) && IsIncidence(onRound)) {
        if (gobject* q = FindCommonKnownPoint(round, line)) {
          // The second meeting of the line with the circle: Q reflected through the foot.
          const SymPoint foot = f.FootOfPerpendicular(p, l);
          const SymPoint qp = RecordOf(q)->SymbolicPoint();
          const SymVector v = SymScalar(2) * foot - qp;
          x = SymPoint(v.GetX(), v.GetY());
          return true;
        }
      }
      const SymScalar s = known.PointLineDistance(round, line, found);
      if (!found) known.RecordPointLineDistance(round, line, s);
      x = f.PointAtDistanceBesideLine(p, dRound, l, s, b, status);
    } else {
      const SymScalar s = known.PointLineDistance(round, line, found);
      if (!found) known.RecordPointLineDistance(round, line, s);
      x = f.PointAtDistancesFromPointAndLine(p, dRound, l, dLine, s, b, status);
    }
    return status == 0;
  }
  if (relation_rules::is_round(k1) && relation_rules::is_round(k2)) {
    if (IsTouchingPointOfTangentCircles()) {
      x = f.TouchingPointOfCircles(r1.SymbolicCircle(), r2.SymbolicCircle());
      return true;
    }
    const SymScalar s = known.PointPointDistance(k1, k2, found);
    if (!found) known.RecordPointPointDistance(k1, k2, s);
    const SymPoint p1 = r1.SymbolicPoint();
    const SymPoint p2 = r2.SymbolicPoint();
    SymVariableContext& names = *context();
    // A point target over the same nodes, branch and case takes the named centre kept from the
    // last run: nothing is built or released, only its numbers are refreshed.
    const bool keep =
        names.KeepsThisPass() && Is<gpoint>(target_) && IsDetermined(k1) && IsDetermined(k2);
    SymKeptDerivations::Inputs inputs;
    if (keep) {
      for (const SymPoint* p : {&p1, &p2}) inputs.Add(*p);
      for (const SymScalar* e : {&d1, &d2, &s}) inputs.Add(*e);
      inputs.Add(-branch());
      inputs.Add(SymFormula::CirclesCoincide(d1, d2, s) ? 1 : 0);
      if (names.TakeKeptPoint(target_, SymKeptDerivations::kTwoConditionCentre, inputs, x)) {
        named = true;
        return true;
      }
      names.BeginKeptDerivation();
    }
    const s_point shown = targetRecord.SymbolicPoint().ToNumeric();
    x = f.IntersectCircles(p1, d1, p2, d2, s, -branch(), status, shown);
    if (status == 0) {
      names.IntroduceVectorVariables(x, 0);
      named = true;
    }
    if (keep && status == 0)
      names.EndKeptDerivation(target_, SymKeptDerivations::kTwoConditionCentre, std::move(inputs),
                              x);
    else if (keep)
      names.AbandonKeptDerivation(target_);
    return status == 0;
  }
  return false;
}

bool SymConstructCDD::IsTouchingPointOfTangentCircles() const {
  const auto* k1 = AsVertex(other1_.Get());
  const auto* t = AsVertex(target_.Get());
  if (!k1 || !t) return false;
  return k1->is_tangent(other2_.Get()) && t->is_incident(other1_.Get()) &&
         t->is_incident(other2_.Get());
}

gobject* SymConstructCDD::FindCommonKnownPoint(gobject* circle, gobject* line) const {
  gobject* found = nullptr;
  if (!circle->incident_edges()) return nullptr;
  circle->incident_edges()->for_each([&](gobject& o) {
    if (found || o.is_removed() || !o.is_edge() || !Is<gincidence>(o)) return;
    gobject* q = static_cast<edge&>(o).other_end(circle);
    if (!q || q == target_.Get() || !Is<gpoint>(q) || !IsDetermined(q)) return;
    const vertex* v = AsVertex(q);
    if (v && v->is_incident(line)) found = q;
  });
  return found;
}

void SymConstructCDD::RegisterDerivedRelations() {
  SymVariableContext* names = context();
  if (!names) return;
  gobject* k1 = other1_.Get();
  gobject* k2 = other2_.Get();
  gobject* t = target_.Get();
  const bool inc1 = IsIncidence(*relation1_);
  const bool inc2 = IsIncidence(*relation2_);
  // The target on a circle lies its radius from the centre.
  auto knownDistance = [&](gobject* circle) {
    gobject* centre = CentreObject(circle);
    if (centre && !names->FindDistanceRelation(t, centre))
      names->AddDistanceRelation(t, centre, RadiusOf(*circle));
  };
  SymKnownValues known(*names);
  if (relation_rules::is_straight(k1) && relation_rules::is_straight(k2)) {
    if (inc1) RegisterPointsOnPolarLine(k1, RecordOf(k1)->SymbolicLine());
    if (inc2) RegisterPointsOnPolarLine(k2, RecordOf(k2)->SymbolicLine());
    // On the bisector of a three-point congruence the target is its apex: the two equal sides
    // from it become known distances for later measurements.
    if (inc1 && inc2)
      for (gobject* k : {k1, k2})
        if (Is<gcongruence3>(k)) known.RecordCongruenceDistances(k);
    return;
  }
  if (relation_rules::is_straight(k1) && relation_rules::is_round(k2)) {
    if (inc1) {
      RegisterPointsOnPolarLine(k1, RecordOf(k1)->SymbolicLine());
      if (HasShape<gcircle>(k2) && inc2) known.RecordTangentNormalDirection(t, k2, k1);
    }
    if (inc2 && HasShape<gcircle>(k2)) knownDistance(k2);
    return;
  }
  if (relation_rules::is_round(k1) && relation_rules::is_straight(k2) && inc2) {
    RegisterPointsOnPolarLine(k2, RecordOf(k2)->SymbolicLine());
    if (HasShape<gcircle>(k1) && inc1) known.RecordTangentNormalDirection(t, k1, k2);
  }
  if (relation_rules::is_round(k1) && inc1 && HasShape<gcircle>(k1)) knownDistance(k1);
}

void SymConstructCDD::RegisterPointsOnPolarLine(gobject* lineObject, const SymLine& line) {
  if (line.Normal().Representation().Kind() != SymBaseVector::kPolar) return;
  if (!lineObject->incident_edges()) return;
  lineObject->incident_edges()->for_each([&](gobject& o) {
    if (o.is_removed() || !o.is_edge() || !Is<gincidence>(o)) return;
    gobject* q = static_cast<edge&>(o).other_end(lineObject);
    if (q && q != target_.Get()) RegisterPointDirection(q, line);
  });
}

void SymConstructCDD::RegisterPointDirection(gobject* q, const SymLine& line) {
  SymVariableContext* names = context();
  if (!names || !IsDetermined(q)) return;
  const SymVector normal = line.Normal();
  if (normal.Representation().Kind() != SymBaseVector::kPolar) return;
  gobject* a = Is<gcircle>(q) ? CentreObject(q) : q;
  gobject* b = Is<gcircle>(target_) ? CentreObject(target_.Get()) : target_.Get();
  if (!a || !b) return;
  // Along the line, a quarter turn from the normal, the way the figure shows from a to b.
  const SymScalar theta = normal.Angle();
  const double t = theta.Value().value;
  const s_point pa = a->position(), pb = b->position();
  const double along =
      -std::sin(t) * (pb.x.value - pa.x.value) + std::cos(t) * (pb.y.value - pa.y.value);
  const SymScalar quarter = Pi() / SymScalar(2);
  names->RecordKnownDirection(a, b, along >= 0 ? theta + quarter : theta - quarter);
}
