// The symbolic bisector of two lines.
#include "geometry/symbolic/SymConstructAngleBisectorMidLine.h"

#include "geometry/solver/gobject_cast.h"
#include "geometry/solver/gsegment.h"
#include "geometry/symbolic/SymFormula.h"

namespace {

// The end point two segments share, or null.
gobject* SegmentsCommonEnd(const gobject* a, const gobject* b) {
  const auto* s1 = dynamic_cast<const gsegment*>(a);
  const auto* s2 = dynamic_cast<const gsegment*>(b);
  return s1 && s2 ? s1->shared_end(*s2) : nullptr;
}

}  // namespace

void SymConstructAngleBisectorMidLine::compute() {
  if (!ComputeNumeric()) return;
  const SymBasicGeomObj* l1 = SymBasicGeomObj::ForObject(line1_.Get());
  const SymBasicGeomObj* l2 = SymBasicGeomObj::ForObject(line2_.Get());
  if (!l1 || !l2 || !formulas()) {
    skip();
    return;
  }
  SymPoint through(SymScalar(0), SymScalar(0));
  bool throughPoint = false;
  gobject* corner = SegmentsCommonEnd(line1_.Get(), line2_.Get());
  if (corner && IsDetermined(corner)) {
    if (const SymBasicGeomObj* c = SymBasicGeomObj::ForObject(corner)) {
      through = c->SymbolicPoint();
      throughPoint = true;
    }
  }
  int status = 0;
  const SymLine l = formulas()->BisectorOfLines(l1->SymbolicLine(), side1_, l2->SymbolicLine(),
                                                side2_, through, throughPoint, status);
  if (status != 0) {
    skip();
    return;
  }
  StoreLine(orientation_ < 0 ? l.Negated() : l);
}
