// The picture push button of the tool panels, drawn by the program from four state bitmaps.
#include "toolkit/awxButton.h"

#include <wx/dcbuffer.h>

wxIMPLEMENT_DYNAMIC_CLASS(awxButton, wxWindow);

awxButton::awxButton(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                     const wxBitmap& normal, const wxBitmap& focus, const wxBitmap& selected,
                     const wxBitmap& disabled) {
  Create(parent, id, pos, size, normal, focus, selected, disabled);
}

bool awxButton::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                       const wxBitmap& normal, const wxBitmap& focus, const wxBitmap& selected,
                       const wxBitmap& disabled) {
  if (!wxWindow::Create(parent, id, pos, size, wxBORDER_NONE)) return false;
  bitmaps_[0] = normal;
  bitmaps_[1] = focus;
  bitmaps_[2] = selected;
  bitmaps_[3] = disabled;
  SetBackgroundStyle(wxBG_STYLE_PAINT);
  Bind(wxEVT_PAINT, &awxButton::OnPaint, this);
  Bind(wxEVT_ENTER_WINDOW, &awxButton::OnMouse, this);
  Bind(wxEVT_LEAVE_WINDOW, &awxButton::OnMouse, this);
  Bind(wxEVT_LEFT_DOWN, &awxButton::OnMouse, this);
  Bind(wxEVT_LEFT_UP, &awxButton::OnMouse, this);
  return true;
}

const wxBitmap& awxButton::GetStateBitmap(State state) const {
  const wxBitmap& own = bitmaps_[static_cast<int>(state)];
  return own.IsOk() ? own : bitmaps_[0];
}

awxButton::State awxButton::GetState() const {
  if (!IsEnabled()) return State::Disabled;
  if (pressed_ || (held_ && hovered_)) return State::Selected;
  if (hovered_) return State::Focus;
  return State::Normal;
}

void awxButton::SetPressed(bool pressed) {
  pressed_ = pressed;
  Refresh();
}

void awxButton::Redraw(wxDC& dc) {
  const State state = GetState();
  // Without a bitmap of its own the selected state shows as a sunken square behind the picture.
  const bool sunken = state == State::Selected && !bitmaps_[2].IsOk();
  dc.SetBackground(
      wxBrush(sunken ? GetBackgroundColour().ChangeLightness(70) : GetBackgroundColour()));
  dc.Clear();
  if (sunken) {
    dc.SetPen(wxPen(GetBackgroundColour().ChangeLightness(40)));
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.DrawRectangle(wxRect(GetClientSize()));
  }
  const wxBitmap& bitmap = GetStateBitmap(state);
  if (!bitmap.IsOk()) return;
  const wxSize size = GetClientSize();
  dc.DrawBitmap(bitmap, (size.x - bitmap.GetWidth()) / 2, (size.y - bitmap.GetHeight()) / 2, true);
}

void awxButton::OnPaint(wxPaintEvent&) {
  wxAutoBufferedPaintDC dc(this);
  Redraw(dc);
}

void awxButton::Clicked() {
  wxCommandEvent click(wxEVT_BUTTON, GetId());
  click.SetEventObject(this);
  ProcessWindowEvent(click);
}

void awxButton::OnMouse(wxMouseEvent& event) {
  const wxEventType type = event.GetEventType();
  if (type == wxEVT_ENTER_WINDOW) hovered_ = true;
  if (type == wxEVT_LEAVE_WINDOW) {
    hovered_ = false;
    held_ = false;
  }
  if (type == wxEVT_LEFT_DOWN) {
    hovered_ = true;
    held_ = true;
  }
  Refresh();
  event.Skip();
  if (type == wxEVT_LEFT_UP && held_) {
    held_ = false;
    // The handler may destroy the window: nothing of it is touched after.
    Clicked();
  }
}
