// The renderers of the rotation and the dilation: the value as a label near the centre under
// index 1, then the centre's symbol under index 0; a click anywhere on the item opens the
// value's editor, and a typed value must be a plain number or an expression of variables.
#pragma once

#include "render/renderers/znTransformMarkImage.h"

// The symbol, the label's place and the value's editor that set one transform apart,
// specialized in the .cpp.
template <znRendererKind kKind>
struct znCentralTransformTraits;

template <znRendererKind kKind>
class znCentralTransformImage : public znTransformMarkImage {
 public:
  explicit znCentralTransformImage(int pixelMargin = 2)
      : znTransformMarkImage(kKind, pixelMargin) {}

  // The value editor with the value's linear text over the hit rectangle, whatever part was
  // hit; empty for an item of another kind.
  void CreateTarget(std::shared_ptr<znItemTarget>& target, const znItemHandle& item,
                    const wxRect& bounds, int index) override;
  int ValidateEdit(znDoc* document, const znItemHandle& item, const SymExpression* value,
                   bool report) override;

 protected:
  void DrawMark(tqDC* dc, const znViewGeometry* geometry, znTransform& transform) override;
};

// Four arrows pointing away from the centre along the screen's axes; the factor at the item's
// position.
extern template class znCentralTransformImage<znRendererKind::Dilation>;
using znDilationImage = znCentralTransformImage<znRendererKind::Dilation>;
// A circular arrow around the centre, open at the bottom and ending in a filled head; the angle
// above the item's position.
extern template class znCentralTransformImage<znRendererKind::Rotation>;
using znRotationImage = znCentralTransformImage<znRendererKind::Rotation>;
