// The select mode's handle on a singly selected infinite line or line axis.
#include "view/modes/znSelectLineHelper.h"

#include <cmath>

#include <wx/event.h>
#include <wx/intl.h>

#include "document/items/znDisplayProperties.h"
#include "document/items/znItemCast.h"
#include "document/items/znLine.h"
#include "document/model/znDocUndo.h"
#include "document/znDoc.h"
#include "geometry/numeric/line_kernels.h"
#include "render/drawing/tqDC.h"
#include "render/geometry/znViewGeometry.h"
#include "view/modes/znModeHost.h"

namespace {

// A shaft with a filled head 9 pixels long and 3 to each side at its end.
void LineHelperArrow(tqDC& dc, const wxPoint& from, const wxPoint& to) {
  dc.DrawLine(from, to);
  const double dx = to.x - from.x, dy = to.y - from.y;
  const double length = std::hypot(dx, dy);
  // Without a length there is no direction, and the division below would be by zero.
  if (length <= 0) return;
  const double ux = dx / length, uy = dy / length;
  // The corners lie 9 pixels back from the tip and 3 to either side: an arrow from (0, 0) to (20,
  // 0) gets (11, 3) and (11, -3).
  const wxPoint head[3] = {to,
                           wxPoint(static_cast<int>(std::lround(to.x - 9 * ux - 3 * uy)),
                                   static_cast<int>(std::lround(to.y - 9 * uy + 3 * ux))),
                           wxPoint(static_cast<int>(std::lround(to.x - 9 * ux + 3 * uy)),
                                   static_cast<int>(std::lround(to.y - 9 * uy - 3 * ux)))};
  dc.DrawPolygon(3, head, 0, 0, true);
}

int LineHelperWidth(const znItem& item, int fallback) {
  return const_cast<znItem&>(item).GetDisplayProperties()->GetLineWidth(fallback);
}

}  // namespace

znSelectLineHelper::znSelectLineHelper(znModeHost* view, const znItemHandle& item,
                                       const wxPoint& click)
    : item_(item) {
  const std::shared_ptr<znItem> locked = item.lock();
  // For an axis, isLine 0 rules out turning and makes a press on the line move the handle instead.
  if (Is<znLineAxis>(locked)) isLine = 0;
  // Without a geometry the state stays kNoAnchor, from which OnMouse starts no drag.
  if (znViewGeometry* geometry = view ? view->GetGeometry() : nullptr) {
    anchor = ProjectOntoLine(geometry->DeviceToModel(click));
    dragPoint = anchor;
    state = kIdle;
  }
}

znSelectLineHelper::~znSelectLineHelper() = default;

bool znSelectLineHelper::IsCandidate(const znItem& item, int documentType) {
  if (Is<znLineInfinite>(&item)) return true;
  return documentType == 1 && Is<znLineAxis>(&item);
}

s_point znSelectLineHelper::ProjectOntoLine(const s_point& p) const {
  const std::shared_ptr<znItem> item = item_.lock();
  const auto* line = AsPtr<const znLine>(item.get());
  if (!line) return p;
  return foot_of_perpendicular(p, line->GetLineGeometry());
}

bool znSelectLineHelper::NearAnchor(znModeHost* view, const wxPoint& at) const {
  znViewGeometry* geometry = view ? view->GetGeometry() : nullptr;
  const std::shared_ptr<znItem> item = item_.lock();
  if (!geometry || !item) return false;
  // With a line width of 1 the handle reaches 1 + 6 = 7 pixels.
  const double reach = geometry->PixelsToModel(LineHelperWidth(*item, 1) + kHandleReach).value;
  const s_vector d = geometry->DeviceToModel(at) - anchor;
  return std::hypot(d.x.value, d.y.value) <= reach;
}

bool znSelectLineHelper::NearLine(znModeHost* view, const wxPoint& at) const {
  znViewGeometry* geometry = view ? view->GetGeometry() : nullptr;
  if (!geometry || !item_.lock()) return false;
  const s_point p = geometry->DeviceToModel(at);
  const s_vector d = p - ProjectOntoLine(p);
  return std::hypot(d.x.value, d.y.value) <= geometry->PixelsToModel(kNearLinePixels).value;
}

bool znSelectLineHelper::OnMouse(znModeHost* view, wxMouseEvent& event) {
  znDoc* document = view ? view->GetDoc() : nullptr;
  znViewGeometry* geometry = view ? view->GetGeometry() : nullptr;
  if (!document || !geometry) return false;
  const wxPoint at = event.GetPosition();
  const bool near = NearAnchor(view, at);
  // Refreshed on each event, drag motions included, because Dragging() reports it to the select
  // mode.
  nearLine = NearLine(view, at);
  if (event.Dragging() && event.LeftIsDown()) {
    // A running drag only notes the pointer; OnIdle does the moving, so many motions can cost a
    // single document change.
    if (state == kMoving || state == kTurning) {
      pointer = at;
      return true;
    }
    if (state != kIdle) return false;
    // The handle has to be tested before the line: it sits on the line, so a point near it is
    // usually near the line too and would start a turn.
    if (near) {
      state = kMoving;
      hoverLine = false;
    } else if (isLine != 0 && nearLine) {
      state = kTurning;
      hoverLine = true;
    } else {
      return false;
    }
    // Kept only once an idle step moved something.
    undo = std::make_shared<znDocUndo>(
        document, wxGetTranslation(isLine != 0 ? "Drag Selection" : "Scale Axis"));
    pointer = at;
    // Makes the next OnIdle merely record the starting position, so that the drag does not begin
    // with a jump from where the last one ended.
    processedValid = false;
    return true;
  }
  // Any event other than a left drag ends the running one; a helper without an anchor stays
  // without.
  if (state != kNoAnchor) state = kIdle;
  undo.reset();
  const bool before = hoverLine;
  if (event.LeftIsDown() && !near && nearLine) {
    if (isLine != 0) {
      hoverLine = true;
    } else {
      hoverLine = false;
      // Pressing an axis away from its handle brings the handle to the pressed spot, and a drag
      // from there can then rescale.
      anchor = ProjectOntoLine(geometry->DeviceToModel(at));
      dragPoint = anchor;
    }
  } else {
    hoverLine = false;
  }
  if (hoverLine != before) document->UpdateAllViews();
  // Only a press on the handle is consumed; a press elsewhere on the line still reaches the select
  // mode as a possible click.
  return event.LeftIsDown() && near;
}

void znSelectLineHelper::OnIdle(znModeHost* view) {
  znDoc* document = view ? view->GetDoc() : nullptr;
  znViewGeometry* geometry = view ? view->GetGeometry() : nullptr;
  if (processedValid && pointer != processed && document && geometry) {
    const std::shared_ptr<znItem> item = item_.lock();
    const auto* line = AsPtr<const znLine>(item.get());
    if (state == kTurning && line) {
      // The anchor is the pivot: the new line runs through it and the pointer, and this branch
      // leaves it where it is.
      const s_line to =
          line_through(anchor, geometry->DeviceToModel(pointer), line->GetLineGeometry());
      if (document->DragSelectionBy(item_, to, anchor) && undo) undo->discard = 0;
    } else if (state == kMoving && line) {
      // Positions are remembered in device pixels and converted at each step, so a model scale
      // changed by the step before is taken into account.
      const s_point oldModel = geometry->DeviceToModel(processed);
      const s_point newModel = geometry->DeviceToModel(pointer);
      const s_point oldPage = geometry->DeviceToPage(processed);
      const s_point newPage = geometry->DeviceToPage(pointer);
      bool drag = true;
      if (const auto* axis = AsPtr<const znLineAxis>(line)) {
        const bool alongX = axis->GetAxis() == 0;
        const double from = (alongX ? oldModel.x : oldModel.y).value;
        const double to = (alongX ? newModel.x : newModel.y).value;
        const double held = (alongX ? dragPoint.x : dragPoint.y).value;
        // Scaling by a ratio works only while the old, new and grabbed positions lie on the same
        // side of zero. Dragging from 2 to 3 with 2 held multiplies the axis's scale by 3 / 2 =
        // 1.5. Crossing or touching zero fails the test; the divisor is then 1, which avoids a
        // division by zero, and the result is dropped.
        const bool sameSide = (from > 0 && to > 0 && held > 0) || (from < 0 && to < 0 && held < 0);
        double sx = geometry->GetModelScaleX(), sy = geometry->GetModelScaleY();
        (alongX ? sx : sy) *= to / (sameSide ? from : 1);
        drag = sameSide && znViewGeometry::IsValidModelScale(sx, sy);
        // The view's scale is changed before the document is told of the drag, and a scale that is
        // not valid skips both.
        if (drag) {
          geometry->SetModelScale(sx, sy);
          document->InvalidateCurveCaches();
        }
      }
      if (drag) {
        document->DragSelection(oldModel, newModel, oldPage, newPage, view->ControlDown() ? 1 : 0);
        // Projected after the drag, so that the handle lands on the line's new position.
        anchor = ProjectOntoLine(newModel);
        if (undo) undo->discard = 0;
      }
    }
  }
  // Done even when nothing moved, so a refused step is not added to the next one.
  processed = pointer;
  processedValid = true;
}

void znSelectLineHelper::DrawOverlay(znModeHost*, tqDC* dc, znViewGeometry* geometry) {
  const std::shared_ptr<znItem> item = item_.lock();
  const auto* line = AsPtr<const znLine>(item.get());
  if (!line || !dc || !dc->GetDC() || !geometry) return;
  const s_line l = line->GetLineGeometry();
  // The line may have changed since the anchor was set, so the handle is drawn at the anchor's
  // foot on the present line.
  const wxPoint p = geometry->ModelToDevice(foot_of_perpendicular(anchor, l));
  const wxPen pen = dc->GetPen();
  const wxBrush brush = dc->GetBrush();
  znDisplayProperties* properties = item->GetDisplayProperties();
  const wxPen linePen = properties->MakePen(3);
  dc->SetPen(linePen);
  if (hoverLine) {
    dc->SetBrush(*wxTRANSPARENT_BRUSH);
    dc->DrawArc(p.x, p.y - 20, p.x + 20, p.y, p.x, p.y);
    dc->SetBrush(wxBrush(linePen.GetColour()));
    // Starts where the arc of radius 20 meets the handle's right side and points upwards, the sign
    // for turning.
    LineHelperArrow(*dc, p + wxPoint(20, 0), p + wxPoint(18, -8));
  } else {
    // An infinite line moves across itself, along its normal; an axis is rescaled along itself, so
    // the normal is turned by a right angle: (0, 1) becomes (-1, 0).
    const s_vector along = isLine != 0 ? l.normal : s_vector(-l.normal.y, l.normal.x);
    const s_vector device = geometry->ModelToDeviceExact(along);
    const double length = std::hypot(device.x.value, device.y.value);
    if (length > 0) {
      // Brought to 20 pixels whatever the scale: a device vector (3, 4) has length 5 and gives
      // (12, 16).
      const wxPoint v(static_cast<int>(std::lround(20 * device.x.value / length)),
                      static_cast<int>(std::lround(20 * device.y.value / length)));
      dc->SetBrush(wxBrush(linePen.GetColour()));
      LineHelperArrow(*dc, p, p + v);
      LineHelperArrow(*dc, p, p - v);
    }
  }
  // The circle comes last, to cover the point where the arrows start.
  dc->SetPen(properties->MakePen(1));
  dc->SetBrush(*wxWHITE_BRUSH);
  dc->DrawCircle(p, 6);
  dc->SetPen(pen);
  dc->SetBrush(brush);
}
