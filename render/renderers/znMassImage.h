// The renderer of the point mass: a filled disc on its point, the mass typeset below it and
// editable in place.
#pragma once

#include "render/renderers/znItemImage.h"

// Hands out the mass's symbolic editor.
class znMassTarget : public znItemTargetWithRequest {
 public:
  using znItemTargetWithRequest::znItemTargetWithRequest;
};

class znMassImage : public znItemImage {
 public:
  explicit znMassImage(int pixelMargin = 2) : znItemImage(znRendererKind::Mass, pixelMargin) {}

  void Draw(tqDC* dc, const znViewGeometry* geometry, const znItemHandle& item) override;
  // The mass's symbolic editor, whatever part was hit.
  void CreateTarget(std::shared_ptr<znItemTarget>& target, const znItemHandle& item,
                    const wxRect& bounds, int index) override;
  virtual int GetLabelFlags() const { return 2; }

  static void DrawDisc(tqDC* dc, const s_point& centre, ZQReal radius);
};
