// Hangs a label on a point of its parent's curve, at a curve parameter, with an offset: a label
// dragged along the curve slides along it.
#pragma once

#include "document/items/znAttachedItemBehavior.h"

class znCurveAttachment : public znAttachedItemBehavior {
 public:
  std::shared_ptr<znAttachedItemBehavior> Clone() const override;
  s_point GetPosition(const znAttachedItem& item, bool withoutClearance) override;
  // The parameter moves to the curve's point nearest the point; the offset is kept from there.
  void SetPosition(const znAttachedItem& item, const s_point& point,
                   bool withoutClearance) override;
  void Scale(ZQReal factor) override;
  // The offset and the parameter.
  void CopyPlacementFrom(const std::shared_ptr<znAttachedItemBehavior>& other) override;

  s_vector offset = s_vector(0, 0);
  ZQReal parameter = 0;
};
