// The renderer of parametric curves: drawn as function graphs are, its editable part the curve.
#pragma once

#include "render/renderers/znFunctionImage.h"

class znParametricCurveImage : public znFunctionImage {
 public:
  explicit znParametricCurveImage(int pixelMargin = 2)
      : znFunctionImage(znRendererKind::ParametricCurve, pixelMargin) {}

 protected:
  znParametricCurveImage(znRendererKind kind, int pixelMargin)
      : znFunctionImage(kind, pixelMargin) {}
};
