// The base of the rotation's and the dilation's renderers: the value as a label near the centre
// under index 1, then the centre's symbol under index 0; a click anywhere on the item opens the
// value's editor, and a typed value must be a plain number or an expression of variables.
#pragma once

#include "render/renderers/znTransformMarkImage.h"

class znCentralTransform;

class znCentralTransformImage : public znTransformMarkImage {
 public:
  // The value editor with the value's linear text over the hit rectangle, whatever part was
  // hit; empty for an item of another kind.
  void CreateTarget(std::shared_ptr<znItemTarget>& target, const znItemHandle& item,
                    const wxRect& bounds, int index) override;
  int ValidateEdit(znDoc* document, const znItemHandle& item, const SymExpression* value,
                   bool report) override;

 protected:
  znCentralTransformImage(znRendererKind kind, int pixelMargin)
      : znTransformMarkImage(kind, pixelMargin) {}

  void DrawMark(tqDC* dc, const znViewGeometry* geometry, znTransform& transform) override;
  // Where the label hangs, from the item's position in real device pixels.
  virtual s_point LabelAnchor(tqDC* dc, const s_point& position) const = 0;
  // The symbol about the centre point's model position.
  virtual void DrawSymbol(tqDC* dc, const znViewGeometry* geometry, znCentralTransform& transform,
                          const s_point& centre) = 0;
  // Whether the edited value is an angle.
  virtual bool EditsAngle() const = 0;
  // The item's own target holding the request.
  virtual std::shared_ptr<znItemTarget> MakeTarget(
      const znItemHandle& item, std::shared_ptr<znEditRequest> request) const = 0;
};
