// The renderer of the curve approximation: the collection's count label and ellipsis; the typed
// number of points is a whole number from 3 to 100.
#pragma once

#include "render/renderers/znPolyLineCollectionImage.h"

class znCurveApproximationImage : public znPolyLineCollectionImage {
 public:
  explicit znCurveApproximationImage(int pixelMargin = 2)
      : znPolyLineCollectionImage(znRendererKind::CurveApproximation, pixelMargin) {}

  int ValidateEdit(znDoc* document, const znItemHandle& item, const SymExpression* value,
                   bool report) override;
};
