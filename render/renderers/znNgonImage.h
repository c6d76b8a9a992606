// The renderer of the regular polygon: its interior filled under index 1, then the collection's
// count label and ellipsis on top; the typed side count is a whole number from 3 to 100.
#pragma once

#include "render/renderers/znPolyLineCollectionImage.h"

class znNgonImage : public znPolyLineCollectionImage {
 public:
  explicit znNgonImage(int pixelMargin = 2)
      : znPolyLineCollectionImage(znRendererKind::Ngon, pixelMargin) {}

  void Draw(tqDC* dc, const znViewGeometry* geometry, const znItemHandle& item) override;
  int ValidateEdit(znDoc* document, const znItemHandle& item, const SymExpression* value,
                   bool report) override;

  // The fill through the vertices in order, with no border of its own; nothing with fewer than
  // three vertices.
  static void DrawFill(tqDC* dc, const znViewGeometry* geometry, const znItemHandle& item);
};
