// The renderer of the envelope: the view draws and caches the envelope's picture itself, so this
// draws nothing; a click on it opens the envelope's dialog instead of an in-place editor.
#pragma once

#include "render/renderers/znItemImage.h"

class znEnvelopeImage : public znItemImage {
 public:
  explicit znEnvelopeImage(int pixelMargin = 2)
      : znItemImage(znRendererKind::Envelope, pixelMargin) {}

  void Draw(tqDC* dc, const znViewGeometry* geometry, const znItemHandle& item) override;
  // The envelope as a whole (index -1), whatever part was hit; empty for another kind.
  void CreateTarget(std::shared_ptr<znItemTarget>& target, const znItemHandle& item,
                    const wxRect& bounds, int index) override;
};
