// Hangs the equation label of a function on the function's point at a stored parameter, with an
// offset; where the function is undefined there, on the point last shown.
#pragma once

#include "document/items/znPointAttachment.h"

class znFunctionEquationMeasureAttachment : public znPointAttachment {
 public:
  std::shared_ptr<znAttachedItemBehavior> Clone() const override;
  s_point GetPosition(const znAttachedItem& item, bool withoutClearance) override;
  // Only the offset follows a drag, and only with the clearance (the label's own drag); the
  // parameter stays.
  void SetPosition(const znAttachedItem& item, const s_point& point,
                   bool withoutClearance) override;
  // From another equation label's attachment only.
  void CopyPlacementFrom(const std::shared_ptr<znAttachedItemBehavior>& other) override;

  void SetOffset(const s_point& point) { offset = point; }
  void SetParameter(ZQReal value) { parameter = value; }

  ZQReal parameter = 0;
  s_point lastCurvePoint = s_point(0, 0);

 private:
  // The function's point at the parameter; false when parent 0 is no function with a curve.
  bool CurvePoint(const znAttachedItem& item, s_point& point) const;
};
