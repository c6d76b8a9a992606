// The shared part of the symbolic construction steps.
#include "geometry/symbolic/SymConstruction.h"

#include <algorithm>
#include <cmath>

#include "engine/nodes/SymScalarArithmetic.h"
#include "geometry/solver/edge.h"
#include "geometry/solver/figure_engine.h"
#include "geometry/solver/gbasic_geomobj.h"
#include "geometry/solver/gob_list.h"
#include "geometry/solver/gobject_cast.h"
#include "geometry/solver/gobject_kind.h"
#include "geometry/solver/relation_rules.h"
#include "geometry/symbolic/QuantitativeSymEdge.h"
#include "geometry/symbolic/SymBaseVector.h"
#include "geometry/symbolic/SymBasicGeomObj.h"
#include "geometry/symbolic/SymCircle.h"
#include "geometry/symbolic/SymDirection.h"
#include "geometry/symbolic/SymFormula.h"
#include "geometry/symbolic/SymVariableContext.h"
#include "geometry/symbolic/SymVector.h"

SymConstruction::~SymConstruction() = default;

SymVariableContext* SymConstruction::context() const {
  return formulas_ ? formulas_->context() : nullptr;
}

namespace {

[[maybe_unused]] bool any_released(const gob_list& edges) {
  bool any = false;
  edges.for_each([&any](gobject& o) { any = any || o.has_a(gobject::a_released); });
  return any;
}

}  // namespace

void SymConstruction::RegisterKnownRelations(gobject_ptr target) {
  SymVariableContext* known = context();
  if (!target || !known || !target->incident_edges()) return;
  // Most plans free no vertex: then no edge is released and the walk would find nothing.
  if (const constraint_engine* engine = known->facade();
      engine && !engine->may_hold_released_edges()) {
    QUIRELLE_ASSERT(!any_released(*target->incident_edges()));
    return;
  }
  target->incident_edges()->for_each([&](gobject& o) {
    if (o.is_removed() || !o.has_a(gobject::a_released) || !o.is_edge()) return;
    const auto& relation = static_cast<const edge&>(o);
    const gobject* other = relation.other_end(target.Get());
    if (other && !IsDetermined(other)) return;
    // The list is emptied only when the context resets: a later run finds the relation there.
    if (!known->HoldsRelation(&o)) known->AddKnownRelation(&o);
  });
}

SymScalar SymConstruction::RelationDistance(const edge& relation, int branch) {
  const gobject* a = relation.first_end();
  const gobject* b = relation.second_end();
  if (!a || !b) return SymScalar(0);
  if (relation_rules::is_round(a) && relation_rules::is_round(b))
    return CentreDistance(relation, *a, *b, branch);
  if (relation_rules::is_round(a) && relation_rules::is_straight(b))
    return CentreLineDistance(relation, *a, branch);
  if (relation_rules::is_straight(a) && relation_rules::is_round(b))
    return CentreLineDistance(relation, *b, branch);
  if (relation_rules::is_straight(a) && relation_rules::is_straight(b)) {
    const SymScalar v = SymEdge::ValueOfRelation(&relation);
    return branch != 0 ? -v : v;
  }
  return SymScalar(0);
}

SymScalar SymConstruction::CentreDistance(const edge& relation, const gobject& a, const gobject& b,
                                          int branch) {
  const SymScalar ra = RadiusOf(a);
  const SymScalar rb = RadiusOf(b);
  // The larger radius by the numbers the figure shows.
  const bool b_larger = rb.Value().value > ra.Value().value;
  switch (relation.kind()) {
    case gk_incidence: return HasShape<gcircle>(a) ? ra : rb;
    case gk_tangency:
      if (branch <= 0) return ra + rb;
      return b_larger ? rb - ra : ra - rb;
    case gk_distance: {
      const SymScalar v = SymEdge::ValueOfRelation(&relation);
      if (branch <= 0) return (ra + rb) + v;
      return b_larger ? (rb - ra) - v : (ra - rb) - v;
    }
    default: return SymScalar(0);
  }
}

SymScalar SymConstruction::CentreLineDistance(const edge& relation, const gobject& p, int branch) {
  SymScalar v = SymEdge::ValueOfRelation(&relation);
  if (Is<gtangency>(relation))
    v = RadiusOf(p);
  else if (Is<gdistance>(relation))
    v = v + RadiusOf(p);
  return branch > 0 ? -v : v;
}

SymVector SymConstruction::DirectionOfRelation(const edge& direction) {
  const auto* d = dynamic_cast<const SymDirection*>(&direction);
  if (!d) {
    // A numeric direction has no exact value: its numbers stand in.
    const s_vector v = direction.direction();
    return SymVector(SymScalar(v.x), SymScalar(v.y), false);
  }
  if (d->slope_mode()) {
    const SymVector v(SymScalar(1), d->Value(), false);
    return d->reversed ? v.Negated() : v;
  }
  const SymScalar angle = d->reversed ? d->Value() + Pi() : d->Value();
  return SymVector(std::make_unique<SymPolarVector>(SymScalar(1), angle));
}

bool SymConstruction::HasExactDirection(const edge& direction) {
  const auto* d = dynamic_cast<const SymDirection*>(&direction);
  if (!d || !d->slope_mode()) return true;
  const ZQReal slope = d->Value().Value();
  return !slope.IsInfinite() && std::isfinite(slope.value);
}

SymScalar SymConstruction::RadiusOf(const gobject& object) {
  if (!HasShape<gcircle>(object)) return SymScalar(0);
  const SymBasicGeomObj* record = SymBasicGeomObj::ForObject(const_cast<gobject*>(&object));
  return record ? record->SymbolicRadius() : SymScalar(0);
}

SymScalar SymConstruction::ConditionOffset(const edge& relation, const gobject& /*target*/,
                                           const gobject& known, int side) {
  switch (known.shape_kind()) {
    case gk_circle:
    case gk_point: return CircleConditionOffset(relation, known, side);
    case gk_line:
    case gk_segment: return LineConditionOffset(relation);
    default: return SymScalar(0);
  }
}

SymScalar SymConstruction::CircleConditionOffset(const edge& relation, const gobject& known,
                                                 int side) {
  const SymScalar d = SymEdge::ValueOfRelation(&relation);
  if (!MeasuresFromCircumference(relation, known)) return d;
  const SymBasicGeomObj* record = SymBasicGeomObj::ForObject(const_cast<gobject*>(&known));
  const SymScalar rho = record ? record->SymbolicCircle().Radius() : SymScalar(0);
  // Outside the known circle the centre lies d beyond its circumference, inside d short of it.
  return side >= 0 ? (-d) + rho : d + rho;
}

SymScalar SymConstruction::LineConditionOffset(const edge& relation) {
  return SymEdge::ValueOfRelation(&relation);
}

bool SymConstruction::MeasuresFromCircumference(const edge& relation, const gobject& k) {
  if (!InFamily(k, graph_family::round)) return false;
  if (!Is<gincidence>(relation)) return true;
  const gobject* other = relation.other_end(&k);
  if (!other) return true;
  return !InFamily(other, graph_family::round) && !InFamily(other, graph_family::straight);
}

bool SymConstruction::IsPointIncidence(const edge& relation, const gobject& target) {
  return Is<gincidence>(relation) && MeasuresFromCircumference(relation, target);
}

SymScalar SymConstruction::ExactRadius(const edge* radius) {
  if (!radius) return SymScalar(ZQReal(ZQReal::Indeterminate));
  const auto* exact = dynamic_cast<const SymEdge*>(radius);
  return exact ? exact->Value() : SymScalar(radius->value());
}

bool SymConstruction::HasFiniteValue(const SymScalar& e) {
  const ZQReal v = e.Value();
  return v.kind == ZQReal::Finite && std::isfinite(v.value);
}

void SymConstruction::FollowExactPoint(gobject& target, const s_point& p) {
  gbasic_geomobj* numeric = as_geomobj(&target);
  if (!numeric || !std::isfinite(p.x.value) || !std::isfinite(p.y.value) ||
      p.x.kind != ZQReal::Finite || p.y.kind != ZQReal::Finite)
    return;
  const s_point now = target.position();
  const double size = std::max({1.0, std::fabs(p.x.value), std::fabs(p.y.value)});
  if (std::fabs(now.x.value - p.x.value) <= 1e-8 * size &&
      std::fabs(now.y.value - p.y.value) <= 1e-8 * size)
    return;
  numeric->set_position(p);
}

bool SymConstruction::IsDetermined(const gobject* object) {
  return object && object->has_a(gobject::a_run_context_mark);
}

void SymConstruction::MarkDetermined(gobject& object) {
  object.set_a(gobject::a_run_context_mark, true);
}

void SymConstruction::ClearDetermined(gobject& object) {
  object.set_a(gobject::a_run_context_mark, false);
}
