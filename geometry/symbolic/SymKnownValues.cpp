// Known values between graph objects: distances and directions found among stored relations or
// computed from the objects' symbolic values, and angles from known sides and heights.
#include "geometry/symbolic/SymKnownValues.h"

#include <cmath>
#include <vector>

#include "engine/core/AlgebraException.h"
#include "engine/core/QuirelleAssert.h"
#include "engine/nodes/RVReal.h"
#include "engine/nodes/SymScalarArithmetic.h"
#include "geometry/numeric/s_circle.h"
#include "geometry/numeric/s_line.h"
#include "geometry/numeric/s_vector.h"
#include "geometry/solver/edge.h"
#include "geometry/solver/gangle.h"
#include "geometry/solver/gcircle.h"
#include "geometry/solver/gcongruence3.h"
#include "geometry/solver/gcongruence4.h"
#include "geometry/solver/gob_list.h"
#include "geometry/solver/gobject_kind.h"
#include "geometry/solver/gsegment.h"
#include "geometry/solver/vertex.h"
#include "geometry/symbolic/QuantitativeSymEdge.h"
#include "geometry/symbolic/SymBasicGeomObj.h"
#include "geometry/symbolic/SymCoordinates.h"
#include "geometry/symbolic/SymGeometryFormulas.h"
#include "geometry/symbolic/SymVariableContext.h"

namespace {

// The kind distance words: a d name from the distance between two objects.
constexpr std::int32_t kObjectDistance = 1;

// The object's kind, with both circle vertices read as circles.
std::int32_t MeasuredKind(const gobject* o) {
  if (!o) return 0;
  const std::int32_t k = o->kind();
  if (k == gk_basic_circle && o->shape_kind() == gk_circle) return gk_circle;
  return k;
}

bool IsPointLike(std::int32_t k) {
  return k == gk_point || k == gk_congruence3 || k == gk_congruence4;
}

bool IsLineLike(std::int32_t k) {
  return k == gk_line || k == gk_segment;
}

bool IsCircle(std::int32_t k) {
  return k == gk_circle;
}

SymBasicGeomObj* RecordOf(gobject* o) {
  return o ? SymBasicGeomObj::ForObject(o) : nullptr;
}

// A congruence copy's point is that of the object it copies.
SymPoint PointOf(gobject* o) {
  const SymBasicGeomObj* r = RecordOf(SymKnownValues::StandIn(o));
  return r ? r->SymbolicPoint() : SymPoint();
}

SymLine LineOf(gobject* o) {
  const SymBasicGeomObj* r = RecordOf(o);
  return r ? r->SymbolicLine() : SymLine();
}

SymCircle CircleOf(gobject* o) {
  const SymBasicGeomObj* r = RecordOf(o);
  return r ? r->SymbolicCircle() : SymCircle();
}

SymScalar RadiusOf(gobject* o) {
  const SymBasicGeomObj* r = RecordOf(o);
  return r ? r->SymbolicRadius() : SymScalar(0);
}

// The centre object of a circle drawn about a point; null for any other object.
gobject* CentreOf(gobject* o) {
  auto* c = dynamic_cast<gcircle*>(o);
  return c ? c->centre.Get() : nullptr;
}

gcongruence3* ThreePoint(gobject* o) {
  return o && o->kind() == gk_congruence3 ? dynamic_cast<gcongruence3*>(o) : nullptr;
}

// The end of the three-point congruence paired with p; null when p is neither end.
gobject* OtherEndOf(const gcongruence3& k, const gobject* p) {
  if (p && k.first_end.Get() == p) return k.second_end.Get();
  if (p && k.second_end.Get() == p) return k.first_end.Get();
  return nullptr;
}

SymScalar ValueOfRelation(const edge* r) {
  return SymEdge::ValueOfRelation(r);
}

// The context's relation look-ups find edges only: every line step asks, and the cast across
// the hierarchy cost it more than the look-up.
edge* AsEdge(gobject* found) {
  edge* e = found && found->is_edge() ? static_cast<edge*>(found) : nullptr;
  QUIRELLE_ASSERT(e == dynamic_cast<edge*>(found));
  return e;
}

bool HasDirectionEdge(const sorted_by_ce_type_gob_list& edges) {
  for (gob_cursor walk = edges.cursor(); gobject* e = gob_list::first_unlocked(walk);)
    if (e->ce_type() == ce_direction_between_points || e->ce_type() == ce_angle) return true;
  return false;
}

// The context's lookups: the engine's constraints first, then the relations it stored. Its
// distance lookup also finds incidences and tangencies, which share the distance class.
class ContextRelations : public SymKnownValues::Relations {
 public:
  explicit ContextRelations(SymVariableContext& context) : context_(context) {}
  edge* FindDistanceRelation(gobject* a, gobject* b) override {
    return AsEdge(context_.FindDistanceRelation(a, b));
  }
  edge* FindDirectionRelation(gobject* a, gobject* b) override {
    return AsEdge(context_.FindDirectionRelation(a, b));
  }
  void AddDistanceRelation(gobject* a, gobject* b, const SymScalar& value) override {
    context_.AddDistanceRelation(a, b, value);
  }
  void AddDirectionRelation(gobject* a, gobject* b, const SymScalar& value) override {
    context_.RecordKnownDirection(a, b, value);
  }
  void AddOrientedDirectionRelation(gobject* a, gobject* b, const SymScalar& value,
                                    const ZQReal& angle) override {
    context_.RecordOrientedDirection(a, b, value, angle);
  }
  // The engine's direction and angle edges lie in the lists of both their ends; the context
  // indexes the ends of its own and of its coordinates.
  // The edge walk's answer is kept in o's record: every line step asks it of both its ends.
  bool MayKnowDirectionOf(gobject* o) override {
    if (!o || context_.StoresDirectionOf(o)) return true;
    const sorted_by_ce_type_gob_list* edges = o->incident_edges();
    if (!edges) return false;
    SymBasicGeomObj* record = RecordOf(o);
    const std::uint64_t stamp = record ? context_.IncidenceStamp() : 0;
    bool kept = false;
    if (record && record->KeptDirectionEdges(stamp, kept)) {
      QUIRELLE_ASSERT(kept == HasDirectionEdge(*edges));
      return kept;
    }
    const bool found = HasDirectionEdge(*edges);
    if (stamp != 0) record->KeepDirectionEdges(stamp, found);
    return found;
  }
  bool KnownCoordinates(gobject* p, SymPoint& out) override {
    const auto* found =
        dynamic_cast<const SymCoordinates*>(context_.FindKnownRelation(ce_coordinates, p, nullptr));
    if (!found) return false;
    out = SymPoint(found->Coordinates().GetX(), found->Coordinates().GetY());
    return true;
  }

 private:
  SymVariableContext& context_;
};

bool PlacedThisRun(const gobject* o) {
  return o && o->has_a(gobject::a_run_context_mark);
}

SymScalar HalfPiTimes(int k) {
  return (SymScalar(k) * Pi()) / SymScalar(2);
}

// Edges are copied out first: the lookups made for each one walk incident edges themselves,
// and the walk's cursor belongs to the vertex.
std::vector<edge*> EdgesOf(gobject* o) {
  std::vector<edge*> edges;
  auto* v = dynamic_cast<vertex*>(o);
  if (!v) return edges;
  for (edge* e = v->first_edge(); e; e = v->next_edge()) edges.push_back(e);
  return edges;
}

edge* EdgeBetween(gobject* a, gobject* b, std::int32_t kind) {
  auto* v = dynamic_cast<vertex*>(a);
  return v ? v->find_edge(b, kind) : nullptr;
}

// The half-turn and sense the angle relation of the current figure would carry from the first
// segment to the second.
SymScalar OrientedByFigure(gobject* first, gobject* second, const SymScalar& angle) {
  RefCountPtr<gangle> probe(new gangle(first, second, ZQReal(0), 0, 1));
  SymScalar out = angle;
  if (probe->half_turn()) out = out + Pi();
  if (!probe->sense()) out = -out;
  return out;
}

// The common end Q of two segments and their other ends R (first) and S (second).
bool SegmentCorner(gobject* first, gobject* second, gobject*& q, gobject*& r, gobject*& s) {
  auto* s1 = dynamic_cast<gsegment*>(first);
  auto* s2 = dynamic_cast<gsegment*>(second);
  if (!s1 || !s2 || first->kind() != gk_segment || second->kind() != gk_segment) return false;
  q = s1->shared_end(*s2);
  if (!q) return false;
  r = s1->end1.Get() == q ? s1->end2.Get() : s1->end1.Get();
  s = s2->end1.Get() == q ? s2->end2.Get() : s2->end1.Get();
  return r && s;
}

}  // namespace

bool SymKnownValues::SameValue(const SymScalar& x, const SymScalar& y) {
  // Two floating constants (the values the user's distances carry): the simplification drops a
  // constant within the node tolerance of zero and folds the others into one, whose zero test
  // gives the answer; building and simplifying the sum costs a drag far more.
  const auto* a = dynamic_cast<const RVReal*>(x.Node());
  const auto* b = dynamic_cast<const RVReal*>(y.Node());
  if (a && b && a->Value().IsFinite() && b->Value().IsFinite()) {
    if (a->IsZero() || b->IsZero()) return a->IsZero() && b->IsZero();
    return SymScalar(a->Value() + (-b->Value())).IsZero();
  }
  try {
    return (x - y).RationalSimplify().IsZero();
  } catch (const AlgebraException&) {
    return false;
  }
}

SymKnownValues::Relations::~Relations() = default;

bool SymKnownValues::Relations::MayKnowDirectionOf(gobject*) {
  return true;
}

SymKnownValues::SymKnownValues(SymVariableContext& context)
    : context_(context), own_(std::make_unique<ContextRelations>(context)), relations_(*own_) {}

SymKnownValues::SymKnownValues(SymVariableContext& context, Relations& relations)
    : context_(context), relations_(relations) {}

SymKnownValues::~SymKnownValues() = default;

gobject* SymKnownValues::StandIn(gobject* o) {
  if (gcongruence3* k = ThreePoint(o)) return k->apex ? k->apex.Get() : o;
  if (o && o->kind() == gk_congruence4) {
    // The anchor is held uncounted; the point of its own segments is the counted one.
    if (auto* k = dynamic_cast<gcongruence4*>(o))
      for (std::int32_t i = 0; i < 4; ++i)
        if (k->point(i) && k->point(i) == k->anchor_member()) return k->point(i);
  }
  return o;
}

SymScalar SymKnownValues::DistanceBetween(gobject* a, gobject* b) const {
  const std::int32_t ka = MeasuredKind(a), kb = MeasuredKind(b);
  if (IsPointLike(ka)) {
    if (IsPointLike(kb)) return Distance(PointOf(a), PointOf(b));
    if (IsLineLike(kb)) return SignedDistance(PointOf(a), LineOf(b));
    if (IsCircle(kb)) return Distance(PointOf(a), CircleOf(b));
  } else if (IsLineLike(ka)) {
    if (IsPointLike(kb)) return SignedDistance(PointOf(b), LineOf(a));
    if (IsLineLike(kb)) return Distance(LineOf(a), LineOf(b));
    if (IsCircle(kb)) return Distance(LineOf(a), CircleOf(b));
  } else if (IsCircle(ka)) {
    if (IsPointLike(kb)) return Distance(PointOf(b), CircleOf(a));
    if (IsLineLike(kb)) return Distance(LineOf(b), CircleOf(a));
    if (IsCircle(kb)) return Distance(CircleOf(a), CircleOf(b));
  }
  return SymScalar(0);
}

// A relation of the distance class, read as the distance between the centres it implies.
bool SymKnownValues::ConvertedDistance(gobject* a, gobject* b, SymScalar& out) {
  const edge* r = relations_.FindDistanceRelation(a, b);
  if (!r) return false;
  gobject* first = r->first_end();
  gobject* second = r->second_end();
  const std::int32_t k1 = MeasuredKind(first), k2 = MeasuredKind(second);
  switch (r->kind()) {
    case gk_incidence:
      // A point on a circle lies at the radius from the centre.
      out = IsCircle(k2) ? RadiusOf(second) : SymScalar(0);
      return true;
    case gk_tangency:
      if (IsCircle(k1) && IsCircle(k2)) {
        const SymScalar r1 = RadiusOf(first), r2 = RadiusOf(second);
        const ZQReal d = distance(first->as_circle().centre, second->as_circle().centre);
        if (!(d < r1.Value()) && !(d < r2.Value()))
          out = r1 + r2;
        else
          out = r1.Value() > r2.Value() ? r1 - r2 : r2 - r1;
        return true;
      }
      if (IsCircle(k1) != IsCircle(k2) && (IsLineLike(k1) || IsLineLike(k2))) {
        gobject* circle = IsCircle(k1) ? first : second;
        gobject* line = IsCircle(k1) ? second : first;
        const SymScalar radius = RadiusOf(circle);
        out = signed_distance(circle->as_circle().centre, line->as_line()) > ZQReal(0) ? radius
                                                                                       : -radius;
        return true;
      }
      out = SymScalar(0);
      return true;
    default: out = ValueOfRelation(r); return true;
  }
}

bool SymKnownValues::FindKnownDistance(gobject* a, gobject* b, SymScalar& out) {
  const std::int32_t ka = MeasuredKind(a), kb = MeasuredKind(b);
  if (ConvertedDistance(a, b, out)) {
    // The sign follows the side of the line the point or circle lies on.
    if ((ka == gk_circle || ka == gk_point) && IsLineLike(kb)) {
      const ZQReal side = signed_distance(a->position(), b->as_line());
      if (out.Value().value * side.value < -1e-12) out = -out;
    }
    return true;
  }
  if (IsCircle(ka)) {
    gobject* centre = CentreOf(a);
    return centre && ConvertedDistance(centre, b, out);
  }
  return false;
}

SymScalar SymKnownValues::PointPointDistance(gobject* a, gobject* b, bool& found) {
  a = StandIn(a);
  b = StandIn(b);
  SymScalar out;
  found = FindKnownDistance(a, b, out);
  if (found) return out;
  gobject* pa = IsCircle(MeasuredKind(a)) ? CentreOf(a) : a;
  gobject* pb = IsCircle(MeasuredKind(b)) ? CentreOf(b) : b;
  if (PlacedThisRun(pa) && PlacedThisRun(pb))
    return context_.IntroduceVariable2(DistanceBetween(pa, pb), kObjectDistance);
  return context_.IntroduceVariable2(Distance(PointOf(a), PointOf(b)), kObjectDistance);
}

void SymKnownValues::RecordPointPointDistance(gobject* a, gobject* b, const SymScalar& d) {
  a = StandIn(a);
  b = StandIn(b);
  gobject* pa = IsCircle(MeasuredKind(a)) ? CentreOf(a) : a;
  gobject* pb = IsCircle(MeasuredKind(b)) ? CentreOf(b) : b;
  // Between the points (for circles their centres), so that it is made once.
  if (PlacedThisRun(pa) && PlacedThisRun(pb)) relations_.AddDistanceRelation(pa, pb, d);
}

SymScalar SymKnownValues::PointLineDistance(gobject* a, gobject* b, bool& found) {
  // A copy copies a point, never a line: as the line it stays itself.
  const bool lineIsCopy = StandIn(b) != b;
  a = StandIn(a);
  SymScalar out;
  found = !lineIsCopy && FindKnownDistance(a, b, out);
  if (found) {
    const ZQReal side = signed_distance(a->position(), b->as_line());
    if (side.value * out.Value().value < 0) out = -out;
    return out;
  }
  gobject* s = IsCircle(MeasuredKind(a)) ? CentreOf(a) : a;
  if (PlacedThisRun(s) && PlacedThisRun(b))
    return context_.IntroduceVariable2(SignedDistance(PointOf(s), LineOf(b)), kObjectDistance);
  return context_.IntroduceVariable2(SignedDistance(PointOf(a), LineOf(b)), kObjectDistance);
}

void SymKnownValues::RecordPointLineDistance(gobject* a, gobject* b, const SymScalar& d) {
  a = StandIn(a);
  gobject* s = IsCircle(MeasuredKind(a)) ? CentreOf(a) : a;
  if (PlacedThisRun(s) && PlacedThisRun(b)) relations_.AddDistanceRelation(s, b, d);
}

bool SymKnownValues::KnownDirectionBetween(gobject* a, gobject* b, SymScalar& out) {
  const edge* r = relations_.FindDirectionRelation(a, b);
  if (!r) return false;
  out = ValueOfRelation(r);
  // Stored from b to a: a direction between points turns by a half turn, an angle changes
  // sign.
  if (r->first_end() == b && r->second_end() == a && a != b)
    out = MeasuredKind(b) == gk_point ? out + Pi() : -out;
  return true;
}

bool SymKnownValues::RecordCoordinateDirection(gobject* a, gobject* b, SymScalar& out) {
  SymPoint pa, pb;
  if (MeasuredKind(a) == gk_point && MeasuredKind(b) == gk_point &&
      relations_.KnownCoordinates(a, pa) && relations_.KnownCoordinates(b, pb)) {
    out = context_.IntroduceVariable3(SymVector(pb - pa).Angle(), 0);
    relations_.AddDirectionRelation(a, b, out);
    return true;
  }
  return false;
}

bool SymKnownValues::DirectionBetween(gobject* a, gobject* b, SymScalar& out, Coordinates use) {
  return KnownDirectionBetween(a, b, out) ||
         (use == Coordinates::recorded && RecordCoordinateDirection(a, b, out));
}

SymScalar SymKnownValues::PerpendicularDirection(gobject* a, gobject* b, const SymScalar& v) const {
  const double value = v.Value().value;
  const double t = value + M_PI / 2;
  const s_vector d = b->position() - a->position();
  const double along = d.x.value * std::cos(t) + d.y.value * std::sin(t);
  if (along > 0) return value > M_PI ? v - HalfPiTimes(3) : v + HalfPiTimes(1);
  return value - M_PI / 2 < 0 ? v + HalfPiTimes(3) : v - HalfPiTimes(1);
}

// From a congruence the direction from the object it copies serves when its own is unknown.
bool SymKnownValues::DirectionFrom(gobject* m, gobject* p, SymScalar& out, Coordinates use) {
  if (DirectionBetween(m, p, out, use)) return true;
  gobject* copied = StandIn(m);
  return copied != m && DirectionBetween(copied, p, out, use);
}

// The chord from a to b is perpendicular to the bisector of the known directions from m.
bool SymKnownValues::DirectionAcrossCentre(gobject* m, gobject* a, gobject* b, SymScalar& out,
                                           Coordinates use) {
  SymScalar s1, s2;
  if (!m || !DirectionFrom(m, a, s1, use) || !DirectionFrom(m, b, s2, use)) return false;
  out = PerpendicularDirection(a, b, (s1 + s2) / SymScalar(2));
  return true;
}

// a and b both on one circle, the two ends of one three-point congruence, or both at one known
// distance from a point m.
bool SymKnownValues::ChordDirection(gobject* a, gobject* b, SymScalar& out, Coordinates use) {
  for (edge* e : EdgesOf(a)) {
    gobject* other = e->other_end(a);
    if (!other || other == b) continue;
    if (e->kind() == gk_incidence && IsCircle(MeasuredKind(other))) {
      const bool bOn = EdgeBetween(b, other, gk_incidence) || EdgeBetween(other, b, gk_incidence);
      if (bOn && DirectionAcrossCentre(CentreOf(other), a, b, out, use)) return true;
    } else if (e->kind() == gk_distance && ThreePoint(other)) {
      if (OtherEndOf(*ThreePoint(other), a) == b && DirectionAcrossCentre(other, a, b, out, use))
        return true;
    } else if (e->kind() == gk_distance && MeasuredKind(other) == gk_point) {
      const edge* f = EdgeBetween(other, b, gk_distance);
      if (f && SameValue(ValueOfRelation(e), ValueOfRelation(f)) &&
          DirectionAcrossCentre(other, a, b, out, use))
        return true;
    }
  }
  return false;
}

// b and a third point r at one distance from the centre (on one circle about it, at equal
// distances, or the two ends of a congruence copying it), the direction to r and the chord from
// r to b known: the radii to r and b are mirror images in the chord's normal.
bool SymKnownValues::RadiusFromChord(gobject* centre, gobject* b, SymScalar& out, Coordinates use) {
  for (edge* e : EdgesOf(b)) {
    gobject* other = e->other_end(b);
    std::vector<gobject*> thirds;
    if (e->kind() == gk_incidence && IsCircle(MeasuredKind(other)) && CentreOf(other) == centre) {
      for (edge* f : EdgesOf(other))
        if (f->kind() == gk_incidence && f->other_end(other) != b &&
            MeasuredKind(f->other_end(other)) == gk_point)
          thirds.push_back(f->other_end(other));
    } else if (e->kind() == gk_distance && ThreePoint(other) && StandIn(other) == centre) {
      if (gobject* r = OtherEndOf(*ThreePoint(other), b)) thirds.push_back(r);
    } else if (e->kind() == gk_distance && other == centre) {
      for (edge* f : EdgesOf(centre))
        if (f != e && f->kind() == gk_distance && MeasuredKind(f->other_end(centre)) == gk_point &&
            SameValue(ValueOfRelation(e), ValueOfRelation(f)))
          thirds.push_back(f->other_end(centre));
    }
    for (gobject* r : thirds) {
      SymScalar toR, chord;
      if (r == b || !DirectionBetween(centre, r, toR, use) || !DirectionBetween(r, b, chord, use))
        continue;
      out = SymScalar(2) * PerpendicularDirection(centre, b, chord) - toR;
      return true;
    }
  }
  return false;
}

bool SymKnownValues::FindValue(gobject* a, gobject* b, SymScalar& out, Coordinates use) {
  // Each search below starts from a direction to its first point (the chord's end, the radius's
  // far end) or from its coordinates, and records only from there: without them it finds and
  // records nothing. Walking the edges costs a drag more than asking first.
  const bool fromA = relations_.MayKnowDirectionOf(a);
  const bool fromB = relations_.MayKnowDirectionOf(b);
  if (!fromA && !fromB) return false;
  if (DirectionBetween(a, b, out, use) || (fromA && ChordDirection(a, b, out, use))) return true;
  if (fromB && ChordDirection(b, a, out, use)) {
    out = out + Pi();
    return true;
  }
  return RadiusFromChord(a, b, out, use);
}

bool SymKnownValues::FindKnownValue(gobject* a, gobject* b, SymScalar& out) {
  return FindValue(a, b, out, Coordinates::ignored);
}

bool SymKnownValues::FindOrRecordKnownValue(gobject* a, gobject* b, SymScalar& out) {
  return FindValue(a, b, out, Coordinates::recorded);
}

void SymKnownValues::RecordDirection(gobject* a, gobject* b) {
  if (relations_.FindDirectionRelation(a, b)) return;
  SymScalar value;
  if (FindOrRecordKnownValue(a, b, value))
    relations_.AddOrientedDirectionRelation(a, b, value, value.Value());
}

void SymKnownValues::RecordCongruenceDirections(gobject* congruence) {
  const gcongruence3* k = ThreePoint(congruence);
  if (!k || !k->apex) return;
  for (gobject* end : {k->first_end.Get(), k->second_end.Get()})
    if (end) RecordDirection(k->apex.Get(), end);
}

void SymKnownValues::RecordKnownDistance(gobject* a, gobject* b) {
  a = StandIn(a);
  b = StandIn(b);
  if (!a || !b || a == b) return;
  gobject* pa = IsCircle(MeasuredKind(a)) && CentreOf(a) ? CentreOf(a) : a;
  gobject* pb = IsCircle(MeasuredKind(b)) && CentreOf(b) ? CentreOf(b) : b;
  // Stored between centres, so the centres are asked too: a circle second is not.
  SymScalar known;
  if (FindKnownDistance(a, b, known) || FindKnownDistance(pa, pb, known)) return;
  const SymScalar d = context_.IntroduceVariable2(DistanceBetween(pa, pb), kObjectDistance);
  relations_.AddDistanceRelation(pa, pb, d);
}

void SymKnownValues::RecordCongruenceDistances(gobject* congruence) {
  const gcongruence3* k = ThreePoint(congruence);
  if (!k || !k->apex) return;
  for (gobject* end : {k->first_end.Get(), k->second_end.Get()})
    if (end) RecordKnownDistance(k->apex.Get(), end);
}

void SymKnownValues::RecordTangentNormalDirection(gobject* target, gobject* circle, gobject* line) {
  if (!EdgeBetween(circle, line, gk_tangency) && !EdgeBetween(line, circle, gk_tangency)) return;
  gobject* centre = CentreOf(circle);
  const SymVector normal = LineOf(line).Normal();
  if (!centre || normal.Representation().Kind() != SymBaseVector::kPolar) return;
  const SymScalar angle = normal.Angle();
  relations_.AddOrientedDirectionRelation(centre, target, angle, angle.Value());
}

bool SymKnownValues::AngleFromSides(gobject* first, gobject* second, SymScalar& out) {
  gobject *q = nullptr, *r = nullptr, *s = nullptr;
  if (!SegmentCorner(first, second, q, r, s)) return false;
  SymScalar a, b, c;
  if (!FindKnownDistance(q, r, a) || !FindKnownDistance(q, s, b) || !FindKnownDistance(r, s, c))
    return false;
  const SymScalar twoAB = (SymScalar(2) * a) * b;
  const SymScalar cc = c * c, bb = b * b, aa = a * a;
  out = OrientedByFigure(first, second, acos(((aa + bb) - cc) / twoAB));
  return true;
}

bool SymKnownValues::AngleFromHeight(gobject* first, gobject* second, SymScalar& out) {
  gobject *q = nullptr, *r = nullptr, *s = nullptr;
  if (!SegmentCorner(first, second, q, r, s)) return false;
  SymScalar e, h;
  if (!FindKnownDistance(q, r, e) || !FindKnownDistance(r, second, h)) return false;
  SymScalar angle = h.Value() < ZQReal(0) ? asin((-h) / e) : asin(h / e);
  // Obtuse at Q: the height gives the supplement. Judged relative to the sides' lengths, so a
  // figure of any size is read alike.
  const s_vector qr = r->position() - q->position(), qs = s->position() - q->position();
  const double scale = std::hypot(qr.x.value, qr.y.value) * std::hypot(qs.x.value, qs.y.value);
  if (dot(qr, qs).value < -1e-12 * scale) angle = Pi() - angle;
  out = OrientedByFigure(first, second, angle);
  return true;
}

bool SymKnownValues::AngleFromHeightEither(gobject* first, gobject* second, SymScalar& out) {
  if (AngleFromHeight(first, second, out)) return true;
  if (!AngleFromHeight(second, first, out)) return false;
  out = -out;
  return true;
}
