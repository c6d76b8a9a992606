// Places a label by two coefficients in the frame a circle or conic offers (its centre and two
// axes as long as the radius), so the label keeps its place as the curve grows, shrinks or moves.
#pragma once

#include "document/items/znPlacementRule.h"

// Two coefficients along the axes of a frame.
struct znFramePlacement {
  ZQReal u = ZQReal(0);
  ZQReal v = ZQReal(0);
};

class znThreePointAttachment : public znPlacementRule<znThreePointAttachment, znFramePlacement> {
 public:
  // origin + u·first axis + v·second axis; (0, 0) without a parent frame.
  s_point GetPosition(const znAttachedItem& item, bool withoutClearance) override;
  // The coefficients of the point's projections on the axes; an axis shorter than 1e-4 (as its
  // square, 1e-8 relative to the axis scale) gives 0.
  void SetPosition(const znAttachedItem& item, const s_point& point,
                   bool withoutClearance) override;
};
