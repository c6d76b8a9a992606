// Which step places a point or circle twin from its open relations, with the exact step where
// one exists.
#include "geometry/symbolic/SymRoundConstructionChoice.h"

#include "geometry/solver/construct_c_concentric.h"
#include "geometry/solver/construct_c_d.h"
#include "geometry/solver/construct_c_d_d.h"
#include "geometry/solver/construct_c_d_d_d.h"
#include "geometry/solver/construct_c_radius.h"
#include "geometry/solver/construct_conic_point.h"
#include "geometry/solver/construct_curve_approximation.h"
#include "geometry/solver/construct_ngon.h"
#include "geometry/solver/construct_p_on_curve.h"
#include "geometry/solver/construction.h"
#include "geometry/solver/edge.h"
#include "geometry/solver/gmember_vertex.h"
#include "geometry/solver/gobject_cast.h"
#include "geometry/solver/gobject_kind.h"
#include "geometry/solver/relation_rules.h"
#include "geometry/solver/round_construction_choice.h"
#include "geometry/solver/vertex.h"
#include "geometry/symbolic/SymBasicGeomObj.h"
#include "geometry/symbolic/SymConstructCConcentric.h"
#include "geometry/symbolic/SymConstructCConcentricD.h"
#include "geometry/symbolic/SymConstructCConicFocus.h"
#include "geometry/symbolic/SymConstructCCoordinates.h"
#include "geometry/symbolic/SymConstructCD.h"
#include "geometry/symbolic/SymConstructCDD.h"
#include "geometry/symbolic/SymConstructCDDD.h"
#include "geometry/symbolic/SymConstructCDDFreeRadius.h"
#include "geometry/symbolic/SymConstructCDDRadius.h"
#include "geometry/symbolic/SymConstructCDRadius.h"
#include "geometry/symbolic/SymConstructCEquation.h"
#include "geometry/symbolic/SymConstructCRadius.h"
#include "geometry/symbolic/SymConstructCTouchesEllipse.h"
#include "geometry/symbolic/SymConstructCurveApproximationSteps.h"
#include "geometry/symbolic/SymConstructNgonSteps.h"
#include "geometry/symbolic/SymConstructPOnCurve.h"
#include "geometry/symbolic/SymConstructPVectorDifference.h"
#include "geometry/symbolic/SymConstructTransformationImage.h"
#include "geometry/symbolic/SymGNgon.h"
#include "geometry/symbolic/SymNullPointConstruction.h"
#include "geometry/symbolic/SymNumericFallbackStep.h"

// Where the exact step of a branch is not built yet, the branch makes the numeric step that
// step will wrap, with the same relations; the target's record then follows its numbers.

namespace {

template <class Numeric>
using Fallback = SymNumericFallbackStep<Numeric>;

std::int32_t class_of(const edge* e) {
  return e ? e->ce_type() : ce_none;
}

gobject* far_end(const edge* e, const vertex& v) {
  return e ? e->other_end(&v) : nullptr;
}

bool is_incidence(const edge* e) {
  return e && Is<gincidence>(e);
}

// The twin stores a point. The steps from curves, corners, control points, vector differences
// and animations store a point value: a circle given one would lose its radius.
bool holds_point(vertex& v) {
  if (const SymBasicGeomObj* record = SymBasicGeomObj::ForObject(&v))
    return record->ValueKind() == SymBasicGeomObj::kPoint;
  return Is<gpoint>(v);
}

// A member link that leaves the object to be placed on its own: the object at either end. (The
// numeric choice reads the member end; the twins also take the object at the first end.)
bool dependency_of(const edge& e, const gobject* v) {
  return e.first_end() == v || e.second_end() == v;
}

// The far ends carry exact values the exact steps read. A congruence vertex at the far end holds
// the exact point or bisector its twin's step gives it; a numeric one has no record to hold it.
bool has_exact_ends(const vertex& v, std::initializer_list<const edge*> relations) {
  for (const edge* e : relations) {
    const gobject* o = far_end(e, v);
    if (!o ||
        (o->step_class() == ce_congruence && !SymBasicGeomObj::ForObject(const_cast<gobject*>(o))))
      return false;
  }
  return true;
}

bool is_line_kind(const gobject* o) {
  return InFamily(o, graph_family::straight);
}

// The far ends of the two relations are one object, or are joined by a concentric relation.
bool same_or_concentric_ends(const edge& e1, const edge& e2, const vertex& v) {
  return relation_rules::same_or_concentric(e1.other_end(&v), e2.other_end(&v));
}

// The defining points of the proportional point, other than the link's first end, lie on the
// link's second end.
bool proportional_points_on(const gobject* proportional, const edge& link) {
  const auto* members = dynamic_cast<const gmember_vertex*>(proportional);
  const auto* on = link.second_end();
  if (!members || !on) return false;
  for (const gobject* m : {members->member1.Get(), members->member2.Get()}) {
    if (!m || m == link.first_end()) continue;
    const auto* vm = dynamic_cast<const vertex*>(m);
    if (!vm || !vm->is_incident(on)) return false;
  }
  return true;
}

// Two distance-like relations place the object together only when their far ends are two
// objects that meet in isolated places: not one object (the conditions are two circles about one
// centre) and not two lines held parallel by a distance between them.
bool independent_distances(vertex& v, const edge& e1, const edge& e2) {
  const gobject* a = e1.other_end(&v);
  const gobject* b = e2.other_end(&v);
  if (!a || !b || a == b) return false;
  if (is_line_kind(a) && is_line_kind(b)) {
    const auto* va = dynamic_cast<const vertex*>(a);
    const edge* between = va ? va->find_edge(b, gk_distance) : nullptr;
    if (between && between->degree_weight() == 2) return false;
  }
  return two_distance_test(v, e1, e2);
}

// A corner of a symbolic polygon takes the exact step; a plain numeric polygon's, its numbers.
bool offer_ngon_point(vertex& v, SymFormula* owner, edge* corner,
                      std::unique_ptr<construction>& step, bool create) {
  if (dynamic_cast<SymGNgon*>(far_end(corner, v)))
    return offer_step<SymConstructCNgonSpecialPoint>(step, create, owner, &v, corner, false);
  return offer_step<Fallback<construct_c_ngon_special_point>>(step, create, &v, corner, false);
}

bool choose_from_one(vertex& v, SymFormula* owner, edge* p, std::unique_ptr<construction>& step,
                     bool create) {
  switch (class_of(p)) {
    case ce_distance:
      if (!has_exact_ends(v, {p})) return offer_step<Fallback<construct_c_d>>(step, create, &v, p);
      return offer_step<SymConstructCD>(step, create, owner, &v, p);
    // The radius step puts the relation's radius on the numeric circle too.
    case ce_radius: return offer_step<SymConstructCRadius>(step, create, owner, &v, p);
    case ce_on_curve:
      if (const gobject* o = far_end(p, v); o && Is<gpoint>(o))
        return offer_step<SymConstructCD>(step, create, owner, &v, p);
      if (!holds_point(v)) return false;
      return offer_step<SymConstructPOnCurve>(step, create, owner, &v, p);
    case ce_animation:
      if (!holds_point(v)) return false;
      return offer_step<SymConstructPAnimation>(step, create, owner, &v, p);
    case ce_curve_approximation_point:
      if (!holds_point(v)) return false;
      return offer_step<SymConstructCCurveApproximationPoint>(step, create, owner, &v, p);
    case ce_ellipse_tangency:
      return offer_step<SymConstructCTouchesEllipse>(step, create, owner, &v, p);
    default: return false;
  }
}

bool choose_from_two(vertex& v, SymFormula* owner, edge* p, edge* q, edge* r,
                     std::unique_ptr<construction>& step, bool create) {
  gobject* self = &v;
  // Free: fresh symbols at its numbers. Pinned: its numbers are its exact values.
  if (v.is_held()) return offer_step<SymNullPointConstruction>(step, create, owner, self);
  if (v.has_fixed_bit()) return offer_step<null_construction>(step, create, self);
  const std::int32_t cq = class_of(q);
  switch (class_of(p)) {
    case ce_concentric:
      if (!q) return offer_step<SymConstructCConcentric>(step, create, owner, &v, p);
      return false;
    case ce_distance:
      if (cq == ce_distance) {
        if (!independent_distances(v, *p, *q)) return false;
        const bool exact = has_exact_ends(v, {p, q});
        if (v.has_c(gobject::c_rigid)) {
          if (!exact) return offer_step<Fallback<construct_c_d_d>>(step, create, &v, p, q, r);
          return offer_step<SymConstructCDD>(step, create, owner, &v, p, q, r);
        }
        if (!exact)
          return offer_step<Fallback<construct_c_d_d_free_radius>>(step, create, &v, p, q);
        return offer_step<SymConstructCDDFreeRadius>(step, create, owner, &v, p, q);
      }
      if (cq == ce_radius) {
        if (!has_exact_ends(v, {p}))
          return offer_step<Fallback<construct_c_d_radius>>(step, create, &v, p, q);
        return offer_step<SymConstructCDRadius>(step, create, owner, &v, p, q);
      }
      if (cq == ce_on_curve) {
        const gobject* conic = far_end(q, v);
        if (!is_incidence(p) || !is_line_kind(far_end(p, v)) || !conic ||
            (conic->kind() != gk_ellipse && conic->kind() != gk_central_conic))
          return false;
        return offer_step<SymConstructCTouchesEllipseOnLine>(step, create, owner, &v, q, p);
      }
      if (cq == ce_animation) {
        if (!is_incidence(p) || far_end(p, v) != far_end(q, v) || !holds_point(v)) return false;
        return offer_step<SymConstructPAnimation>(step, create, owner, &v, q);
      }
      if (cq == ce_curve_approximation_point) {
        if (!is_incidence(p) || !holds_point(v)) return false;
        return offer_step<SymConstructCCurveApproximationPoint>(step, create, owner, &v, q);
      }
      return false;
    case ce_dependency:
      if (!q && dependency_of(*p, self)) return offer_step<null_construction>(step, create, self);
      return false;
    case ce_image:
      if (!q) return ChooseSymbolicImageConstruction(v, *p, owner, step, create);
      return false;
    case ce_vector_difference:
      if (!q && holds_point(v))
        return offer_step<SymConstructPVectorDifference>(step, create, owner, &v, p);
      return false;
    case ce_on_curve:
      if (cq == ce_animation) {
        if (far_end(p, v) != far_end(q, v) || !holds_point(v)) return false;
        return offer_step<SymConstructPAnimation>(step, create, owner, &v, q);
      }
      if (cq == ce_curve_approximation_point && holds_point(v))
        return offer_step<SymConstructCCurveApproximationPoint>(step, create, owner, &v, q);
      return false;
    case ce_ngon_center:
      if (q) return false;
      // The n-gon's own step wrote the centre; its record keeps the exact value that step wrote,
      // else follows its numbers.
      if (holds_point(v)) return offer_step<SymNgonCentreConstruction>(step, create, self);
      return offer_step<null_construction>(step, create, self);
    case ce_ngon_point:
      if (!q && holds_point(v)) return offer_ngon_point(v, owner, p, step, create);
      return false;
    case ce_conic_focus:
      if (!q && holds_point(v))
        return offer_step<SymConstructCConicFocus>(step, create, owner, &v, p);
      return false;
    case ce_coordinates:
      if (!q) return offer_step<SymConstructCCoordinates>(step, create, owner, &v, p);
      return false;
    default: return false;
  }
}

bool choose_from_three(vertex& v, SymFormula* owner, edge* p, edge* q, edge* r,
                       std::unique_ptr<construction>& step, bool create) {
  if (v.is_held() || v.has_fixed_bit()) return false;
  const bool fixed_radius = v.has_c(gobject::c_rigid);
  const std::int32_t cq = class_of(q);
  const std::int32_t cr = class_of(r);
  switch (class_of(p)) {
    case ce_concentric:
      if (fixed_radius) return false;
      if (cq == ce_distance && far_end(q, v) != far_end(p, v)) {
        if (!has_exact_ends(v, {p, q}))
          return offer_step<Fallback<construct_c_concentric_d>>(step, create, &v, p, q);
        return offer_step<SymConstructCConcentricD>(step, create, owner, &v, p, q);
      }
      if (cq == ce_radius)
        return offer_step<SymConstructCConcentricRadius>(step, create, owner, &v, p, q);
      return false;
    case ce_distance:
      if (cq == ce_distance && !fixed_radius) {
        if (cr == ce_distance) {
          if (!has_exact_ends(v, {p, q, r}))
            return offer_step<Fallback<construct_c_d_d_d>>(step, create, &v, p, q, r);
          return offer_step<SymConstructCDDD>(step, create, owner, &v, p, q, r);
        }
        if (cr == ce_radius && !same_or_concentric_ends(*p, *q, v))
          return has_exact_ends(v, {p, q})
                     ? offer_step<SymConstructCDDRadius>(step, create, owner, &v, p, q, r)
                     : offer_step<Fallback<construct_c_d_d_radius>>(step, create, &v, p, q, r);
        return false;
      }
      if (cq == ce_dependency) {
        const gobject* proportional = far_end(p, v);
        if (r || q->first_end() != &v || !is_incidence(p) || !proportional ||
            !Is<gproportionalpoint>(proportional) || !proportional_points_on(proportional, *q))
          return false;
        return offer_step<null_construction>(step, create, static_cast<gobject*>(&v));
      }
      if (cq == ce_ngon_point) {
        const auto* joined = dynamic_cast<const vertex*>(far_end(p, v));
        if (!is_incidence(p) || !joined || !joined->is_neighbour(far_end(q, v)) || !holds_point(v))
          return false;
        return offer_ngon_point(v, owner, q, step, create);
      }
      return false;
    case ce_equation:
      if (fixed_radius || q) return false;
      return offer_step<SymConstructCEquation>(step, create, owner, &v, p);
    default: return false;
  }
}

}  // namespace

bool ChooseSymbolicRoundConstruction(vertex& v, SymFormula* owner,
                                     std::unique_ptr<construction>& step, bool create) {
  if (!owner) return choose_round_construction(v, step, create);
  edge* open[3] = {nullptr, nullptr, nullptr};
  open[0] = v.first_open_edge();
  for (int i = 1; i < 3 && open[i - 1]; ++i) open[i] = v.next_open_edge();
  const std::int32_t n = v.constraint_count();
  // A transform defined by its centre is placed with its centre point as the numeric choice
  // places it.
  if (n == 2 && class_of(open[0]) == ce_transform_definition)
    return choose_round_construction(v, step, create);
  switch (n) {
    case 0:
      return offer_step<SymNullPointConstruction>(step, create, owner, static_cast<gobject*>(&v));
    case 1: return choose_from_one(v, owner, open[0], step, create);
    case 2: return choose_from_two(v, owner, open[0], open[1], open[2], step, create);
    case 3: return choose_from_three(v, owner, open[0], open[1], open[2], step, create);
    default: return false;
  }
}
