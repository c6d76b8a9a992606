// The function-equation constraint's renderer: the equation a function, polar graph or parametric
// curve is held to, drawn while the curve has its anchor, a click editing it in place.
#pragma once

#include "render/renderers/znEquationImage.h"
#include "render/renderers/znQuantityRoleImage.h"

// The equation drawing, only while the constrained function has an anchor to hang it from.
class znFunctionEquationImage : public znEquationImage {
 public:
  using znEquationImage::znEquationImage;

  void Draw(tqDC* dc, const znViewGeometry* geometry, const znItemHandle& item) override;
};

// The constraint's target: the whole item, holding its symbolic editor's request.
class znFunctionEquationConstraintTarget : public znItemTargetWithRequest {
 public:
  using znItemTargetWithRequest::znItemTargetWithRequest;
};

extern template class znQuantityRoleImage<znFunctionEquationImage,
                                          znRendererKind::FunctionEquationConstraint>;
using znFunctionEquationConstraintImage =
    znQuantityRoleImage<znFunctionEquationImage, znRendererKind::FunctionEquationConstraint>;
