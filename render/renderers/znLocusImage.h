// The renderer of loci: drawn as parametric curves are; a click opens the locus dialog.
#pragma once

#include "render/renderers/znParametricCurveImage.h"

class znLocusImage : public znParametricCurveImage {
 public:
  explicit znLocusImage(int pixelMargin = 2)
      : znParametricCurveImage(znRendererKind::Locus, pixelMargin) {}

  // A locus target for a locus, whatever the index and bounds; empty otherwise.
  void CreateTarget(std::shared_ptr<znItemTarget>& target, const znItemHandle& item,
                    const wxRect& bounds, int index) override;
};
