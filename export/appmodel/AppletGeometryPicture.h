// App pictures: a hidden image element of the page drawn into a rectangle of the figure; only
// the JavaScript program draws them.
#pragma once

#include <cstdint>

#include "engine/core/CEString.h"
#include "engine/nodes/SymScalar.h"
#include "export/appmodel/AppletGeometryObject.h"

class AppletGeometryPicture : public AppletGeometryObject {
 public:
  AppletGeometryPicture(const CEString& id, double leftX, double topY, double rightX,
                        double bottomY)
      : elementId(id), left(leftX), top(topY), right(rightX), bottom(bottomY) {}

  void WriteJavaScriptDraw(CodeIndent& writer, const CEString& context) override;
  void WriteJavaScriptBounds(CodeIndent& writer) override;
  void WriteLuaDraw(CodeIndent& writer, const CEString& context) override;

  // The page's image element, vqImage_0, vqImage_1, ...
  CEString elementId;
  // Whole degrees, set by the app generator after construction.
  std::int32_t angle = 0;
  double left, top, right, bottom;
};

class SymScalarAppletGeometryPicture : public AppletGeometryPicture {
 public:
  using AppletGeometryPicture::AppletGeometryPicture;
  void BuildFromSymbolic(SymScalarList& variables) override;
  bool HasVisibilityCondition() const override { return hasVisibilityCondition; }

  SymScalar visibilityCondition = SymScalar(0);
  bool hasVisibilityCondition = false;
};
