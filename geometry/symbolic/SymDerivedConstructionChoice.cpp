// The exact steps of the derived relations.
#include "geometry/symbolic/SymDerivedConstructionChoice.h"

#include "geometry/symbolic/SymConstructAngleBisectorMidLine.h"
#include "geometry/symbolic/SymConstructMidpoint.h"
#include "geometry/symbolic/SymConstructPerpendicularBisector.h"
#include "geometry/symbolic/SymConstructProportionalpoint.h"
#include "geometry/symbolic/SymConstructReflection.h"

std::unique_ptr<construction> ExactDerivedStep(std::unique_ptr<construction> numeric,
                                               SymFormula* formulas) {
  if (!formulas || !numeric) return numeric;
  construction* n = numeric.get();
  gobject* target = n->target().Get();
  // The proportional point first: it is a midpoint step too.
  if (const auto* s = dynamic_cast<const construct_proportional_point*>(n))
    return std::make_unique<SymConstructProportionalpoint>(
        formulas, s->first(), s->second(), target, s->relation(), s->proportion_mode());
  if (const auto* s = dynamic_cast<const construct_mid_point*>(n))
    return std::make_unique<SymConstructMidpoint>(formulas, s->first(), s->second(), target,
                                                  s->mode());
  if (const auto* s = dynamic_cast<const construct_perpendicular_bisector*>(n))
    return std::make_unique<SymConstructPerpendicularBisector>(formulas, s->first(), s->second(),
                                                               target);
  if (const auto* s = dynamic_cast<const construct_reflection*>(n))
    return std::make_unique<SymConstructReflection>(formulas, s->source(), s->mirror(), target);
  if (const auto* s = dynamic_cast<const construct_angle_bisector_mid_line*>(n))
    return std::make_unique<SymConstructAngleBisectorMidLine>(formulas, s->line1(), s->line2(),
                                                              s->side1(), s->side2(), target);
  return numeric;
}
