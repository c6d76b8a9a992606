// The renderer of the expression: its name, its definition (unless the symbol is hidden) and its
// value, left to right from its page position, and the pin button while selected; the name and
// the whole label open their editors.
#pragma once

#include "render/renderers/znPinnedImage.h"

// Hands out the request it was made with: the definition's or the name's editor, or none.
class znExpressionTarget : public znItemTargetWithRequest {
 public:
  using znItemTargetWithRequest::znItemTargetWithRequest;
};

class znExpressionImage : public znPinnedImage {
 public:
  // Indexes: the whole label, its name part, and the value (drawn, never recorded).
  static constexpr int kLabelIndex = 1;
  static constexpr int kNameIndex = 2;
  static constexpr int kValueIndex = 3;
  // The flag that shows the definition between the name and the value.
  static constexpr int kShowDefinition = static_cast<int>(0x80000000u);

  explicit znExpressionImage(int pixelMargin = 2)
      : znPinnedImage(znRendererKind::Expression, pixelMargin) {}

  void Draw(tqDC* dc, const znViewGeometry* geometry, const znItemHandle& item) override;
  // The pin button is never outlined, as for the free-standing formula.
  bool GetHighlightColour(const znItemHandle& item, int index, int* width,
                          wxColour* colour) override;
  void CreateTarget(std::shared_ptr<znItemTarget>& target, const znItemHandle& item,
                    const wxRect& bounds, int index) override;
  virtual int GetLabelFlags() const { return 1; }

  // Name part ending at the anchor, then the definition and the value; records only the name
  // part's rectangle and the whole label's.
  class ExpressionResultImage : public znResultImage {
   public:
    wxRect DrawResult(tqDC* dc, const znResult& value, const znResult& result,
                      const wxPoint& anchor, tqMathStyle& style, int flags) override;
  };
};
