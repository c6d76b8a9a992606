// The infinite-line tool.
#include "view/modes/znDrawLineInfiniteMode.h"

#include <cmath>

#include <wx/cursor.h>
#include <wx/event.h>
#include <wx/intl.h>

#include "document/items/znItemCast.h"
#include "document/items/znLine.h"
#include "document/items/znPoint.h"
#include "document/model/znDocUndo.h"
#include "document/znDoc.h"
#include "document/znDocResolveConstraints.h"
#include "geometry/numeric/line_kernels.h"
#include "geometry/numeric/s_region.h"
#include "geometry/solver/gline.h"
#include "geometry/solver/gobject_kind.h"
#include "render/drawing/tqDC.h"
#include "render/geometry/znViewGeometry.h"
#include "render/renderers/znItemImage.h"
#include "view/modes/znDrawPointMode.h"
#include "view/modes/znModeHost.h"

// Turns pointer events into an infinite line through an anchor and the pointer. OnMouse does most
// of the work: it applies the axis constraint, snaps to a point under the pointer, steps `state`
// from idle through pressed to dragging or clicked, and calls CreateLine on the release or second
// press that ends the gesture. ComputeLine serves both the stored line and the preview, so the two
// agree. It refuses while idle, which also empties the preview once a gesture is over. DrawOverlay
// paints from what OnMouse left in `preview`, `hoveredPoint` and `firstPoint`.
znDrawLineInfiniteMode::znDrawLineInfiniteMode(znModeHost* owner) : znDrawViewMode(owner) {}

znDrawLineInfiniteMode::~znDrawLineInfiniteMode() = default;

wxString znDrawLineInfiniteMode::GetPrompt() {
  return wxGetTranslation("Drawing Infinite Lines");
}

const wxCursor* znDrawLineInfiniteMode::GetCursor() {
  return wxCROSS_CURSOR;
}

// Only the wait for the second press has something of its own to undo. In the other states Skip
// passes the command on to the next handler.
void znDrawLineInfiniteMode::OnUndo(wxCommandEvent& event) {
  if (state == kClicked)
    Cancel();
  else
    event.Skip();
}

// `anchor` and `firstPoint` keep their old values: they are read only while the state is not idle,
// and the next press overwrites both.
void znDrawLineInfiniteMode::Cancel() {
  preview = gobject_ptr();
  state = kIdle;
  if (!view) return;
  view->OnUpdate(nullptr, nullptr);
  view->ReleaseMouse(false);
}

bool znDrawLineInfiniteMode::ComputeLine(const s_point& point, s_line& line) const {
  if (state == kIdle) return false;
  line = line_through(anchor, point, s_line(1, 0, 0));
  return true;
}

bool znDrawLineInfiniteMode::CreateLine(const s_point& point) {
  znDoc* document = view ? view->GetDoc() : nullptr;
  s_line line;
  if (!document || !ComputeLine(point, line)) return false;
  // Declared before the lock, so it is destroyed after it: the lock ends while the step is still
  // open.
  znDocUndo undo(document, wxGetTranslation("Add Infinite Line"));
  znDocResolveConstraints lock(document);
  createdLine = document->AddLineInfinite(line, {});
  if (!createdLine) return false;
  // The earlier value is put back below instead of false, so a caller that had already suspended
  // results keeps them suspended.
  const bool deferred = document->resultsSuspended;
  document->resultsSuspended = true;
  if (hoveredPoint) document->AddIncidence(hoveredPoint, createdLine);
  // When both ends snapped to the same point, the line gets one incidence with it, not two.
  if (firstPoint && firstPoint != hoveredPoint) document->AddIncidence(firstPoint, createdLine);
  undo.discard = 0;
  document->resultsSuspended = deferred;
  return true;
}

void znDrawLineInfiniteMode::OnMouse(wxMouseEvent& event) {
  if (!view) return;
  view->ShowPointerPosition(event.GetPosition());
  znViewGeometry* geometry = view->GetGeometry();
  if (!geometry) return;
  // This rewrites the event itself, so it must come before `at` and the pick region are computed
  // from it.
  if (event.ShiftDown() && (state == kDragging || state == kClicked))
    ConstrainToAxis(event, geometry->ModelToDevice(anchor));
  s_point at = geometry->DeviceToModel(event.GetPosition());
  const s_region region = geometry->GetPickRegion(at, kPickPixels);
  if (znDoc* document = view->GetDoc()) {
    // Remembers whether the last event was over a point. The selection is then cleared once, on
    // leaving the point, and not on every move across empty space.
    const bool hovered = static_cast<bool>(hoveredPoint);
    hoveredPoint = document->FindPointInRegion(region).lock();
    if (hoveredPoint && Is<znPoint>(hoveredPoint)) {
      s_point position(0, 0);
      // The line goes through the point's own position, not through the pointer a few pixels
      // beside it.
      if (hoveredPoint->FindAnchorPoint(position)) at = position;
      if (!hoveredPoint->IsSelected()) {
        document->ClearSelection();
        document->SetItemsSelected({hoveredPoint}, true, false);
        document->OnSelectionChanged();
      }
    } else if (hovered) {
      document->ClearSelection();
    }
  }
  // Runs before the switch, so a release that arrives already far from the anchor becomes a drag
  // and is finished by the same event.
  if (state == kPressed) {
    const wxPoint by = geometry->ModelToDevice(at) - geometry->ModelToDevice(anchor);
    // The distance is taken from the snapped position. An offset of (4, 4) is about 5.7 pixels and
    // still a click; (4, 5) is about 6.4 and a drag.
    if (std::hypot(by.x, by.y) < kDragPixels) {
      if (event.LeftUp()) state = kClicked;
    } else {
      state = kDragging;
      view->CaptureMouse(false);
    }
  }
  switch (state) {
    case kIdle:
      if (event.LeftDown() || event.LeftDClick()) {
        firstPoint = hoveredPoint;
        anchor = at;
        state = kPressed;
      }
      break;
    case kDragging:
      if (event.LeftUp()) {
        // Must come before the state goes idle, since ComputeLine refuses in the idle state and no
        // line would be made.
        CreateLine(at);
        state = kIdle;
        view->ReleaseMouse(false);
      }
      break;
    case kClicked:
      if (event.LeftDown() || event.LeftDClick()) {
        CreateLine(at);
        state = kIdle;
        view->ReleaseMouse(false);
      }
      break;
    default: break;
  }
  s_line line;
  // After a commit the state is idle, so this fails and the preview is dropped in the same event
  // that stored the line.
  if (ComputeLine(at, line) && view->GetCanvas()) {
    if (!preview)
      preview = gobject_ptr(new gline(line));
    else if (auto* free = dynamic_cast<gline*>(preview.Get()))
      free->set_line(line);
  } else {
    preview = gobject_ptr();
  }
  view->OnUpdate(nullptr, nullptr);
}

void znDrawLineInfiniteMode::DrawOverlay(tqDC* dc, znViewGeometry*) {
  znViewGeometry* geometry = view ? view->GetGeometry() : nullptr;
  if (!dc || !geometry || !preview || family_of_kind(preview->kind()) != graph_family::straight)
    return;
  znItemImage* renderer = view->Renderer(znRendererKind::LineInfinite);
  if (!renderer) return;
  // The bare preview line is wrapped in a temporary item, so the renderer for stored lines can
  // draw it. The item is never added to the document.
  const auto item = std::make_shared<znLineInfinite>(preview);
  view->DrawIncidenceToSelected(dc, item, s_line());
  renderer->Draw(dc, geometry, item);
  const auto drawPoint = [&](const std::shared_ptr<znItem>& point) {
    if (znItemImage* image = view->RendererFor(*point)) {
      view->DrawItemHighlight(*dc, point, *image);
      image->Draw(dc, geometry, point);
    }
  };
  if (hoveredPoint) drawPoint(hoveredPoint);
  if (state == kIdle) return;
  if (firstPoint) {
    drawPoint(firstPoint);
    return;
  }
  // The caller's pen and brush are put back after the anchor circle, which is drawn only when the
  // first press hit no point.
  const wxPen pen = dc->GetPen();
  const wxBrush brush = dc->GetBrush();
  znDisplayProperties properties;
  if (const znDisplayProperties* own = item->GetDisplayProperties()) properties = *own;
  dc->SetPen(properties.MakePen(item->GetDisplayCategory()));
  dc->SetBrush(*wxWHITE_BRUSH);
  dc->DrawCircle(geometry->ModelToDevice(anchor), 3);
  dc->SetPen(pen);
  dc->SetBrush(brush);
}
