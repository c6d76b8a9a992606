// The renderer of the free-standing formula: the typeset formula starting at its page position,
// the icon beside it, and the pin button while selected; a click on the formula opens its editor.
#pragma once

#include "render/renderers/znPinnedImage.h"

// Hands out the request it was made with: the formula's editor, or none.
class znExpressionAnnotationTarget : public znItemTargetWithRequest {
 public:
  using znItemTargetWithRequest::znItemTargetWithRequest;
};

class znExpressionAnnotationImage : public znPinnedImage {
 public:
  // Index of the formula.
  static constexpr int kFormulaIndex = 2;

  explicit znExpressionAnnotationImage(int pixelMargin = 2)
      : znPinnedImage(znRendererKind::ExpressionAnnotation, pixelMargin) {}

  void Draw(tqDC* dc, const znViewGeometry* geometry, const znItemHandle& item) override;
  // The pin button is never outlined.
  bool GetHighlightColour(const znItemHandle& item, int index, int* width,
                          wxColour* colour) override;
  void CreateTarget(std::shared_ptr<znItemTarget>& target, const znItemHandle& item,
                    const wxRect& bounds, int index) override;

  // The formula's layout with its left edge at the anchor, centred on it vertically.
  class ExpressionAnnotationImage : public znResultImage {
   public:
    explicit ExpressionAnnotationImage(MUIObjectPtr layout) : layout_(std::move(layout)) {}
    wxRect DrawResult(tqDC* dc, const znResult& value, const znResult& result,
                      const wxPoint& anchor, tqMathStyle& style, int flags) override;

   private:
    MUIObjectPtr layout_;
  };
};
