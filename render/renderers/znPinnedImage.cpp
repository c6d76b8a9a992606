// The base of the renderers of formulas that can be pinned to the page: the two pin bitmaps, the
// pin button beside a selected item's label, and the target whose click pins or unpins.
#include "render/renderers/znPinnedImage.h"

#include "document/items/znDisplayProperties.h"
#include "document/items/znItem.h"
#include "document/znDoc.h"
#include "render/drawing/tqDC.h"
#include "render/renderers/znItemIcons.h"

znPinnedImage::znPinnedImage(znRendererKind kind, int pixelMargin)
    : znItemImage(kind, pixelMargin) {
  bitmaps[kPinnedBitmap] = znItemIcons::LoadIcon(L"detach_floating.png");
  bitmaps[kFreeBitmap] = znItemIcons::LoadIcon(L"detach.png");
}

void znPinnedImage::DrawPinIcon(tqDC* dc, const wxRect& label, int bitmap, int index) const {
  if (!dc || bitmap < 0 || bitmap > 1) return;
  const wxBitmap& pin = bitmaps[bitmap];
  const int width = pin.IsOk() ? pin.GetWidth() : 0;
  const int height = pin.IsOk() ? pin.GetHeight() : 0;
  const wxPoint topLeft(label.x - width / 2 - width,
                        (2 * label.y + label.height - 1) / 2 - height / 2);
  dc->SetTargetKey(index);
  if (pin.IsOk())
    dc->DrawBitmap(pin, topLeft, true);
  else
    dc->RecordRect(topLeft.x, topLeft.y, 0, 0);
}

int znPinnedImage::PinBitmapFor(znItem& item) {
  const znDisplayProperties* properties = item.GetDisplayProperties();
  const bool pinned = properties && properties->GetPinned(item.GetDisplayCategory());
  return pinned ? kPinnedBitmap : kFreeBitmap;
}

void znPinnedImage::znPinTarget::Activate(znDoc* document) {
  if (document) document->TogglePinned(item);
}
