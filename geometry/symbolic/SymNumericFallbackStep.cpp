// A numeric step made where the exact step of a pattern is not built yet, keeping the target's
// exact record in step with the figure.
#include "geometry/symbolic/SymNumericFallbackStep.h"

#include "geometry/symbolic/SymBasicGeomObj.h"

void TakeNumericValueAsExact(gobject& target) {
  SymBasicGeomObj* record = SymBasicGeomObj::ForObject(&target);
  if (!record) return;
  switch (record->ValueKind()) {
    case SymBasicGeomObj::kPoint: {
      const s_point p = target.position();
      record->SetPoint(SymPoint(SymScalar(p.x), SymScalar(p.y)));
      break;
    }
    case SymBasicGeomObj::kCircle: {
      const s_point c = target.position();
      record->SetCircle(SymCircle(SymScalar(c.x), SymScalar(c.y), SymScalar(target.radius())));
      break;
    }
    case SymBasicGeomObj::kLine: {
      const s_line l = target.as_line();
      record->SetLine(SymLine(SymScalar(l.normal.x), SymScalar(l.normal.y), SymScalar(l.c), false));
      break;
    }
    // A vector's record is written only by its own exact step.
    default: return;
  }
  record->MarkNumericStandIn();
}
