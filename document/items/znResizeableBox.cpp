// The base of the items placed as a rectangle on the page (pictures, plot and table boxes,
// texts): moved or resized by an edge, an aspect held while Shift is down, and either pinned to
// the page or following a model-space anchor as the view pans and zooms.
#include "document/items/znResizeableBox.h"

#include <cmath>

#include <wx/utils.h>

#include "document/items/znItemCast.h"

znResizeableBox::znResizeableBox(const wxRealRect& r, const gobject_ptr& object)
    : rectangle(r), aspectRatio(r.height != 0 ? r.width / r.height : 0), object_(object) {}

std::function<bool()>& znResizeableBox::ShiftDown() {
  static std::function<bool()> query = [] { return wxGetKeyState(WXK_SHIFT); };
  return query;
}

void znResizeableBox::SetSelected(bool selected) {
  edgeFlags = selected ? kWhole : 0;
}

void znResizeableBox::DragBy(const s_vector& offset, int movedCount, int) {
  const double dx = offset.x.value, dy = offset.y.value;
  if (movedCount <= 1 && edgeFlags != 0 && edgeFlags != kWhole) {
    double left = rectangle.x, top = rectangle.y;
    double right = left + rectangle.width, bottom = top + rectangle.height;
    if (edgeFlags & kLeft) left += dx;
    if (edgeFlags & kTop) top += dy;
    if (edgeFlags & kRight) right += dx;
    if (edgeFlags & kBottom) bottom += dy;
    // An edge dragged across its opposite flips the box.
    wxRealRect r(std::min(left, right), std::min(top, bottom), std::fabs(right - left),
                 std::fabs(bottom - top));
    ApplyAspect(r);
    rectangle = r;
  } else {
    rectangle.x += dx;
    rectangle.y += dy;
  }
  anchorValid = false;
}

void znResizeableBox::ApplyAspect(wxRealRect& r) const {
  const double ratio = aspectRatio;
  if (!(ratio > 0) || !(r.width > 0) || !(r.height > 0) || !ShiftDown()()) return;
  const bool horizontal = (edgeFlags & (kLeft | kRight)) != 0;
  const bool vertical = (edgeFlags & (kTop | kBottom)) != 0;
  if (aspectMode == kWidthLeads || (aspectMode == kDraggedEdgeLeads && horizontal))
    r.height = r.width / ratio;
  else if (aspectMode == kHeightLeads || (aspectMode == kDraggedEdgeLeads && vertical))
    r.width = r.height * ratio;
}

bool znResizeableBox::IsEquivalentTo(const znItemHandle& other) const {
  const std::shared_ptr<znItem> item = other.lock();
  const auto* box = AsPtr<const znResizeableBox>(item.get());
  if (!box || box == this) return false;
  return rectangle.EqualsAtScale(box->rectangle, 0.0001);
}

wxRealRect znResizeableBox::GetPageRect(const znPageModelMap& map) {
  if (displayProperties.GetPinned(GetDisplayCategory()) || !anchorValid) {
    anchor = map.PageToModel(s_point(rectangle.x, rectangle.y));
    anchorValid = true;
  } else if (!(map.PageToModel(s_point(rectangle.x, rectangle.y)) == anchor)) {
    // Only a map that moved the anchor moves the box (see znExpressionAnnotation::GetPosition).
    const s_point page = map.ModelToPage(anchor);
    rectangle.x = page.x.value;
    rectangle.y = page.y.value;
  }
  return rectangle;
}

wxRect znResizeableBox::GetDeviceRect(
    const znPageModelMap& map, const std::function<wxPoint(const s_point& page)>& pageToDevice) {
  const wxRealRect r = GetPageRect(map);
  const wxPoint a = pageToDevice(s_point(r.x, r.y));
  const wxPoint b = pageToDevice(s_point(r.x + r.width, r.y + r.height));
  return wxRect(wxPoint(std::min(a.x, b.x), std::min(a.y, b.y)),
                wxPoint(std::max(a.x, b.x), std::max(a.y, b.y)));
}
