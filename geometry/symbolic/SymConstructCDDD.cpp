// The symbolic circle from three conditions: the case of the known objects and its formula.
#include "geometry/symbolic/SymConstructCDDD.h"

#include "engine/nodes/SymScalarArithmetic.h"
#include "geometry/solver/gincidence.h"
#include "geometry/solver/gobject_cast.h"
#include "geometry/solver/gobject_kind.h"
#include "geometry/solver/gtangency.h"
#include "geometry/solver/relation_rules.h"
#include "geometry/solver/vertex.h"
#include "geometry/symbolic/SymCircle.h"
#include "geometry/symbolic/SymFormula.h"
#include "geometry/symbolic/SymKnownValues.h"
#include "geometry/symbolic/SymVariableContext.h"

namespace {

bool CdddIncident(const gobject* a, const gobject* b) {
  const auto* v = dynamic_cast<const vertex*>(a);
  return v && b && v->is_incident(b);
}

bool CdddTangent(const gobject* a, const gobject* b) {
  const auto* v = dynamic_cast<const vertex*>(a);
  return v && b && v->is_tangent(b);
}

}  // namespace

void SymConstructCDDD::compute() {
  if (!ComputeNumeric()) return;
  SymBasicGeomObj* record = TargetRecord();
  SymCircle c;
  if (!record || !formulas() || !context() || ComputeSymbolic(c) != 0) {
    skip();
    return;
  }
  record->SetCircle(c);
  MarkDetermined(*target_);
}

bool SymConstructCDDD::IsTangencyAtKnownPoint(const edge& r1, const edge& r2) const {
  const edge* a = &r1;
  const edge* b = &r2;
  if (Is<gincidence>(b) && Is<gtangency>(a)) std::swap(a, b);
  if (!Is<gincidence>(a) || !Is<gtangency>(b)) return false;
  return CdddIncident(a->other_end(target_.Get()), b->other_end(target_.Get()));
}

bool SymConstructCDDD::HasTangencyAtKnownPoint() const {
  return IsTangencyAtKnownPoint(*relation_[0], *relation_[1]) ||
         IsTangencyAtKnownPoint(*relation_[1], *relation_[2]) ||
         IsTangencyAtKnownPoint(*relation_[0], *relation_[2]);
}

bool SymConstructCDDD::TryTangentAtKnownPoint(int p, int q, int r, SymCircle& out, int& status) {
  gobject* t = target_.Get();
  if (!Is<gincidence>(relation_[p]) || !Is<gincidence>(relation_[q]) ||
      !Is<gtangency>(relation_[r]))
    return false;
  const SymBasicGeomObj* bp = SymBasicGeomObj::ForObject(other_[p].Get());
  const SymBasicGeomObj* bq = SymBasicGeomObj::ForObject(other_[q].Get());
  const SymBasicGeomObj* br = SymBasicGeomObj::ForObject(other_[r].Get());
  // The known points lie on the target circle: neither is itself a circle.
  if (!bp || !bq || !br || !IsPointIncidence(*relation_[p], *t) ||
      !IsPointIncidence(*relation_[q], *t))
    return false;
  const SymLine line = br->SymbolicLine();
  if (CdddIncident(other_[p].Get(), other_[r].Get()))
    out = formulas()->CircleThroughPointTangentAt(bp->SymbolicPoint(), bq->SymbolicPoint(), line,
                                                  status);
  else if (CdddIncident(other_[q].Get(), other_[r].Get()))
    out = formulas()->CircleThroughPointTangentAt(bq->SymbolicPoint(), bp->SymbolicPoint(), line,
                                                  status);
  else
    return false;
  return true;
}

bool SymConstructCDDD::TargetTouchesAll() const {
  return CdddTangent(target_.Get(), other_[0].Get()) &&
         CdddTangent(target_.Get(), other_[1].Get()) && CdddTangent(target_.Get(), other_[2].Get());
}

bool SymConstructCDDD::AllMutuallyTangent() const {
  return CdddTangent(other_[0].Get(), other_[1].Get()) &&
         CdddTangent(other_[1].Get(), other_[2].Get()) &&
         CdddTangent(other_[2].Get(), other_[0].Get()) && TargetTouchesAll();
}

bool SymConstructCDDD::TangentToOtherTwo(int p, int q, int r) const {
  return CdddTangent(other_[p].Get(), other_[q].Get()) &&
         CdddTangent(other_[p].Get(), other_[r].Get()) && TargetTouchesAll();
}

SymCircle SymConstructCDDD::ThroughThreePoints(int& status) {
  SymKnownValues known(*context());
  gobject* k[3] = {other_[0].Get(), other_[1].Get(), other_[2].Get()};
  SymPoint p[3];
  for (int i = 0; i < 3; ++i) p[i] = SymBasicGeomObj::ForObject(k[i])->SymbolicPoint();
  SymScalar k23, k31, k12, d23, d13, d12;
  const bool h23 = known.FindKnownValue(k[1], k[2], k23);
  const bool h31 = known.FindKnownValue(k[2], k[0], k31);
  const bool h12 = known.FindKnownValue(k[0], k[1], k12);
  const bool g23 = known.FindKnownDistance(k[1], k[2], d23);
  const bool g13 = known.FindKnownDistance(k[0], k[2], d13);
  const bool g12 = known.FindKnownDistance(k[0], k[1], d12);
  // A known side and the known directions of the two sides at the corner facing it.
  if (g23 && h31 && h12)
    return formulas()->CircumcircleBySines(p[0], p[1], p[2], d23, k12 - k31, status);
  if (g13 && h23 && h12)
    return formulas()->CircumcircleBySines(p[0], p[1], p[2], d13, k23 - k12, status);
  if (g12 && h23 && h31)
    return formulas()->CircumcircleBySines(p[0], p[1], p[2], d12, k23 - k31, status);
  return formulas()->Circumcircle(p[0], p[1], p[2], status);
}

int SymConstructCDDD::ComputeSymbolic(SymCircle& out) {
  gobject* t = target_.Get();
  SymScalar e[3];
  int b[3];
  const SymBasicGeomObj* rec[3];
  int round[3], straight[3];
  int nr = 0, ns = 0;
  for (int i = 0; i < 3; ++i) {
    gobject* k = other_[i].Get();
    rec[i] = k ? SymBasicGeomObj::ForObject(k) : nullptr;
    if (!k || !rec[i]) return 1;
    e[i] = ConditionOffset(*relation_[i], *t, *k, side_[i]);
    b[i] = relation_rules::radius_coefficient(*relation_[i], *t, side_[i]);
    if (relation_rules::is_round(k))
      round[nr++] = i;
    else
      straight[ns++] = i;
  }
  // Where the target is now: the numeric step has placed it.
  const s_circle near = t->as_circle();
  const bool doubleRoot = HasTangencyAtKnownPoint();
  SymFormula& f = *formulas();
  int status = 0;
  auto point = [&](int i) { return rec[i]->SymbolicPoint(); };
  auto line = [&](int i) { return rec[i]->SymbolicLine(); };
  auto circle = [&](int i) { return rec[i]->SymbolicCircle(); };
  switch (nr) {
    case 3: {
      if (IsPointIncidence(*relation_[0], *t) && IsPointIncidence(*relation_[1], *t) &&
          IsPointIncidence(*relation_[2], *t)) {
        out = ThroughThreePoints(status);
        return status;
      }
      // The closed forms stand only where they give the circle the numeric step placed.
      if (AllMutuallyTangent()) {
        out = f.CircleTangentToThreeTangentCircles(circle(0), b[0], circle(1), b[1], circle(2),
                                                   b[2], near, status);
        if (status == 0) return status;
        status = 0;
      }
      out = f.CircleFromThreeCircleConditions(point(0), e[0], b[0], point(1), e[1], b[1], point(2),
                                              e[2], b[2], near, status, doubleRoot);
      return status;
    }
    case 2: {
      const int i = round[0], j = round[1], l = straight[0];
      if (TryTangentAtKnownPoint(i, j, l, out, status)) return status;
      if (AllMutuallyTangent()) {
        out = f.CircleTangentToLineAndTwoTangentCircles(circle(i), b[i], circle(j), b[j], line(l),
                                                        near, status);
        if (status == 0) return status;
        status = 0;
      }
      out = f.CircleFromTwoCirclesAndLine(point(i), e[i], b[i], point(j), e[j], b[j], line(l), e[l],
                                          b[l], -side_[l], near, status, doubleRoot);
      return status;
    }
    case 1: {
      const int c = round[0], l1 = straight[0], l2 = straight[1];
      if (TangentToOtherTwo(c, l1, l2)) {
        out = f.CircleTangentToTwoLinesAndCircle(circle(c), line(l1), line(l2), near, status);
        if (status == 0) return status;
        status = 0;
      }
      out = f.CircleFromCircleAndTwoLines(point(c), e[c], b[c], line(l1), e[l1], b[l1], -side_[l1],
                                          line(l2), e[l2], b[l2], -side_[l2], near, status,
                                          doubleRoot);
      return status;
    }
    default:
      out = f.CircleFromThreeLines(line(0), e[0], b[0], -side_[0], line(1), e[1], b[1], -side_[1],
                                   line(2), e[2], b[2], -side_[2], status);
      return status;
  }
}
