// The figure facade with its symbolic layer: object and relation adds and capability tests.
#include "geometry/symbolic/SymFigureEngine.h"

#include "geometry/symbolic/SymEdgeReplacementRules.h"

#include <cmath>

#include "engine/nodes/NodeKind.h"
#include "engine/nodes/RValue.h"
#include "engine/nodes/SymScalarArithmetic.h"
#include "geometry/numeric/s_vector.h"
#include "geometry/solver/GeometryNameGenerator.h"
#include "geometry/solver/TransformedObjectCreationHandler.h"
#include "geometry/solver/gellipse.h"
#include "geometry/solver/gimage.h"
#include "geometry/solver/gline.h"
#include "geometry/solver/gobject_cast.h"
#include "geometry/solver/gobject_kind.h"
#include "geometry/solver/gon_curve.h"
#include "geometry/solver/gsegment.h"
#include "geometry/solver/vertex.h"
#include "geometry/symbolic/EquationVariables.h"
#include "geometry/symbolic/SymAngle.h"
#include "geometry/symbolic/SymAnimation.h"
#include "geometry/symbolic/SymBasicGeomObj.h"
#include "geometry/symbolic/SymCircle.h"
#include "geometry/symbolic/SymCircleEquation.h"
#include "geometry/symbolic/SymCoordinates.h"
#include "geometry/symbolic/SymDirection.h"
#include "geometry/symbolic/SymDistance.h"
#include "geometry/symbolic/SymEllipse.h"
#include "geometry/symbolic/SymEllipseEquation.h"
#include "geometry/symbolic/SymFormula.h"
#include "geometry/symbolic/SymGAbstractParametricCurve.h"
#include "geometry/symbolic/SymGBasicEllipse.h"
#include "geometry/symbolic/SymGCentralConic.h"
#include "geometry/symbolic/SymGCircle.h"
#include "geometry/symbolic/SymGCongruence3.h"
#include "geometry/symbolic/SymGCongruence4.h"
#include "geometry/symbolic/SymGDilatation.h"
#include "geometry/symbolic/SymGLine.h"
#include "geometry/symbolic/SymGNullObject.h"
#include "geometry/symbolic/SymGPoint.h"
#include "geometry/symbolic/SymGReflection.h"
#include "geometry/symbolic/SymGRotation.h"
#include "geometry/symbolic/SymGSegment.h"
#include "geometry/symbolic/SymGTranslation.h"
#include "geometry/symbolic/SymGVector.h"
#include "geometry/symbolic/SymIncidence.h"
#include "geometry/symbolic/SymLine.h"
#include "geometry/symbolic/SymLineEquation.h"
#include "geometry/symbolic/SymRadius.h"
#include "geometry/symbolic/SymTangency.h"
#include "geometry/symbolic/SymVariableContext.h"
#include "geometry/symbolic/SymVectorDifference.h"

namespace {

constexpr std::int32_t kNoName = 0;
constexpr std::int32_t kNearestPoint = 127;
constexpr std::int32_t kSignNonNegative = 1;
constexpr std::int32_t kSignPositive = 3;
const ZQReal kFullTurn(2 * M_PI);

std::int32_t name_category_if(bool with_name, name_category category) {
  return with_name ? static_cast<std::int32_t>(category) : kNoName;
}

void assume_sign(SymScalar& value, std::int32_t word) {
  if (RValue* root = value.Node()) root->SetSignAssumption(word);
}

// Curves a point goes onto by its nearest point rather than by an incidence.
bool is_projected_curve(std::int32_t kind) {
  switch (kind) {
    case gk_ellipse:
    case gk_function:
    case gk_polar_function:
    case gk_envelope:
    case gk_circle_envelope:
    case gk_parametric_curve:
    case gk_draggable_parametric_curve:
    case gk_central_conic: return true;
    default: return false;
  }
}

// The parameter range of an animation on the carrier, set on the parameter where the carrier
// has one: a full turn on a circle or an ellipse, the domain of a curve defined by formulas.
void CarrierRange(const gobject& carrier, SymScalar& parameter, ZQReal& lo, ZQReal& hi) {
  switch (carrier.kind()) {
    case gk_circle:
      hi = kFullTurn;
      parameter.SetVariableRange(lo, hi);
      return;
    case gk_function:
    case gk_polar_function:
    case gk_locus:
    case gk_envelope:
    case gk_circle_envelope:
    case gk_parametric_curve:
    case gk_draggable_parametric_curve: {
      const auto* curve = dynamic_cast<const SymGAbstractParametricCurve*>(&carrier);
      if (!curve) return;
      // A function graph without a domain of its own leaves the range alone.
      if (carrier.kind() == gk_function && !curve->HasDomain()) return;
      lo = curve->DomainStart();
      hi = curve->DomainEnd();
      parameter.SetVariableRange(lo, hi);
      return;
    }
    case gk_central_conic: {
      const conic_type type = static_cast<const gellipse&>(carrier).ellipse.type;
      if (type == conic_type::ellipse || type == conic_type::hyperbola) hi = kFullTurn;
      parameter.SetVariableRange(lo, hi);
      return;
    }
    default: return;
  }
}

const vertex* as_vertex(const gobject* o) {
  return o && o->is_vertex() ? static_cast<const vertex*>(o) : nullptr;
}

// The variables the user types in equations; plain variables with value 0.
SymScalar plain_variable(const wchar_t* name) {
  return SymScalar(std::wstring(name), ZQReal(0), false);
}

}  // namespace

SymFigureEngine::SymFigureEngine() : context_(&SymVariableContext::InstallOn(*this)) {
  formula_ = std::make_unique<SymFormula>(context_);
  set_edge_replacer(MakeSymbolicEdgeReplacer());
}

SymFigureEngine::~SymFigureEngine() {
  // The twins point at the formula library: they leave before it.
  exact_pending_changed(false);
  clear_engine();
}

void SymFigureEngine::exact_pending_changed([[maybe_unused]] bool pending) {
#ifndef NDEBUG
  for (const gobject_ptr& o : pending_marked_)
    if (SymBasicGeomObj* record = SymBasicGeomObj::ForObject(o.Get()))
      record->MarkExactPending(false);
  pending_marked_.clear();
  if (!pending) return;
  objects().for_each_live([this](gobject& o) {
    if (SymBasicGeomObj* record = SymBasicGeomObj::ForObject(&o)) {
      record->MarkExactPending(true);
      pending_marked_.emplace_back(&o);
    }
  });
#endif
}

gobject_ptr SymFigureEngine::insert_new_object(const gobject_ptr& object, std::int32_t category) {
  ZQName name;
  if (category != kNoName) {
    name = geometry_names().name_by_category(category);
    register_name(*object, name);
  }
  leave_trial();
  if (add_object(object.Get(), false)) return object;
  if (category != kNoName) {
    objects_by_name().erase(name.ToString(), object.Get());
    geometry_names().release(name);
    object->set_name(ZQName());
  }
  return gobject_ptr();
}

gobject_ptr SymFigureEngine::add_point(const SymVector& position, bool with_name) {
  gobject_ptr p(new SymGPoint(formula_.get(), position));
  return insert_new_object(p, name_category_if(with_name, name_category::point));
}

gobject_ptr SymFigureEngine::add_point_xy(const SymScalar& x, const SymScalar& y, bool with_name) {
  return add_point(SymVector(x, y, false), with_name);
}

gobject_ptr SymFigureEngine::add_line(const SymScalar& a, const SymScalar& b, const SymScalar& c,
                                      bool with_name) {
  gobject_ptr l(new SymGLine(formula_.get(), SymLine(a, b, c, false)));
  return insert_new_object(l, name_category_if(with_name, name_category::line));
}

gobject_ptr SymFigureEngine::add_segment(gobject* p, gobject* q, bool with_name) {
  if (!p || !q) return gobject_ptr();
  // The new twin starts from the exact values of what defines it.
  ensure_exact();
  gobject_ptr s(new SymGSegment(formula_.get(), p, q));
  return insert_new_object(s, name_category_if(with_name, name_category::line));
}

gobject_ptr SymFigureEngine::add_vector(gobject* p, gobject* q, bool with_name) {
  if (!p || !q) return gobject_ptr();
  // The new twin starts from the exact values of what defines it.
  ensure_exact();
  gobject_ptr v(new SymGVector(formula_.get(), p, q));
  return insert_new_object(v, name_category_if(with_name, name_category::vector));
}

gobject_ptr SymFigureEngine::add_circle(gobject* first, gobject* second, bool with_name) {
  if (!first || !second) return gobject_ptr();
  // The new twin starts from the exact values of what defines it.
  ensure_exact();
  gobject_ptr c(new SymGCircle(formula_.get(), first, second));
  return insert_new_object(c, name_category_if(with_name, name_category::circle));
}

gobject_ptr SymFigureEngine::add_parabola(gobject* first, gobject* second, bool with_name) {
  if (!first || !second || first == second) return gobject_ptr();
  // The new twin starts from the exact values of what defines it.
  ensure_exact();
  gobject_ptr c(new SymGCentralConic(formula_.get(), first, second));
  return insert_new_object(c, name_category_if(with_name, name_category::conic));
}

gobject_ptr SymFigureEngine::add_central_conic(gobject* d1, gobject* d2, gobject* d3,
                                               conic_type type, bool with_name) {
  if (d3 == d1 || d3 == d2) return add_parabola(d1, d2, with_name);
  if (!d1 || !d2 || !d3 || d1 == d2) return gobject_ptr();
  if (type != conic_type::ellipse && type != conic_type::hyperbola) return gobject_ptr();
  ensure_exact();
  gobject_ptr c(new SymGCentralConic(formula_.get(), d1, d2, d3, type));
  return insert_new_object(c, name_category_if(with_name, name_category::conic));
}

gobject_ptr SymFigureEngine::add_null_object() {
  gobject_ptr o(new SymGNullObject(formula_.get()));
  return insert_new_object(o, kNoName);
}

void SymFigureEngine::add_image(gobject* transform_vertex, gobject* source, gobject* image) {
  if (!transform_vertex || !source || !image) return;
  // A segment's or vector's image stands on the images of its ends, which the transform tied
  // when it made it; the pair is told so again, the segment itself left unlinked.
  const std::int32_t kind = source->kind();
  if ((kind == gk_segment || kind == gk_vector) && image->kind() == kind) {
    const auto& from = static_cast<const gsegment&>(*source);
    const auto& to = static_cast<const gsegment&>(*image);
    if (from.end1 && from.end2 && to.end1 && to.end2) {
      add_image(transform_vertex, from.end1.Get(), to.end1.Get());
      add_image(transform_vertex, from.end2.Get(), to.end2.Get());
      return;
    }
  }
  // A pair told twice is one pair: a second link would over-determine the image.
  if (find_object_for_symbolic(*transform_vertex, *source) == image) return;
  // The members of a central conic link with weight 0; the engine sees to that.
  link_images(transform_vertex, source, image, 2);
}

void SymFigureEngine::transform_flagged(gobject& transform_vertex,
                                        ZQObjectCreationHandler* handler) {
  ensure_exact();
  leave_trial();
  // The handler of a transformation's images knows this facade while it makes them.
  auto* told = dynamic_cast<TransformedObjectCreationHandler*>(handler);
  figure_engine* before = told ? told->engine() : nullptr;
  if (told) told->set_engine(this);
  make_images_of_flagged(transform_vertex, handler);
  if (told) told->set_engine(before);
}

bool SymFigureEngine::is_fresh_variable(const SymScalar& value) const {
  const RValue* node = value.Node();
  if (!node || node->TypeCode() != static_cast<std::int32_t>(NodeKind::Variable)) return false;
  SymScalar known;
  return !variables().find_variable_by_text(value.AsString(15), known);
}

void SymFigureEngine::insert_definition(gobject* transform, gobject* defining,
                                        std::int32_t weight) {
  gobject_ptr definition(new gtransform_definition(transform, defining));
  static_cast<gobject*>(definition.Get())->set_degree_weight(weight);
  insert_object(definition.Get(), false);
}

gobject_ptr SymFigureEngine::add_reflection(gobject* mirror) {
  ensure_exact();
  SymBasicGeomObj* line = SymBasicGeomObj::ForObject(mirror);
  if (!line) return gobject_ptr();
  gobject_ptr t(new SymGReflection(formula_.get(), line->SymbolicLine()));
  leave_trial();
  if (!add_object(t.Get(), false)) return gobject_ptr();
  insert_definition(t.Get(), mirror, 2);
  return t;
}

gobject_ptr SymFigureEngine::insert_central_transform(const gobject_ptr& transform, gobject* centre,
                                                      const ZQReal& start, bool fresh) {
  leave_trial();
  transform->RegisterDefinitions(*this);
  transform->BindExpression(*this);
  if (!add_object(transform.Get(), false)) {
    variables().rebind_needed = true;
    update_variables(false);
    return gobject_ptr();
  }
  auto* part = dynamic_cast<SymGCentralTransform*>(transform.Get());
  if (fresh && part && part->HasValueBinding()) {
    part->SetNumericValue(start);
    part->PushIntoBinding();
  }
  variables().needs_solving = true;
  update_variables(false);
  insert_definition(transform.Get(), centre, 2);
  if (part) part->UpdateTransform();
  return transform;
}

gobject_ptr SymFigureEngine::add_rotation(gobject* centre, const SymScalar& angle) {
  ensure_exact();
  SymBasicGeomObj* point = SymBasicGeomObj::ForObject(centre);
  if (!point) return gobject_ptr();
  const bool fresh = is_fresh_variable(angle);
  gobject_ptr t(new SymGRotation(formula_.get(), point->SymbolicPoint(), angle, angle.Value()));
  return insert_central_transform(t, centre, ZQReal(M_PI / 2), fresh);
}

gobject_ptr SymFigureEngine::add_dilatation(gobject* centre, const SymScalar& factor) {
  ensure_exact();
  SymBasicGeomObj* point = SymBasicGeomObj::ForObject(centre);
  if (!point) return gobject_ptr();
  const bool fresh = is_fresh_variable(factor);
  gobject_ptr t(new SymGDilatation(formula_.get(), point->SymbolicPoint(), factor, factor.Value()));
  return insert_central_transform(t, centre, ZQReal(2), fresh);
}

gobject_ptr SymFigureEngine::add_translation(gobject* vector) {
  ensure_exact();
  gvector* v = As<gvector>(vector);
  SymBasicGeomObj* tail = v ? SymBasicGeomObj::ForObject(v->end1.Get()) : nullptr;
  SymBasicGeomObj* head = v ? SymBasicGeomObj::ForObject(v->end2.Get()) : nullptr;
  if (!tail || !head) return gobject_ptr();
  const SymPoint from = tail->SymbolicPoint();
  const SymPoint to = head->SymbolicPoint();
  const SymVector by(to.GetX() - from.GetX(), to.GetY() - from.GetY(), false);
  gobject_ptr t(new SymGTranslation(formula_.get(), by));
  leave_trial();
  if (!add_object(t.Get(), false)) return gobject_ptr();
  insert_definition(t.Get(), vector, 1);
  insert_definition(t.Get(), v->end1.Get(), 1);
  insert_definition(t.Get(), v->end2.Get(), 1);
  return t;
}

void SymFigureEngine::rebind_if_needed() {
  if (variables().rebind_needed) rebind_all();
}

gobject_ptr SymFigureEngine::insert_valued_relation(const gobject_ptr& relation, bool take_value,
                                                    bool update) {
  relation->RegisterDefinitions(*this);
  relation->BindExpression(*this);
  variables().needs_solving = true;
  // Deferred, the relation goes in with its given value and takes the solved one at the next
  // update, which hands every object its value; unless its insertion may move the frame by it.
  const bool deferred = variable_updates_deferred() && !insertion_may_move_frame(relation.Get());
  if (!deferred) {
    update_variables(false);
    if (take_value) relation->TakeExpressionValue();
  }
  leave_trial();
  if (update && !deferred) relation->UpdateExpressionValue(*this);
  const bool added = add_object(relation.Get(), false);
  variables().needs_solving = true;
  if (added) return relation;
  // The binding went into the variable engine; rebuilding it from the engine's objects drops it.
  variables().rebind_needed = true;
  update_variables(false);
  return gobject_ptr();
}

gobject_ptr SymFigureEngine::insert_plain_relation(const gobject_ptr& relation) {
  leave_trial();
  return add_object(relation.Get(), false) ? relation : gobject_ptr();
}

gobject_ptr SymFigureEngine::add_incidence(gobject* a, gobject* b) {
  leave_trial();
  if (!a || !b || a == b) return gobject_ptr();
  const vertex* carrier = as_vertex(b);
  if (carrier && carrier->lies_on(a)) return gobject_ptr();
  gobject_ptr relation;
  switch (b->kind()) {
    case gk_point:
      if (a->kind() == gk_point) return gobject_ptr();
      return add_incidence(b, a);
    case gk_locus:
      if (carrier && carrier->find_edge(a, gk_dependency)) return gobject_ptr();
      relation = gobject_ptr(new gon_curve(a, b, kNearestPoint));
      break;
    case gk_curve_approximation:
      // An arc has no line of its own: the point goes onto the curve it follows. Its control
      // points already lie on it; a second tie would place each from the other.
      if (carrier && carrier->find_edge(a, gk_curve_approximation_point)) return gobject_ptr();
      relation = gobject_ptr(new gon_curve(a, b, kNearestPoint));
      break;
    default:
      if (is_projected_curve(b->kind()))
        relation = gobject_ptr(new gon_curve(a, b, kNearestPoint));
      else
        relation = gobject_ptr(new SymIncidence(a, b));
  }
  return insert_plain_relation(relation);
}

gobject_ptr SymFigureEngine::add_tangency(gobject* a, gobject* b) {
  if (!a || !b || a == b) return gobject_ptr();
  const bool conic = (b->kind() == gk_ellipse || b->kind() == gk_central_conic);
  gobject_ptr relation(conic ? static_cast<gobject*>(new gellipse_tangency(a, b))
                             : static_cast<gobject*>(new SymTangency(a, b)));
  return insert_plain_relation(relation);
}

gobject_ptr SymFigureEngine::add_distance(gobject* a, gobject* b, SymScalar value) {
  if (!a || !b || a == b) return gobject_ptr();
  rebind_if_needed();
  assume_sign(value, kSignNonNegative);
  auto* distance = new SymDistance(a, b, value, true);
  gobject_ptr relation(distance);
  gobject_ptr result = insert_valued_relation(relation, true, false);
  if (result && a->kind() == gk_point && b->kind() == gk_point)
    assume_sign(distance->ValueRef(), kSignNonNegative);
  return result;
}

gobject_ptr SymFigureEngine::add_angle(gobject* a, gobject* b, SymScalar value, bool in_degrees) {
  if (!a || !b || a == b) return gobject_ptr();
  // Unlike the other valued adds, the angle binds without rebinding first.
  assume_sign(value, kSignPositive);
  if (in_degrees) value = DegreesToRadians(value);
  value.SetVariableRange(ZQReal(0), kFullTurn);
  auto* angle = new SymAngle(a, b, AngleValue(value, 0));
  gobject_ptr relation(angle);
  assume_sign(angle->ValueRef(), kSignPositive);
  return insert_valued_relation(relation, true, false);
}

gobject_ptr SymFigureEngine::add_angle(gobject* a, gobject* b, SymScalar value, bool in_degrees,
                                       int side_a, int side_b) {
  if (!a || !b || a == b) return gobject_ptr();
  assume_sign(value, kSignPositive);
  if (in_degrees) value = DegreesToRadians(value);
  value.SetVariableRange(ZQReal(0), kFullTurn);
  auto* angle = new SymAngle(a, b, AngleValue(value, 0));
  gobject_ptr relation(angle);
  if (const gline* first = as_gline(a), *second = as_gline(b); first && second) {
    int half_turn = 0, sense = 1;
    angle_orientation(*first, *second, side_a, side_b, 0, half_turn, sense);
    angle->set_orientation(half_turn, sense);
  }
  assume_sign(angle->ValueRef(), kSignPositive);
  return insert_valued_relation(relation, true, false);
}

gobject_ptr SymFigureEngine::add_radius(gobject* circle, SymScalar value) {
  if (!circle) return gobject_ptr();
  rebind_if_needed();
  assume_sign(value, kSignNonNegative);
  gobject_ptr relation(new SymRadius(circle, value));
  return insert_valued_relation(relation, true, false);
}

gobject_ptr SymFigureEngine::add_direction(gobject* object, SymScalar angle, bool in_degrees) {
  if (!object) return gobject_ptr();
  rebind_if_needed();
  if (in_degrees) angle = DegreesToRadians(angle);
  angle.SetVariableRange(ZQReal(0), kFullTurn);
  gobject_ptr relation(new SymDirection(object, AngleValue(angle, 0)));
  return insert_valued_relation(relation, true, false);
}

gobject_ptr SymFigureEngine::add_slope(gobject* object, const SymScalar& slope) {
  if (!object) return gobject_ptr();
  rebind_if_needed();
  s_vector unit(1, slope.Value().value);
  unit.normalize();
  gobject_ptr relation(new SymDirection(object, slope, unit));
  return insert_valued_relation(relation, true, false);
}

gobject_ptr SymFigureEngine::add_coordinate(gobject* point, const SymScalar& x,
                                            const SymScalar& y) {
  if (!point) return gobject_ptr();
  rebind_if_needed();
  gobject_ptr relation(new SymCoordinates(point, SymVector(x, y, false)));
  return insert_valued_relation(relation, false, true);
}

gobject_ptr SymFigureEngine::add_vector_coefficient(gobject* a, gobject* b, const SymScalar& x,
                                                    const SymScalar& y) {
  if (!a || !b || a == b) return gobject_ptr();
  rebind_if_needed();
  gobject_ptr relation(new SymVectorDifference(a, b, SymVector(x, y, false)));
  return insert_valued_relation(relation, false, false);
}

gobject_ptr SymFigureEngine::add_point_proportional(gobject* point, gobject* carrier,
                                                    SymScalar parameter) {
  if (!point || !carrier) return gobject_ptr();
  if (const auto* segment = As<gsegment>(carrier))
    return add_proportional_point(point, segment->end1.Get(), segment->end2.Get(), parameter);
  if (!carrier->may_depend_on(*point)) return gobject_ptr();
  ZQReal lo(0);
  ZQReal hi(1);
  CarrierRange(*carrier, parameter, lo, hi);
  rebind_if_needed();
  auto* animation = new SymAnimation(point, carrier, parameter);
  gobject_ptr relation(animation);
  relation->RegisterDefinitions(*this);
  relation->BindExpression(*this);
  variables().needs_solving = true;
  update_variables(false);
  relation->TakeExpressionValue();
  // The range always holds the value the parameter was given; the binding has meanwhile moved
  // the variable to where the point sits, which lies in the carrier's own range anyway.
  const ZQReal v = parameter.Value();
  if (v.value < lo.value) lo = v;
  if (v.value > hi.value) hi = v;
  parameter.SetVariableRange(lo, hi);
  if (ZQVariableChangeHandler* handler = variable_change_handler())
    handler->variables_changed(ZQVariableChangeHandler::kValuesChanged);
  leave_trial();
  const bool added = add_object(relation.Get(), false);
  variables().needs_solving = true;
  if (added) return relation;
  variables().rebind_needed = true;
  update_variables(false);
  return gobject_ptr();
}

namespace {

// A right or zero angle holds whichever way its lines point, so it takes the turn they lie at
// when added (their ends' directions): a solve then turns neither line round against its ends,
// which a read would turn back, as a file keeps a segment or vector by its ends alone. Lines
// that lie square to what is asked keep the plain turn.
void OrientAsLying(SymAngle& angle, const gobject* a, const gobject* b, bool right) {
  const gline* first = as_gline(a);
  const gline* second = as_gline(b);
  if (!first || !second) return;
  const s_vector u = first->direction_vector();
  const s_vector v = second->direction_vector();
  if (right)
    angle.set_orientation(0, cross(u, v).value < 0 ? 0 : 1);
  else
    angle.set_orientation(dot(u, v).value < 0 ? 1 : 0, 1);
}

}  // namespace

gobject_ptr SymFigureEngine::add_perpendicular(gobject* a, gobject* b) {
  if (!a || !b || a == b) return gobject_ptr();
  auto* angle = new SymAngle(a, b, AngleValue(Pi() / SymScalar(2), 0));
  gobject_ptr relation(angle);
  OrientAsLying(*angle, a, b, true);
  return insert_plain_relation(relation);
}

gobject_ptr SymFigureEngine::add_zero_angle(gobject* a, gobject* b) {
  if (!a || !b || a == b) return gobject_ptr();
  auto* angle = new SymAngle(a, b, AngleValue(SymScalar(0), 0));
  gobject_ptr relation(angle);
  OrientAsLying(*angle, a, b, false);
  return insert_plain_relation(relation);
}

gobject_ptr SymFigureEngine::add_congruence(gobject* p, gobject* q) {
  if (!p || !q || p == q || !Is<gsegment>(p) || !Is<gsegment>(q)) return gobject_ptr();
  auto* first = static_cast<gsegment*>(p);
  auto* second = static_cast<gsegment*>(q);
  leave_trial();
  gobject* common = first->shared_end(*second);
  gobject_ptr relation(
      common ? static_cast<gobject*>(new SymGCongruence3(formula_.get(), p, q, common))
             : static_cast<gobject*>(new SymGCongruence4(formula_.get(), p, q)));
  return add_object(relation.Get(), false) ? relation : gobject_ptr();
}

SymScalar SymFigureEngine::with_analysis_variables(const SymScalar& equation, const SymScalar& x_to,
                                                   const SymScalar& y_to) const {
  SymScalar copy = equation;
  copy.CopyTree();
  if (!copy.ContainsType(CodeOf(NodeKind::Real))) {
    copy = copy.Substitute(plain_variable(L"x"), x_to, false);
    return copy.Substitute(plain_variable(L"y"), y_to, false);
  }
  // Unnormalised: normalising would fold the reals before the analysis reads them.
  SymScalar in_x, in_xy;
  copy.Substitute(in_x, plain_variable(L"x"), x_to, false);
  in_x.Substitute(in_xy, plain_variable(L"y"), y_to, false);
  return in_xy;
}

gobject_ptr SymFigureEngine::add_line_equation(gobject* line, const SymScalar& equation) {
  if (!line) return gobject_ptr();
  const EquationVariables analyser(formula_.get());
  SymLine value;
  if (!analyser.LineFromEquation(with_analysis_variables(equation, analyser.X, analyser.Y), value))
    return gobject_ptr();
  rebind_if_needed();
  gobject_ptr relation(new SymLineEquation(line, value, equation, false));
  return insert_valued_relation(relation, false, true);
}

gobject_ptr SymFigureEngine::add_circle_equation(gobject* circle, const SymScalar& equation) {
  if (!circle) return gobject_ptr();
  const EquationVariables analyser(formula_.get());
  SymCircle value;
  if (!analyser.CircleFromEquation(with_analysis_variables(equation, analyser.X, analyser.Y),
                                   value))
    return gobject_ptr();
  rebind_if_needed();
  gobject_ptr relation(new SymCircleEquation(circle, value, equation));
  return insert_valued_relation(relation, false, false);
}

gobject_ptr SymFigureEngine::add_ellipse_equation(gobject* conic, const SymScalar& equation) {
  SymGBasicEllipse* face = SymGBasicEllipse::ForObject(conic);
  if (!face) return gobject_ptr();
  const EquationVariables analyser(formula_.get());
  SymEllipse value(formula_.get());
  if (!analyser.ConicFromEquation(with_analysis_variables(equation, analyser.X, analyser.Y), value))
    return gobject_ptr();
  rebind_if_needed();
  value.SetKind(face->GetEllipse().Kind());
  const SymEllipse before = face->GetEllipse();
  face->SetEllipse(value);
  gobject_ptr relation(new SymEllipseEquation(conic, value, equation));
  gobject_ptr result = insert_valued_relation(relation, false, false);
  // A refused equation leaves the conic as it was.
  if (!result) face->SetEllipse(before);
  return result;
}

bool SymFigureEngine::can_add_distance(gobject* a, gobject* b) {
  if (!a || !b) return false;
  const gobject_ptr trial(new SymDistance(a, b, SymScalar(0), true));
  return can_add(trial.Get());
}

bool SymFigureEngine::can_add_animation(gobject* point, gobject* curve) {
  if (!point || !curve || !curve->may_depend_on(*point)) return false;
  const gobject_ptr trial(new SymAnimation(point, curve, SymScalar(0)));
  return can_add(trial.Get());
}

bool SymFigureEngine::is_line_equation(const SymScalar& equation) const {
  const EquationVariables analyser(formula_.get());
  SymLine value;
  return analyser.LineFromEquation(with_analysis_variables(equation, analyser.X, analyser.Y),
                                   value);
}

bool SymFigureEngine::is_circle_equation(const SymScalar& equation) const {
  const EquationVariables analyser(formula_.get());
  SymCircle value;
  return analyser.CircleFromEquation(with_analysis_variables(equation, analyser.X, analyser.Y),
                                     value);
}

bool SymFigureEngine::is_conic_equation(const SymScalar& equation) const {
  const EquationVariables analyser(formula_.get());
  SymEllipse value(formula_.get());
  return analyser.ConicFromEquation(with_analysis_variables(equation, analyser.X, analyser.Y),
                                    value);
}
