// The renderer of parametric curves: drawn as function graphs are, its editable part the curve.
#pragma once

#include "render/renderers/znFunctionImage.h"

class znParametricCurveImage : public znFunctionImage {
 public:
  explicit znParametricCurveImage(int margin = 2)
      : znFunctionImage(znRendererKind::ParametricCurve, margin) {}

 protected:
  znParametricCurveImage(znRendererKind kind, int margin) : znFunctionImage(kind, margin) {}
};
