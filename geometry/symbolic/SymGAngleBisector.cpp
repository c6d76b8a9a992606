// The symbolic angle bisector object.
#include "geometry/symbolic/SymGAngleBisector.h"

#include "geometry/numeric/line_kernels.h"
#include "geometry/solver/constraint_engine.h"
#include "geometry/symbolic/SymConstructAngleBisectorMidLine.h"
#include "geometry/symbolic/SymConstructReflection.h"
#include "geometry/symbolic/SymGLine.h"

SymGAngleBisector::SymGAngleBisector(SymFormula* formula, gobject* first, gobject* second,
                                     gobject* line, std::int32_t first_sign,
                                     std::int32_t second_sign)
    : SymGTwin<gangle_bisector>(formula, first, second, first_sign, second_sign, line),
      SymGeomObj(this) {}

SymGAngleBisector::~SymGAngleBisector() = default;

void SymGAngleBisector::complete_members(constraint_engine& engine) {
  if (member3) return;
  const s_line l = angle_bisector_line(member1->as_line(), side1, member2->as_line(), side2);
  member3 = gobject_ptr(new SymGLine(
      Formula(), SymLine(SymScalar(l.normal.x), SymScalar(l.normal.y), SymScalar(l.c), false)));
  engine.add_object(member3.Get());
}

std::unique_ptr<construction> SymGAngleBisector::make_step(int which) {
  gobject* a = member1.Get();
  gobject* b = member2.Get();
  gobject* l = member3.Get();
  if (which == 3)
    return std::make_unique<SymConstructAngleBisectorMidLine>(Formula(), a, b, side1, side2, l);
  if (which == 2) return std::make_unique<SymConstructReflection>(Formula(), a, l, b);
  return std::make_unique<SymConstructReflection>(Formula(), b, l, a);
}
