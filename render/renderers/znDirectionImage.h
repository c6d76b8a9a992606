// The base renderer of the direction items: the value label and the mark on the line, an angle
// mark from the reference direction to the line (roomy or crowded) or a slope triangle.
#pragma once

#include <memory>

#include "render/renderers/znDirectionMark.h"
#include "render/renderers/znMarkLabelImage.h"

class znDirection;

// Keys: 1 the mark, 2 the value label. Plain, it draws the hidden system-variable directions
// with a label hanging from its anchor.
class znDirectionImage : public znMarkLabelImage<znDirection> {
 public:
  explicit znDirectionImage(int pixelMargin = 2)
      : znDirectionImage(znRendererKind::none, pixelMargin) {}

  void Draw(tqDC* dc, const znViewGeometry* geometry, const znItemHandle& item) override;
  // The label's model size and, on the attachment, the mark's reach, kept for the placement.
  void LayOut(tqDC* dc, const znViewGeometry* geometry, const znItemHandle& item) override;

  // The value label under key 2; its device rectangle (empty when nothing is drawn). The item
  // keeps the label's model size and its attachment the mark's radius.
  virtual wxRect DrawLabel(tqDC* dc, const znViewGeometry* geometry, const znItemHandle& item,
                           tqMathStyle& style);
  // The device size DrawLabel draws in; false when it draws nothing.
  virtual bool LabelSize(tqDC* dc, const znViewGeometry* geometry, const znItemHandle& item,
                         tqMathStyle& style, wxSize& size);
  virtual int GetLabelFlags() const { return 0; }

  void DrawItem(tqDC* dc, const znViewGeometry* geometry, const znItemHandle& item);
  // The model length of five character widths; 0 without a geometry.
  static ZQReal MarkLength(const znViewGeometry* geometry, tqDC* dc, znItem& item);
  // The mark's device points; false, when the item has no line-angle placement, and then there
  // is no mark. Switches the item's crowded state as its chord passes four head lengths.
  static bool LayoutMark(znDirection& item, tqDC* dc, const znViewGeometry* geometry, ZQReal length,
                         znDirectionMark& mark);
  // The same from the crowded state given, which it switches instead of the item's.
  static bool LayoutMark(znDirection& item, tqDC* dc, const znViewGeometry* geometry, ZQReal length,
                         znDirectionMark& mark, bool& crowded);
  static void DrawMark(const znDirectionMark& mark, tqDC* dc, znItem* item, int charWidth);

 protected:
  znDirectionImage(znRendererKind kind, int pixelMargin) : znMarkLabelImage(kind, pixelMargin) {}

  static std::shared_ptr<znDirection> LockDirection(const znItemHandle& item);
};
