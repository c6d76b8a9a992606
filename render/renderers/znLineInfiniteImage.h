// The renderer of the infinite line: the line cut to the drawing area, drawn as one segment.
#pragma once

#include "render/renderers/znLineImage.h"

class znLineInfiniteImage : public znLineImage {
 public:
  explicit znLineInfiniteImage(int pixelMargin = 2)
      : znLineImage(znRendererKind::LineInfinite, pixelMargin) {}

  // Under index 1; nothing when the line misses the drawing area.
  void Draw(tqDC* dc, const znViewGeometry* geometry, const znItemHandle& item) override;
  // The line with the variable at the value; nothing when it cannot be evaluated there.
  void DrawAtValue(tqDC* dc, const znViewGeometry* geometry, const znItemHandle& item,
                   const znItemLookup* lookup, const SymScalar& variable, ZQReal value) override;

  // The model line cut to the drawing area in the item's pen, under index 1.
  static void DrawInfiniteLine(tqDC* dc, const znViewGeometry* geometry, znItem& item,
                               const s_line& line);

 protected:
  znLineInfiniteImage(znRendererKind kind, int pixelMargin) : znLineImage(kind, pixelMargin) {}
};
