// The renderer of the moment of inertia: a filled, rounded body lying along its line, the value
// typeset beside it and editable in place.
#pragma once

#include "render/renderers/znItemImage.h"

// Hands out the moment's symbolic editor.
class znMomentTarget : public znItemTargetWithRequest {
 public:
  using znItemTargetWithRequest::znItemTargetWithRequest;
};

class znMomentImage : public znItemImage {
 public:
  explicit znMomentImage(int pixelMargin = 2) : znItemImage(znRendererKind::Moment, pixelMargin) {}

  void Draw(tqDC* dc, const znViewGeometry* geometry, const znItemHandle& item) override;
  void CreateTarget(std::shared_ptr<znItemTarget>& target, const znItemHandle& item,
                    const wxRect& bounds, int index) override;
  virtual int GetLabelFlags() const { return 2; }

  // The body centred on c along the unit direction d: a straight middle of length M between two
  // round ends of radius R, as two filled curves.
  static void DrawInertiaSymbol(tqDC* dc, const s_point& c, double radius, const s_vector& d,
                                double length);
};
