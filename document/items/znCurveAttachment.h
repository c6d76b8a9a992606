// Hangs a label on a point of its parent's curve, at a curve parameter, with an offset: a label
// dragged along the curve slides along it.
#pragma once

#include "document/items/znPlacementRule.h"

// A curve parameter and an offset from the curve's point there.
struct znCurvePlacement {
  s_vector offset = s_vector(0, 0);
  ZQReal parameter = 0;
};

class znCurveAttachment : public znPlacementRule<znCurveAttachment, znCurvePlacement> {
 public:
  s_point GetPosition(const znAttachedItem& item, bool withoutClearance) override;
  // The parameter moves to the curve's point nearest the point; the offset is kept from there.
  void SetPosition(const znAttachedItem& item, const s_point& point,
                   bool withoutClearance) override;
  void Scale(ZQReal factor) override;
};
