// The symbolic twin of the step that puts a point at the centre or an axis end of a conic.
#include "geometry/symbolic/SymConstructCEllipseSpecialPoint.h"

#include "engine/nodes/SymScalarArithmetic.h"
#include "geometry/symbolic/SymEllipse.h"
#include "geometry/symbolic/SymGBasicEllipse.h"

void SymConstructCEllipseSpecialPoint::compute() {
  ComputeNumeric();
  gobject* t = target().Get();
  const SymGBasicEllipse* part =
      SymGBasicEllipse::ForObject(relation_ ? relation_->other_end(t) : nullptr);
  SymBasicGeomObj* record = TargetRecord();
  if (!part || !record) return;
  const SymEllipse k = part->GetEllipse();
  const SymPoint c = k.CenterPoint();
  SymPoint x;
  switch (mode()) {
    case 0: x = c; break;
    case 1: x = k.SecondPoint(); break;
    case 2: {
      const SymVector axis = k.SecondPoint() - c;
      const SymVector across = axis.UnitPerpendicular();
      // A hyperbola's size is -b².
      const SymScalar size = k.Size();
      const SymScalar r = size.Value() >= ZQReal(0) ? sqrt(size) : sqrt(-size);
      x = SymPoint(c.GetX() + r * across.GetX(), c.GetY() + r * across.GetY());
      break;
    }
    default: return;
  }
  if (mode() != 0 && end_sign() == -1) {
    const SymScalar two(2);
    x = SymPoint(two * c.GetX() - x.GetX(), two * c.GetY() - x.GetY());
  }
  if (record->ValueKind() == SymBasicGeomObj::kPoint)
    record->SetPoint(x);
  else
    record->SetDirection(x);
}
