// What the edit window's mouse tools do: the pan, the zoom box and the trace with its cross,
// its highlight and its read-out.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include <wx/brush.h>
#include <wx/dc.h>
#include <wx/pen.h>

#include "dialogs/znPlot.h"
#include "document/items/znDisplayProperties.h"

// Turns mouse input on the plot window into view changes and overlays. Each mode's OnMouse keeps
// the state of its gesture in its own fields, and the drawing methods read those fields at the
// next repaint, which OnMouse requests through Refresh. The zoom box and the trace also announce
// their results with the two events, which are queued, so their handlers run after the mouse
// handler has returned.
wxDEFINE_EVENT(znEVT_PLOT_ZOOM_BOX_DONE, wxCommandEvent);
wxDEFINE_EVENT(znEVT_PLOT_TRACE_POSITION, wxCommandEvent);

namespace znPlotTools_cpp {

// The trace's highlight takes the curve tracing's category.
constexpr int kTraceCategory = 7;
// The search box of the trace, in pixels each way.
constexpr int kTraceBox = 12;

// The event has to be on the heap, because wxQueueEvent takes ownership and deletes it after
// delivery.
void Post(znPlot* window, wxEventType type, const wxString& text = wxString()) {
  auto* event = new wxCommandEvent(type, -1);
  event->SetString(text);
  event->SetEventObject(window);
  wxQueueEvent(window->GetEventHandler(), event);
}

}  // namespace znPlotTools_cpp

void znPlotPanMode::OnMouse(wxMouseEvent& event) {
  // A button released outside the window shows up here at the next event, so a later press cannot
  // jump from a stale position.
  if (!event.LeftIsDown()) {
    dragging = false;
    return;
  }
  const wxPoint at = event.GetPosition();
  if (dragging) {
    // The centre moves against the pointer so that the plot follows it: from pixel 100 to 120 at
    // 10 pixels a unit, the centre drops by 2. The y difference is reversed because pixels grow
    // downwards.
    window_->SetPosX(window_->GetPosX() + (lastX - at.x) / window_->GetXscl());
    window_->SetPosY(window_->GetPosY() + (at.y - lastY) / window_->GetYscl());
    window_->UpdateAll();
  }
  lastX = at.x;
  lastY = at.y;
  dragging = true;
}

void znPlotZoomBoxMode::OnMouse(wxMouseEvent& event) {
  current = event.GetPosition();
  const wxEventType type = event.GetEventType();
  if (type == wxEVT_LEFT_DOWN) {
    // Equal corners mean no box yet, so a plain click, or a drag that ends where it began, does
    // not zoom.
    start = end = current;
  } else if (type == wxEVT_MOTION && event.LeftIsDown()) {
    if (current != end) {
      end = current;
      window_->Refresh(true);
      active = true;
    }
  } else if (type == wxEVT_LEFT_UP) {
    if (current != end) end = current;
    if (start != end) {
      const int x = std::min(start.x, end.x), y = std::min(start.y, end.y);
      // Both corner pixels belong to the box, hence the 1: a drag from 10 to 30 is 21 pixels wide,
      // and a purely horizontal drag still has a height of 1.
      window_->ZoomToRect(
          wxRect(x, y, std::abs(end.x - start.x) + 1, std::abs(end.y - start.y) + 1));
      znPlotTools_cpp::Post(window_, znEVT_PLOT_ZOOM_BOX_DONE);
    }
    // Refresh only marks the window for repainting, so the paint that follows already sees
    // `active` false and leaves the box out.
    window_->Refresh(true);
    active = false;
  }
}

void znPlotZoomBoxMode::DrawOver(wxDC& dc) {
  if (!active) return;
  wxPen pen(*wxBLACK_PEN);
  pen.SetStyle(wxPENSTYLE_SHORT_DASH);
  dc.SetPen(pen);
  dc.SetBrush(*wxTRANSPARENT_BRUSH);
  dc.DrawRectangle(start.x, start.y, end.x - start.x + 1, end.y - start.y + 1);
}

void znPlotTraceMode::OnMouse(wxMouseEvent& event) {
  using namespace znPlotTools_cpp;
  if (event.GetEventType() == wxEVT_LEAVE_WINDOW) {
    active = false;
    found = false;
    window_->Refresh(true);
    return;
  }
  // The box is 12 pixels across in total: at 40 pixels a unit, w is 0.3, and it reaches 0.15
  // units, or 6 pixels, to either side of the pointer.
  const double w = kTraceBox / window_->GetXscl(), h = kTraceBox / window_->GetYscl();
  const wxRealPoint p = window_->PixelToPlot(event.GetPosition());
  const znPlotViewRegion search{p.x - w / 2, p.y - h / 2, w, h};
  wxRealPoint q;
  // With no curve near, the read-out gives the pointer's own position.
  wxRealPoint traced = p;
  if (window_->FindTracePoint(p, q, curve, search)) {
    const wxPoint mark = window_->PlotToPixel(q);
    x = mark.x;
    y = mark.y;
    traced = q;
    found = true;
  } else {
    x = event.GetPosition().x;
    y = event.GetPosition().y;
    found = false;
  }
  active = true;
  Post(window_, znEVT_PLOT_TRACE_POSITION, wxString::Format("(%f, %f)", traced.x, traced.y));
  window_->Refresh(true);
}

void znPlotTraceMode::DrawUnder(wxDC& dc) {
  using namespace znPlotTools_cpp;
  if (!found) return;
  const znDisplayProperties defaults;
  const wxColour colour = defaults.GetLineColour(kTraceCategory);
  const int style = defaults.GetLineStyle(kTraceCategory);
  const int width = defaults.GetLineWidth(kTraceCategory);
  const wxPen own = curve.GetPen();
  // The highlight's width is added to the curve's own, so 3 over a pen of 2 gives 5 and shows on
  // both sides. An invalid colour falls back to black, a negative width to 0 and a style that is
  // not positive to solid.
  curve.SetPen(wxPen(colour.IsOk() ? colour : *wxBLACK, std::max(0, width) + own.GetWidth(),
                     style > 0 ? static_cast<wxPenStyle>(style) : wxPENSTYLE_SOLID));
  curve.PlotInArea(dc, wxRect(0, 0, window_->GetScrX(), window_->GetScrY()), window_->GetPosX(),
                   window_->GetPosY(), window_->GetXscl(), window_->GetYscl(), 255);
  // Without this the widening would add up at each repaint, from 2 to 5 to 8.
  curve.SetPen(own);
}

void znPlotTraceMode::DrawOver(wxDC& dc) {
  if (!active) return;
  const wxPen before = dc.GetPen();
  dc.SetPen(wxPen(*wxBLACK, 1, wxPENSTYLE_SOLID));
  dc.DrawLine(x - 4, y - 4, x + 4, y + 4);
  dc.DrawLine(x + 4, y - 4, x - 4, y + 4);
  dc.SetPen(before);
}
