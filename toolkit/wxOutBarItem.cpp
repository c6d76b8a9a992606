// An item of the out-bar: a labelled window that the bar selects, redrawn through a hook.
#include "toolkit/wxOutBarItem.h"

#include <wx/dcclient.h>

wxOutBarItem::wxOutBarItem(wxWindow* parent, wxWindowID id, const wxString& label,
                           const wxString& tooltip)
    : wxWindow(parent, id) {
  SetLabel(label);
  if (!tooltip.empty()) SetToolTip(tooltip);
  // Keeps the system from erasing the background first, so a Redraw override has to fill the whole
  // client area itself.
  SetBackgroundStyle(wxBG_STYLE_PAINT);
  Bind(wxEVT_PAINT, &wxOutBarItem::OnPaint, this);
}

void wxOutBarItem::SetSelected(bool selected) {
  selected_ = selected;
  // Only marks the window for repainting; the new colour appears with the next paint event.
  Refresh();
}

void wxOutBarItem::Redraw(wxDC& dc) {
  dc.SetBackground(selected_ ? *wxLIGHT_GREY_BRUSH : *wxWHITE_BRUSH);
  dc.Clear();
  const wxSize size = GetClientSize();
  const wxSize text = dc.GetTextExtent(GetLabel());
  // A label 40 wide in a 100-wide item starts at 30.
  dc.DrawText(GetLabel(), (size.x - text.x) / 2, (size.y - text.y) / 2);
}

void wxOutBarItem::OnPaint(wxPaintEvent&) {
  wxPaintDC dc(this);
  Redraw(dc);
}
