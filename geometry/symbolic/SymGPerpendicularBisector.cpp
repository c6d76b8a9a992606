// The symbolic perpendicular bisector object.
#include "geometry/symbolic/SymGPerpendicularBisector.h"

#include "geometry/numeric/line_kernels.h"
#include "geometry/solver/constraint_engine.h"
#include "geometry/symbolic/SymConstructPerpendicularBisector.h"
#include "geometry/symbolic/SymConstructReflection.h"
#include "geometry/symbolic/SymGLine.h"

// Ties two points to their bisecting line, so that a missing line is first filled in from the
// points' numeric positions and each member then has an exact step that derives it from the other
// two.
SymGPerpendicularBisector::SymGPerpendicularBisector(SymFormula* formula, gobject* first,
                                                     gobject* second, gobject* line)
    : SymGTwin<gperpendicular_bisector>(formula, first, second, line), SymGeomObj(this) {}

SymGPerpendicularBisector::~SymGPerpendicularBisector() = default;

void SymGPerpendicularBisector::complete_members(constraint_engine& engine) {
  if (member3) return;
  // These coefficients are plain numbers read from the current positions, so they only give the
  // line a starting place. Its exact form comes from the step for member 3.
  const s_line l =
      perpendicular_bisector(member1->position(), member2->position(), s_line(1, 0, 0));
  member3 = gobject_ptr(new SymGLine(
      Formula(), SymLine(SymScalar(l.normal.x), SymScalar(l.normal.y), SymScalar(l.c), false)));
  engine.add_object(member3.Get());
}

std::unique_ptr<construction> SymGPerpendicularBisector::make_step(int which) {
  gobject* a = member1.Get();
  gobject* b = member2.Get();
  gobject* l = member3.Get();
  if (which == 3) return std::make_unique<SymConstructPerpendicularBisector>(Formula(), a, b, l);
  // Mirroring is its own inverse, so one step type serves both points with their roles swapped.
  if (which == 2) return std::make_unique<SymConstructReflection>(Formula(), a, l, b);
  return std::make_unique<SymConstructReflection>(Formula(), b, l, a);
}
