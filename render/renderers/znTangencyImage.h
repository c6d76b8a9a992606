// The renderer of the tangency: a right-angle square at the point of contact between the
// common normal and the tangent, its first side along the normal toward the normal's start,
// with a dashed piece of the normal and a dashed piece of the tangent as long, centred there.
#pragma once

#include "render/renderers/znPerpendicularImage.h"

struct znTangencyMarkGeometry;

class znTangencyImage : public znPerpendicularImage {
 public:
  explicit znTangencyImage(int pixelMargin = 2)
      : znPerpendicularImage(znRendererKind::Tangency, pixelMargin) {}

  // The point of contact; false when the tangency's geometry cannot be computed.
  bool GetCorner(const znItemHandle& item, s_point& corner) override;
  // False, so nothing is drawn or recorded, when the geometry cannot be computed.
  bool ComputeMark(tqDC* dc, const znViewGeometry* geometry, const znItemHandle& item,
                   znRightAngleMark& mark) override;
  // The quadrant kept in the tangency, which the mark does not use.
  bool SetQuadrant(const znItemHandle& item, const tqAngleQuadrant& quadrant) override;
  bool GetQuadrant(const znItemHandle& item, tqAngleQuadrant& quadrant) override;

  // The tangency's contact, normal ends and lines; false when they could not be computed.
  static bool GetTangencyGeometry(const znItemHandle& item, znTangencyMarkGeometry& geometry);
};
