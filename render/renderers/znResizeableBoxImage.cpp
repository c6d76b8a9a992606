// The base of the box renderers (pictures, plot boxes, table boxes, texts): the box's page
// rectangle on the device, the content inside it, and while selected the frame, the eight resize
// handles and the pin, each under its own target index.
#include "render/renderers/znResizeableBoxImage.h"

#include <wx/brush.h>
#include <wx/pen.h>

#include "document/items/znDisplayProperties.h"
#include "document/items/znItemCast.h"
#include "document/items/znResizeableBox.h"
#include "document/znDoc.h"
#include "render/drawing/tqDC.h"
#include "render/geometry/znViewGeometry.h"
#include "render/renderers/znItemIcons.h"
#include "render/renderers/znPinnedImage.h"
#include "render/renderers/znViewPageModelMap.h"

namespace znResizeableBoxImage_cpp {

// Dragging a box by its body moves all four edges; selecting it alone sets them too.
bool NoHandleDragged(const znResizeableBox& box) {
  return box.edgeFlags == 0 || box.edgeFlags == znResizeableBox::kWhole;
}

}  // namespace znResizeableBoxImage_cpp

bool znResizeableBoxItemTarget::IsSelected() const {
  const auto box = AsPtr<znResizeableBox>(item.lock());
  return box && box->edgeFlags == znResizeableBoxImage::GripCode(index);
}

void znResizeableBoxItemTarget::SetSelected(bool selected) {
  if (const auto box = AsPtr<znResizeableBox>(item.lock()))
    box->edgeFlags = selected ? znResizeableBoxImage::GripCode(index) : 0;
}

void znResizeableBoxPinTarget::Activate(znDoc* document) {
  if (document) document->TogglePinned(item);
}

znResizeableBoxImage::znResizeableBoxImage(znRendererKind kind, int category)
    : znItemImage(kind, category) {
  bitmaps[znPinnedImage::kPinnedBitmap] = znItemIcons::LoadIcon(L"detach_floating.png");
  bitmaps[znPinnedImage::kFreeBitmap] = znItemIcons::LoadIcon(L"detach.png");
}

int znResizeableBoxImage::GripCode(int index) {
  switch (index) {
    case 16: return 15;
    case 17: return 1;
    case 18: return 2;
    case 20: return 4;
    case 21: return 5;
    case 22: return 6;
    case 24: return 8;
    case 25: return 9;
    case 26: return 10;
    default: return 0;
  }
}

wxRect znResizeableBoxImage::DeviceRect(znResizeableBox& box, const znViewGeometry& geometry,
                                        wxPoint* first, wxPoint* second) {
  const wxRealRect r = box.GetPageRect(znViewPageModelMap(geometry));
  const wxPoint a = geometry.PageToDevice(s_point(r.x, r.y));
  const wxPoint b = geometry.PageToDevice(s_point(r.x + r.width, r.y + r.height));
  if (first) *first = a;
  if (second) *second = b;
  return wxRect(wxPoint(std::min(a.x, b.x), std::min(a.y, b.y)),
                wxPoint(std::max(a.x, b.x), std::max(a.y, b.y)));
}

void znResizeableBoxImage::DrawContent(tqDC*, const znViewGeometry*, const znItemHandle&) {}

void znResizeableBoxImage::Draw(tqDC* dc, const znViewGeometry* geometry,
                                const znItemHandle& item) {
  if (!dc || !geometry) return;
  const auto box = AsPtr<znResizeableBox>(LockItem(item));
  if (!box) return;
  wxPoint c1, c2;
  const wxRect r = DeviceRect(*box, *geometry, &c1, &c2);
  DrawContent(dc, geometry, item);
  if (box->IsSelected() && box->selectionFrame) {
    dc->SetBrush(*wxBLACK_BRUSH);
    dc->SetPen(*wxBLACK_PEN);
    dc->SetTargetKey(kBodyIndex);
    const int right = r.x + r.width - 1, bottom = r.y + r.height - 1;
    dc->DrawLine(r.x, r.y, right, r.y);
    dc->DrawLine(right, r.y, right, bottom);
    dc->DrawLine(right, bottom, r.x, bottom);
    dc->DrawLine(r.x, bottom, r.x, r.y);
    const int xm = (c1.x + c2.x) / 2, ym = (c1.y + c2.y) / 2;
    const struct {
      int index, x, y;
    } handles[] = {{20, xm, c1.y}, {22, c2.x, c1.y}, {18, c2.x, ym}, {26, c2.x, c2.y},
                   {24, xm, c2.y}, {25, c1.x, c2.y}, {17, c1.x, ym}, {21, c1.x, c1.y}};
    for (const auto& h : handles) {
      dc->SetTargetKey(h.index);
      dc->DrawRectangle(
          wxRect(h.x - kHandleHalf, h.y - kHandleHalf, 2 * kHandleHalf + 1, 2 * kHandleHalf + 1));
    }
    const bool pinned = box->GetDisplayProperties()->GetPinned(GetCategory());
    const wxBitmap& pin =
        bitmaps[pinned ? znPinnedImage::kPinnedBitmap : znPinnedImage::kFreeBitmap];
    const int w = pin.IsOk() ? pin.GetWidth() : 0, h = pin.IsOk() ? pin.GetHeight() : 0;
    dc->SetTargetKey(kPinIndex);
    if (pin.IsOk())
      dc->DrawBitmap(pin, wxPoint(c1.x - w - 3, c1.y - h - 3), true);
    else
      dc->RecordRect(c1.x - 3, c1.y - 3, 0, 0);
  }
  dc->SetBrush(*wxTRANSPARENT_BRUSH);
  dc->SetPen(*wxTRANSPARENT_PEN);
}

bool znResizeableBoxImage::GetHighlightColour(const znItemHandle& item, int index, int* width,
                                              wxColour* colour) {
  const auto box = AsPtr<znResizeableBox>(LockItem(item));
  if (!box) return false;
  if (!box->IsSelected() && box->highlight == -1) return false;
  // A search or error highlight keeps its colour while the box is selected.
  const int category = box->highlight != -1 ? box->highlight : 7;
  if (!CategoryHighlight(category, width, colour)) return false;
  if (index == kBodyIndex) return true;
  const int grip = GripCode(index);
  if (grip == 0) return znResizeableBoxImage_cpp::NoHandleDragged(*box);
  return box->edgeFlags == grip;
}

void znResizeableBoxImage::CreateTarget(std::shared_ptr<znItemTarget>& target,
                                        const znItemHandle& item, const wxRect&, int index) {
  target.reset();
  if (index == kPinIndex && Is<znResizeableBox>(LockItem(item)))
    target = std::make_shared<znResizeableBoxPinTarget>(item);
}
