// Which step places a central conic twin from its open relations, with the exact step where one
// exists.
#include "geometry/symbolic/SymConicConstructionChoice.h"

#include "geometry/solver/construct_central_conic.h"
#include "geometry/solver/construction.h"
#include "geometry/solver/edge.h"
#include "geometry/solver/gellipse.h"
#include "geometry/solver/gobject_kind.h"
#include "geometry/symbolic/SymConstructCentralConicFociSteps.h"
#include "geometry/symbolic/SymConstructCentralConicSteps.h"
#include "geometry/symbolic/SymConstructConicEquation.h"
#include "geometry/symbolic/SymConstructTransformationImage.h"
#include "geometry/symbolic/SymGBasicEllipse.h"
#include "geometry/symbolic/SymNullConicConstruction.h"

// Every branch makes the exact step of its relations, given the conic's numeric type.

namespace {

std::int32_t class_of(const edge* e) {
  return e ? e->ce_type() : ce_none;
}

bool all_of_class(std::initializer_list<const edge*> es, std::int32_t c) {
  for (const edge* e : es)
    if (class_of(e) != c) return false;
  return true;
}

// The exact conic is a parabola of its own kind.
bool is_exact_parabola(gellipse& v) {
  const SymGBasicEllipse* face = SymGBasicEllipse::ForObject(&v);
  return face && face->GetEllipse().Kind() == SymCanonicalConic::Parabola;
}

}  // namespace

bool ChooseSymbolicConicConstruction(gellipse& v, SymFormula* owner,
                                     std::unique_ptr<construction>& step, bool create) {
  if (!owner) return v.gellipse::choose_construction(step, create);
  const std::int32_t n = v.constraint_count();
  gobject* self = &v;
  if (n == 0) return offer_step<SymNullConicConstruction>(step, create, owner, self);
  if (n > 5) return false;
  // A leading image relation is stepped over when other relations follow it; alone, it is the
  // relation the conic is placed by.
  edge* open[6] = {};
  open[0] = v.first_open_edge();
  for (int i = 1; i < 6 && open[i - 1]; ++i) open[i] = v.next_open_edge();
  int first = 0;
  if (class_of(open[0]) == ce_image && open[1]) first = 1;
  edge* const p = open[first];
  edge* const q = open[first + 1];
  edge* const r = open[first + 2];
  edge* const s = first + 3 < 6 ? open[first + 3] : nullptr;
  edge* const t = first + 4 < 6 ? open[first + 4] : nullptr;
  const bool held = v.is_held() || v.has_fixed_bit();
  const std::int32_t kind = static_cast<std::int32_t>(v.ellipse.type);
  switch (n) {
    case 1:
      if (held || class_of(p) != ce_on_curve) return false;
      return offer_step<SymConstructCentralConicOncurve>(step, create, owner, &v, p, kind);
    case 2:
      if (held) return offer_step<SymNullConicConstruction>(step, create, owner, self);
      switch (class_of(p)) {
        case ce_dependency:
          // The numeric choice reads the member end; the twins also take the first end.
          if (!q && (p->first_end() == self || p->second_end() == self))
            return offer_step<null_construction>(step, create, self);
          return false;
        case ce_image:
          if (!q) return ChooseSymbolicImageConstruction(v, *p, owner, step, create);
          return false;
        case ce_conic_focus:
          return offer_step<SymConstructCentralConicFocus>(step, create, owner, &v, p, kind);
        case ce_on_curve:
          // The steps through points build a central conic; a parabola would lose its kind.
          if (class_of(q) != ce_on_curve || is_exact_parabola(v)) return false;
          return offer_step<SymConstructCentralConicOncurve2>(step, create, owner, &v, p, q);
        default: return false;
      }
    case 3:
      if (held || !q) return false;
      if (!r) {
        if (class_of(p) != ce_on_curve || class_of(q) != ce_conic_focus) return false;
        if (p->other_end(self) == q->other_end(self)) return false;
        return offer_step<SymConstructCentralConicOncurveFocus>(step, create, owner, &v, p, q,
                                                                kind);
      }
      if (!all_of_class({p, q, r}, ce_on_curve) || is_exact_parabola(v)) return false;
      return offer_step<SymConstructCentralConicOncurve3>(step, create, owner, &v, p, q, r);
    case 4:
      if (held || !q) return false;
      if (!r) {
        if (!all_of_class({p, q}, ce_conic_focus)) return false;
        return offer_step<SymConstructCentralConicFocusFocus>(step, create, owner, &v, p, q, kind);
      }
      if (!s || !all_of_class({p, q, r, s}, ce_on_curve)) return false;
      return offer_step<SymConstructCentralConicOncurve4>(step, create, owner, &v, p, q, r, s);
    case 5:
      if (held) return false;
      if (!q) {
        if (class_of(p) != ce_equation) return false;
        return offer_step<SymConstructConicEquation>(step, create, owner, self, p);
      }
      if (!r) return false;
      if (class_of(p) == ce_on_curve && all_of_class({q, r}, ce_conic_focus)) {
        const gobject* on = p->other_end(self);
        if (is_exact_parabola(v) || on == q->other_end(self) || on == r->other_end(self))
          return false;
        return offer_step<SymConstructCentralConicOncurveFocusFocus>(step, create, owner, &v, p, q,
                                                                     r, kind);
      }
      if (s && t && all_of_class({p, q, r, s, t}, ce_on_curve))
        return offer_step<SymConstructCentralConicOncurve5>(step, create, owner, &v, p, q, r, s, t);
      return false;
    default: return false;
  }
}
