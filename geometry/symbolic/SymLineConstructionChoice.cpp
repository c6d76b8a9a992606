// Which step places a line, segment or vector twin from its open relations, with the exact step
// where one exists.
#include "geometry/symbolic/SymLineConstructionChoice.h"

#include "geometry/solver/construct_l_a.h"
#include "geometry/solver/construct_l_d.h"
#include "geometry/solver/construct_l_dir.h"
#include "geometry/solver/construction.h"
#include "geometry/solver/edge.h"
#include "geometry/solver/gobject_kind.h"
#include "geometry/solver/line_construction_choice.h"
#include "geometry/solver/vertex.h"
#include "geometry/symbolic/SymBasicGeomObj.h"
#include "geometry/symbolic/SymConstructLA.h"
#include "geometry/symbolic/SymConstructLAD.h"
#include "geometry/symbolic/SymConstructLD.h"
#include "geometry/symbolic/SymConstructLDD.h"
#include "geometry/symbolic/SymConstructLDir.h"
#include "geometry/symbolic/SymConstructLDirD.h"
#include "geometry/symbolic/SymConstructLEquation.h"
#include "geometry/symbolic/SymConstructLParallelD.h"
#include "geometry/symbolic/SymConstructLTangentEllipse.h"
#include "geometry/symbolic/SymConstructTransformationImage.h"
#include "geometry/symbolic/SymNullLineConstruction.h"

namespace {

std::int32_t class_of(const edge* e) {
  return e ? e->ce_type() : ce_none;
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
    const gobject* o = e ? e->other_end(&v) : nullptr;
    if (o && o->step_class() == ce_congruence &&
        !SymBasicGeomObj::ForObject(const_cast<gobject*>(o)))
      return false;
  }
  return true;
}

}  // namespace

bool ChooseSymbolicLineConstruction(vertex& v, SymFormula* owner,
                                    std::unique_ptr<construction>& step, bool create) {
  if (!owner) return choose_line_construction(v, step, create);
  const std::int32_t n = v.constraint_count();
  edge* p = v.first_open_edge();
  edge* q = p ? v.next_open_edge() : nullptr;
  const std::int32_t cp = class_of(p);
  const std::int32_t cq = class_of(q);
  gobject* self = &v;
  if (n == 0) return offer_step<SymNullLineConstruction>(step, create, owner, self);
  // Distances to a congruence are met by the numeric steps alone.
  if ((cp == ce_distance || cq == ce_distance) && !has_exact_ends(v, {p, q}))
    return choose_line_construction(v, step, create);
  if (n == 1) {
    if (cp == ce_ellipse_tangency)
      return offer_step<SymConstructLTangentEllipse>(step, create, owner, self, p);
    if (cp == ce_distance) return offer_step<SymConstructLD>(step, create, owner, self, p);
    if (cp == ce_angle) return offer_step<SymConstructLA>(step, create, owner, self, p);
    if (cp == ce_direction) return offer_step<SymConstructLDir>(step, create, owner, self, p);
    return false;
  }
  if (n != 2) return false;
  // Pinned or free: the line stays where it is, on fresh symbols.
  if (v.has_fixed_bit() || v.is_held())
    return offer_step<SymNullLineConstruction>(step, create, owner, self);
  switch (cp) {
    case ce_ellipse_tangency:
      if (!q) return false;
      if (q->kind() == gk_incidence)
        return offer_step<SymConstructLTangentEllipseTP>(step, create, owner, self, p, q);
      if (q->kind() == gk_angle)
        return offer_step<SymConstructLTangentEllipseAngle>(step, create, owner, self, p, q);
      if (q->kind() == gk_direction)
        return offer_step<SymConstructLTangentEllipseDirection>(step, create, owner, self, p, q);
      return false;
    case ce_distance:
      // A distance to another line-like object fixes direction and offset at once.
      if (p->degree_weight() == 2)
        return offer_step<SymConstructLParallelD>(step, create, owner, self, p);
      if (cq == ce_distance) return offer_step<SymConstructLDD>(step, create, owner, self, p, q);
      if (cq == ce_angle) return offer_step<SymConstructLAD>(step, create, owner, self, q, p);
      if (cq == ce_direction) return offer_step<SymConstructLDirD>(step, create, owner, self, q, p);
      return false;
    case ce_dependency:
      if (!q && dependency_of(*p, self)) return offer_step<null_construction>(step, create, self);
      return false;
    case ce_image:
      if (!q) return ChooseSymbolicImageConstruction(v, *p, owner, step, create);
      return false;
    case ce_equation:
      if (!q) return offer_step<SymConstructLEquation>(step, create, owner, self, p);
      return false;
    default: return false;
  }
}
