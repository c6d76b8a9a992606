// The base of the renderers of formulas that can be pinned to the page: the two pin bitmaps, the
// pin button beside a selected item's label, and the target whose click pins or unpins.
#pragma once

#include <wx/bitmap.h>
#include <wx/gdicmn.h>

#include "render/renderers/znItemImage.h"

class tqDC;
class znResult;

// Draws one formula label about an anchor and answers its device rectangle.
class znResultImage {
 public:
  virtual wxRect DrawResult(tqDC* dc, const znResult& value, const znResult& result,
                            const wxPoint& anchor, tqMathStyle& style, int flags) = 0;

 protected:
  ~znResultImage() = default;
};

class znPinnedImage : public znItemImage {
 public:
  // Which bitmap the button shows: the pushed-in pin for a pinned item, the standing one else.
  enum : int { kPinnedBitmap = 0, kFreeBitmap = 1 };
  // The button's target index in both renderers.
  static constexpr int kPinIndex = 4;

  // Loads both bitmaps (once per process); a file that does not load leaves its bitmap empty.
  znPinnedImage(znRendererKind kind, int margin);

  void Draw(tqDC*, const znViewGeometry*, const znItemHandle&) override {}

  // The bitmap left of the label, one and a half of its widths off the label's left edge and
  // centred on its height; any bitmap index but 0 and 1 draws nothing. A missing bitmap records
  // an empty rectangle at its place.
  void DrawPinIcon(tqDC* dc, const wxRect& label, int bitmap, int index) const;
  // The bitmap index for the item's pinned flag (its own category).
  static int PinBitmapFor(znItem& item);

  // Its click pins a free item or unpins a pinned one: one step.
  class znPinTarget : public znItemTarget {
   public:
    explicit znPinTarget(znItemHandle itemHandle) : znItemTarget(std::move(itemHandle), -1) {}
    void Activate(znDoc* document) override;
  };

  wxBitmap bitmaps[2];
};
