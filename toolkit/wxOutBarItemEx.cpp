// An out-bar item that shows a picture above its label.
#include "toolkit/wxOutBarItemEx.h"

#include <wx/dcmemory.h>

#include <algorithm>

wxOutBarItemEx::wxOutBarItemEx(wxWindow* parent, wxWindowID id, const wxString& label,
                               const wxString& tooltip, std::unique_ptr<wxBitmap> bitmap)
    : wxOutBarItem(parent, id, label, tooltip), bitmap_(std::move(bitmap)) {}

const wxBitmap& wxOutBarItemEx::RenderOffscreen() {
  const wxSize size = GetClientSize();
  // A client area of zero width or height still gets a bitmap of at least one pixel each way,
  // since an empty bitmap can't be drawn into.
  if (!offscreen_.IsOk() || offscreen_.GetSize() != size)
    offscreen_ = wxBitmap(std::max(size.x, 1), std::max(size.y, 1));
  wxMemoryDC dc(offscreen_);
  dc.SetBackground(IsSelected() ? wxBrush(wxColour(169, 209, 255)) : *wxWHITE_BRUSH);
  dc.Clear();
  if (bitmap_ && bitmap_->IsOk()) dc.DrawBitmap(*bitmap_, 28, 2, true);
  dc.SetFont(GetFont());
  const wxSize text = dc.GetTextExtent(GetLabel());
  // A label 60 wide and 14 high lands at x = 22, y = 53.
  const int x = std::max(0, (104 - text.x) / 2);
  const int y = 50 + std::max(0, (20 - text.y) / 2);
  dc.DrawText(GetLabel(), x, y);
  // The bitmap must be released from the memory context before the caller draws it.
  dc.SelectObject(wxNullBitmap);
  return offscreen_;
}

void wxOutBarItemEx::Redraw(wxDC& dc) {
  // Without a picture the base class draws the item.
  if (!bitmap_) {
    wxOutBarItem::Redraw(dc);
    return;
  }
  dc.DrawBitmap(RenderOffscreen(), 0, 0);
}
