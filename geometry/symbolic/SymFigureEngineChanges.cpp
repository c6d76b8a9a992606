// The facade's value changes that reach the symbolic parts: relation, vector, transformation
// and curve values, the rebuilding of counted objects, and domains passed along images.
#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/nodes/CanonicalComparison.h"
#include "engine/nodes/RVVariable.h"
#include "engine/nodes/RValue.h"
#include "geometry/solver/gimage.h"
#include "geometry/solver/gobject_cast.h"
#include "geometry/solver/gobject_kind.h"
#include "geometry/solver/gsegment.h"
#include "geometry/solver/gtransform.h"
#include "geometry/solver/gvariable.h"
#include "geometry/symbolic/CurveDomainUpdatedNotificationHandler.h"
#include "geometry/symbolic/QuantitativeSymEdge.h"
#include "geometry/symbolic/SymCount.h"
#include "geometry/symbolic/SymFigureEngine.h"
#include "geometry/symbolic/SymGAbstractParametricCurve.h"
#include "geometry/symbolic/SymGCentralTransform.h"
#include "geometry/symbolic/SymGCurveApproximation.h"
#include "geometry/symbolic/SymGNgon.h"
#include "geometry/symbolic/SymGParametricCurve.h"
#include "geometry/symbolic/SymVariableContext.h"
#include "geometry/symbolic/VectorSymEdge.h"

namespace {

// Both sign words are odd and "no assumption" is 0, which set_relation_value relies on when it
// tests sign % 2.
constexpr std::int32_t kChangesNonNegative = 1;
constexpr std::int32_t kChangesPositive = 3;

// A value without a node counts as not constant, so callers may pass an empty scalar.
bool changes_is_constant(const SymScalar& value) {
  return value.Node() && value.Node()->IsConstantExpression();
}

void changes_assume_sign(SymScalar& value, std::int32_t word) {
  if (RValue* root = value.Node()) root->SetSignAssumption(word);
}

// Gives the variable when the whole expression is one variable, otherwise null: a yields its node,
// a + 1 yields null.
const RVVariable* changes_variable_node(const SymScalar& s) {
  return s.Node() ? dynamic_cast<const RVVariable*>(s.Node()) : nullptr;
}

}  // namespace

void SymFigureEngine::set_relation_value(gobject* relation, SymScalar value) {
  if (!relation || !value.Node()) return;
  // A read before the change's solve gives the last solve's exact values: they are derived
  // from the old value first.
  ensure_exact();
  // A count relation is itself the quantitative part. Other relations are asked for theirs, and a
  // relation without one leaves the figure unchanged.
  QuantitativeSymEdge* part = relation->kind() == gk_count
                                  ? dynamic_cast<QuantitativeSymEdge*>(relation)
                                  : QuantitativeSymEdge::ForRelation(relation);
  if (!part) return;
  std::int32_t sign = 0;
  switch (relation->kind()) {
    case gk_distance: {
      const edge* e = static_cast<const edge*>(relation);
      // Only a distance between two points is assumed non-negative. With any other end the value
      // gets no assumption and sign stays 0.
      const bool points = e->first_end() && e->second_end() && e->first_end()->kind() == gk_point &&
                          e->second_end()->kind() == gk_point;
      if (points) {
        changes_assume_sign(value, kChangesNonNegative);
        sign = kChangesNonNegative;
      }
      break;
    }
    case gk_angle:
      changes_assume_sign(value, kChangesPositive);
      sign = kChangesPositive;
      break;
    case gk_radius:
      changes_assume_sign(value, kChangesNonNegative);
      sign = kChangesNonNegative;
      break;
    default: break;
  }
  // A number over a number: no binding goes and none comes. A count rebuilds its objects.
  const bool numbers = keeps_bindings_for_numbers_ && relation->kind() != gk_count &&
                       !part->HasValueBinding() && changes_is_constant(part->ValueRef()) &&
                       changes_is_constant(value);
  leave_trial();
  part->SetValue(value);
  // A constant is evaluated at once, so the part has its number before the next solve. For a
  // symbolic value the numeric value is left alone here.
  if (changes_is_constant(value)) {
    SymScalar number = value;
    number.Reevaluate();
    part->SetNumericValue(number.Value());
    // The assumption is set again on the value the part now stores. The test passes for 1 and 3
    // and skips 0, the case of a kind without an assumption.
    if (sign % 2 == 1) changes_assume_sign(part->ValueRef(), sign);
  }
  // The old binding goes before the new value is bound, so the part is never tied to both
  // expressions.
  part->ReleaseValueBinding();
  part->BindValue(*this);
  adapt_frame(relation, false);
  // With no binding lost or gained, marking the figure for solving is enough and the full rebind
  // is spared.
  if (numbers) {
    variables().needs_solving = true;
    set_dirty();
    return;
  }
  rebind_and_mark_dirty();
}

// Only vector differences and coordinates store the value. Any other relation still leaves the
// trial, has its frame adapted and is rebound.
void SymFigureEngine::set_vector_value(gobject* relation, const SymVector& value) {
  if (!relation) return;
  ensure_exact();
  leave_trial();
  if (relation->kind() == gk_vector_difference || relation->kind() == gk_coordinates) {
    if (VectorSymEdge* part = VectorSymEdge::ForRelation(relation)) {
      const std::int32_t n = std::min<std::int32_t>(part->ComponentCount(), 2);
      // Starts from the present numbers, so a symbolic component, or one beyond the second, keeps
      // its last number. With 1, 2, 3 stored and (5, a) given, the list becomes 5, 2, 3.
      std::vector<ZQReal> numbers;
      for (std::int32_t i = 0; i < part->ComponentCount(); ++i)
        numbers.push_back(part->NumericComponent(i));
      for (std::int32_t i = 0; i < n; ++i) {
        const SymScalar c = value.Component(i);
        part->SetComponent(i, c);
        if (changes_is_constant(c)) {
          SymScalar number = c;
          number.Reevaluate();
          numbers[static_cast<std::size_t>(i)] = number.Value();
        }
      }
      part->SetNumericComponents(numbers);
      part->ReleaseBindings();
    }
  }
  adapt_frame(relation, false);
  rebind_and_mark_dirty();
}

void SymFigureEngine::set_transform_parameter(gobject* transform, const SymScalar& value) {
  if (!transform || (transform->kind() != gk_rotation && transform->kind() != gk_dilatation))
    return;
  auto* part = dynamic_cast<SymGCentralTransform*>(transform);
  if (!part || !value.Node()) return;
  leave_trial();
  // Read before the parameter is replaced, because the number is needed again below if the new
  // parameter is a free variable.
  const ZQReal old = part->NumericValue();
  // The parameter is parked at the constant 0 and its binding released, so that the
  // update_variables call that follows sees the figure without the old expression.
  part->SetParameter(SymScalar(0));
  part->ReleaseValueBinding();
  update_variables(true);
  part->SetParameter(value);
  part->UpdateTransform();
  part->BindValue(*this);
  // A parameter given as a new free variable starts where the transformation stood.
  const RVVariable* node = changes_variable_node(value);
  // The old number goes to the solver's variable, to the part and then into the binding, so all
  // three agree before the solve. A rotation standing at 0.5 that is given the new variable a
  // solves with a starting at 0.5.
  if (part->HasValueBinding() && node && !node->IsFixed()) {
    if (gvariable* v = variables().find_variable_vertex(value)) v->set_numeric(old);
    part->SetNumericValue(old);
    part->PushIntoBinding();
  }
  variables().needs_solving = true;
  update_variables(false);
  solve(false);
}

void SymFigureEngine::set_curve_parameter(gobject* curve, const SymScalar& parameter,
                                          const ZQReal& start, const ZQReal& end) {
  auto* c = dynamic_cast<SymGParametricCurve*>(curve);
  if (!c || !parameter.Node()) return;
  leave_trial();
  // The definition is copied and only its parameter exchanged. The coordinate expressions are not
  // rewritten here from the old parameter to the new one.
  SymParametricCurve definition = c->Curve();
  definition.parameter = parameter;
  c->SetCurve(definition);
  c->SetDomain(start, end);
  // Binding comes last, when both the new definition and the new domain are in place.
  c->BindExpression(*this);
  set_dirty();
}

// ---- Counts.

namespace {

// Used only inside the assertion in update_counts, hence the attribute for builds where assertions
// vanish.
[[maybe_unused]] bool lists_count(const gob_list& objects) {
  bool any = false;
  objects.for_each([&any](gobject& o) { any = any || o.kind() == gk_count; });
  return any;
}

}  // namespace

void SymFigureEngine::update_counts() {
  // Every solve comes here: a figure that never had a count relation is not walked for one.
  if (!may_list_kind(gk_count)) {
    // Checks by a full walk that the quick answer is right: a count missed here would never
    // rebuild its object.
    QUIRELLE_ASSERT(!lists_count(objects()));
    return;
  }
  // Holds both objects by counted pointers, so an entry stays readable even if rebuilding an
  // earlier one removes them from the figure.
  struct queued {
    gobject_ptr relation;
    gobject_ptr counted;
  };
  // Rebuilding adds and removes objects, so the walk only collects and the changes follow once it
  // is over.
  std::vector<queued> rebuild;
  const CanonicalComparison canonical;
  // Every solve walks the whole list: by the prefetching walk (the checks change no list), and
  // the kind spares the cast on all other objects.
  objects().for_each_live([&](gobject& object) {
    gobject* o = &object;
    if (o->kind() != gk_count) return;
    auto* count = dynamic_cast<SymCount*>(o);
    gobject* target = count ? count->first_end() : nullptr;
    if (!target) return;
    std::int32_t built = 0;
    SymScalar expression;
    if (auto* ngon = dynamic_cast<SymGNgon*>(target)) {
      // Both ends of the index range are included: indices 0 to 4 give 5. The approximation counts
      // from 0 in the same way.
      built = ngon->HighestIndex() - ngon->LowestIndex() + 1;
      expression = ngon->ParameterScalar();
    } else if (auto* approximation = dynamic_cast<SymGCurveApproximation*>(target)) {
      built = approximation->HighestIndex() + 1;
      expression = approximation->CountScalar();
    } else {
      return;
    }
    const SymScalar& value = count->Value();
    // The node checks come before Compare, which then has two real expressions. Being constant is
    // compared separately because rebuild_control_points closes an approximation only when its
    // count is constant.
    const bool differs = built != count->count() || !expression.Node() || !value.Node() ||
                         expression.Compare(value, canonical) != CompareResult::Equal ||
                         changes_is_constant(expression) != changes_is_constant(value);
    if (differs) rebuild.push_back({gobject_ptr(o), gobject_ptr(target)});
  });
  if (rebuild.empty()) return;
  // Reached only when something must be rebuilt, so an ordinary solve does not leave the trial
  // here.
  leave_trial();
  for (const queued& q : rebuild) {
    // An earlier entry's rebuild may have removed this relation or its object.
    if (q.relation->is_removed() || q.counted->is_removed()) continue;
    auto* count = static_cast<SymCount*>(q.relation.Get());
    SymScalar value = count->Value();
    value.Reevaluate();
    const ZQReal number = value.Value();
    if (auto* ngon = dynamic_cast<SymGNgon*>(q.counted.Get())) {
      // Compares nodes, not values: the expression is replaced unless the object already shares
      // the relation's own tree.
      if (ngon->ParameterScalar().Node() != value.Node()) ngon->SetParameterScalar(value);
      ngon->SetSideCount(number);
      ngon->UpdateVertexRange(*this);
    } else if (auto* approximation = dynamic_cast<SymGCurveApproximation*>(q.counted.Get())) {
      if (approximation->CountScalar().Node() != value.Node()) approximation->SetCountScalar(value);
      // The number is set first, since rebuild_control_points takes its target from the
      // approximation's point count.
      approximation->SetSegmentCount(number);
      rebuild_control_points(approximation);
    }
  }
}

void SymFigureEngine::remove_closing_segment(SymGCurveApproximation* a) {
  gobject* high = a->ControlPoint(a->HighestIndex());
  // The closing segment joins the highest control point to point 0 when closed and to point -1
  // otherwise. Its ends may be stored in either order, so both are tried below.
  gobject* low = a->ControlPoint(a->closed ? 0 : -1);
  if (!high || !low) return;
  for (gobject* s : a->CollectSides()) {
    const auto* segment = As<gsegment>(s);
    if (!segment) continue;
    if ((segment->end1.Get() == high && segment->end2.Get() == low) ||
        (segment->end1.Get() == low && segment->end2.Get() == high)) {
      remove_objects({s}, object_creation_handler(), false);
      return;
    }
  }
}

void SymFigureEngine::rebuild_control_points(SymGCurveApproximation* a) {
  // Keeps the approximation alive while objects that may hold references to it are removed.
  const gobject_ptr keep(a);
  const std::int32_t target = a->point_count - 1;
  const std::int32_t present = a->HighestIndex();
  const bool constant = changes_is_constant(a->CountScalar());
  // Must run before the range changes, because the segment is found through the present highest
  // index.
  remove_closing_segment(a);
  // With 6 points wanted and a highest index of 8, the target is 5 and points 6 and up go. The
  // loop runs to the highest allocated index, so points kept beyond the visible range go too.
  if (target < present) {
    std::vector<gobject*> above;
    for (std::int32_t i = target + 1; i <= a->HighestAllocatedIndex(); ++i)
      if (gobject* p = a->ControlPoint(i)) above.push_back(p);
    // The range is lowered before the removal, so the approximation no longer counts the points
    // while they are being removed.
    a->SetHighestIndex(target);
    if (!above.empty()) remove_objects(above, object_creation_handler(), false);
    a->SetHighestAllocatedIndex(target);
  } else if (target > present) {
    add_control_points(a, present + 1, target);
  }
  // A count that is not constant leaves the approximation without its closing segment. When the
  // number is unchanged, removing and adding this segment is all that happens.
  if (constant) add_closing_segment(a);
}

// ---- Domains.

void SymFigureEngine::propagate_domain(gobject* curve,
                                       CurveDomainUpdatedNotificationHandler* handler,
                                       gobject* skip) {
  auto* c = dynamic_cast<SymGAbstractParametricCurve*>(curve);
  if (!c || !curve->incident_edges()) return;
  // The related curves are gathered first, so no cursor is open on the edges while the handler and
  // the recursion run.
  struct related_curve {
    gobject_ptr curve;
    transform map;
    std::int32_t transform_kind;
  };
  std::vector<related_curve> related;
  for (gob_cursor walk = curve->incident_edges()->cursor();
       gobject* o = gob_list::first_unlocked(walk);) {
    auto* image = o->kind() == gk_image ? static_cast<gimage*>(o) : nullptr;
    if (!image || !image->partner()) continue;
    const auto* t = dynamic_cast<const gtransform*>(image->first_end());
    if (!t) continue;
    transform map = t->get_transform();
    // Role 0 takes the inverse, so that the map carries this curve's domain to the other curve in
    // either direction.
    if (image->role() == 0) map = map.inverse();
    gobject* other = image->partner()->second_end();
    if (other && other != curve) related.push_back({gobject_ptr(other), map, t->kind()});
  }
  for (const related_curve& each : related) {
    const gobject_ptr& r = each.curve;
    // Skips the curve the domain has just come from, so it is not handed straight back.
    if (r.Get() == skip) continue;
    const std::int32_t kind = r->kind();
    if (kind != gk_function && kind != gk_polar_function && kind != gk_parametric_curve &&
        kind != gk_draggable_parametric_curve)
      continue;
    auto* target = dynamic_cast<SymGAbstractParametricCurve*>(r.Get());
    if (!target) continue;
    const bool parametric = kind == gk_parametric_curve || kind == gk_draggable_parametric_curve;
    const ZQReal start = c->DomainStart(), end = c->DomainEnd();
    // An equal start and end mean an empty domain. Functions and polar graphs take it over as it
    // is, while parametric curves get -10 to 10 instead.
    const bool empty = !(start.value != end.value);
    if (!empty || !parametric) {
      target->SetDomain(start, end);
      // Translations and dilatations move a function's domain along x. From 0 to 2, a shift by 3
      // gives 3 to 5; a dilatation by -1 about the origin gives 0 and -2, which min and max put in
      // order as -2 to 0.
      if (kind == gk_function &&
          (each.transform_kind == gk_translation || each.transform_kind == gk_dilatation)) {
        const double a = each.map.apply(s_point(start, 0)).x.value;
        const double b = each.map.apply(s_point(end, 0)).x.value;
        target->SetDomain(ZQReal(std::min(a, b)), ZQReal(std::max(a, b)));
      }
    } else {
      target->SetDomain(ZQReal(-10), ZQReal(10));
    }
    if (handler) handler->domain_updated(*r);
    // The target passes on the domain it has just received, so a chain of images is followed curve
    // by curve.
    propagate_domain(r.Get(), handler, curve);
  }
}

void SymFigureEngine::pass_added_variables(AddedVariableNotifier& receiver) {
  context_->Notifier().ReplayTo(receiver);
}
