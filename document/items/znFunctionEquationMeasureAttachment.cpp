// Hangs the equation label of a function on the function's point at a stored parameter, with an
// offset; where the function is undefined there, on the point last shown.
#include "document/items/znFunctionEquationMeasureAttachment.h"

#include "document/items/znAttachedItem.h"
#include "document/items/znFunction.h"
#include "document/items/znItemCast.h"

// Places the label at the curve point plus the offset. Reading the position also remembers the
// curve point, which CurvePoint starts from when the function has no finite value at the
// parameter, while setting the position changes only the offset.
std::shared_ptr<znAttachedItemBehavior> znFunctionEquationMeasureAttachment::Clone() const {
  return std::make_shared<znFunctionEquationMeasureAttachment>(*this);
}

bool znFunctionEquationMeasureAttachment::CurvePoint(const znAttachedItem& item,
                                                     s_point& point) const {
  // The locked parent stays in a local, so the raw function pointer taken from it remains valid to
  // the end.
  const auto parent = item.GetParent(0).lock();
  const auto* function = AsPtr<const znFunction>(parent.get());
  SymScalar variable, x, y;
  if (!function || !function->GetVariable(variable) || !function->GetFirstComponent(x) ||
      !function->GetSecondComponent(y))
    return false;
  const ZQReal px = x.ValueAt(variable, parameter), py = y.ValueAt(variable, parameter);
  if (IsFiniteReal(px) && IsFiniteReal(py)) {
    point = s_point(px, py);
    return true;
  }
  // The remembered point picks the nearest spot on the curve, so the label stays close to where it
  // last stood.
  int flag = 0;
  const s_point nearest = function->GetGeometry()->nearest_point(lastCurvePoint, flag);
  if (IsFiniteReal(nearest.x) && IsFiniteReal(nearest.y)) {
    point = nearest;
    return true;
  }
  // Last resort when even the nearest point is not finite.
  s_vector anchor(0, 0);
  if (!function->GetNumericPosition(anchor)) anchor = function->GetAnchorPoint();
  point = anchor;
  return true;
}

s_point znFunctionEquationMeasureAttachment::GetPosition(const znAttachedItem& item, bool) {
  s_point curvePoint(0, 0);
  if (!CurvePoint(item, curvePoint)) return s_point(0, 0);
  lastCurvePoint = curvePoint;
  return curvePoint + offset;
}

void znFunctionEquationMeasureAttachment::SetPosition(const znAttachedItem& item,
                                                      const s_point& point, bool withoutClearance) {
  s_point curvePoint(0, 0);
  // With the curve point at (2, 4), a drop at (3, 6) stores the offset (1, 2).
  if (withoutClearance || !CurvePoint(item, curvePoint)) return;
  offset = point - curvePoint;
}

void znFunctionEquationMeasureAttachment::CopyPlacementFrom(
    const std::shared_ptr<znAttachedItemBehavior>& other) {
  // Another kind of attachment, or null, leaves the offset alone.
  if (const auto* same = dynamic_cast<const znFunctionEquationMeasureAttachment*>(other.get()))
    offset = same->offset;
}
