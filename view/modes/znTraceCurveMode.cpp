// The trace tool's base.
#include "view/modes/znTraceCurveMode.h"

#include <numbers>
#include <utility>

#include <wx/event.h>
#include <wx/intl.h>

#include "document/items/znDisplayProperties.h"
#include "document/items/znItemCast.h"
#include "document/items/znParametricCurve.h"
#include "document/items/znPoint.h"
#include "document/items/znPolarFunction.h"
#include "document/znDoc.h"
#include "geometry/numeric/s_region.h"
#include "geometry/solver/gcurve.h"
#include "geometry/solver/gellipse.h"
#include "geometry/solver/gobject_cast.h"
#include "geometry/solver/gobject_kind.h"
#include "geometry/solver/gpoint.h"
#include "render/geometry/znViewGeometry.h"
#include "render/renderers/znCircleImage.h"
#include "render/renderers/znConicImage.h"
#include "render/renderers/znItemTarget.h"
#include "render/renderers/znLineCacheItemImage.h"
#include "view/modes/znModeHost.h"

namespace znTraceCurveModeFile {

// Follows a circle, conic or curve between two picked ends and hands the stretch to
// CreateFromTrace. OnMouse gathers the traceable curves under a press, OnLeftDown fixes the start,
// and later events project the pointer onto the chosen curve and update endParameter and reversed.
// A release after dragging, or a second press, runs FinishTrace, which orders the ends and then
// calls Cancel to clear the state. A non-empty startPoint means that a trace is running, and most
// handlers branch on it. DrawTrace shows the same stretch while it grows.
constexpr double kTwoPi = 2 * std::numbers::pi;

// How the parameter of each kind of traced curve runs: whether the curve is closed (its
// parameter an angle that wraps past 2 pi), the largest step between two events that is a move
// rather than a pass across the angle's end, and whether a trace that ends where it began takes
// the item's whole parameter range.
struct TraceFamilyRow {
  int curveKind;
  bool closed;
  double wrap;
  bool wholeRangeWhenEqual;
};

// An ellipse's parameter is an angle like a circle's: a pointer that moves fast steps by more than
// a small threshold without passing the end, so the threshold is pi for both.
constexpr TraceFamilyRow kTraceFamilies[] = {
    {znTraceCurveMode::kCircle, true, std::numbers::pi, false},
    {znTraceCurveMode::kEllipse, true, std::numbers::pi, false},
    {znTraceCurveMode::kParabola, false, 0, false},
    {znTraceCurveMode::kHyperbola, false, 0, false},
    {znTraceCurveMode::kParametric, false, 0, true},
    {znTraceCurveMode::kFunctionGraph, false, 0, false},
};

// A kind with no row, such as 4, gets the circle's row and so counts as closed.
const TraceFamilyRow& FamilyRow(int curveKind) {
  for (const TraceFamilyRow& row : kTraceFamilies)
    if (row.curveKind == curveKind) return row;
  return kTraceFamilies[0];
}

// The display category whose colour marks the traced stretch.
constexpr int kSelectionCategory = 7;
// The stretch is this much wider than the curve, in pixels.
constexpr int kTraceWidening = 6;

// An expired item and an item without geometry both give an empty pointer, so callers need one
// test.
gobject_ptr ObjectOf(const znItemHandle& item) {
  const auto locked = item.lock();
  return locked ? locked->GetGeometry() : gobject_ptr();
}

// The conic's type, or invalid for an object of no conic.
conic_type ConicTypeOf(const gobject& object) {
  s_ellipse value;
  // The family test comes first, so conic_value is asked only about objects of the conic family.
  if (!InFamily(object, graph_family::conic) || !gellipse::conic_value(object, value))
    return conic_type::invalid;
  return value.type;
}

bool IsTracedObject(const gobject& object) {
  switch (family_of_kind(object.kind())) {
    case graph_family::round:
    case graph_family::curve: return true;
    case graph_family::conic: {
      const conic_type type = ConicTypeOf(object);
      return type == conic_type::ellipse || type == conic_type::hyperbola ||
             type == conic_type::parabola;
    }
    default: return false;
  }
}

}  // namespace znTraceCurveModeFile

znTraceCurveMode::znTraceCurveMode(znModeHost* owner) : znDrawPointMode(owner) {}

znTraceCurveMode::~znTraceCurveMode() = default;

wxString znTraceCurveMode::GetPrompt() {
  return wxGetTranslation("Tracing Curve");
}

// Circles and ellipses give pi, the open kinds 0, which makes OnMouse skip its direction logic.
double znTraceCurveMode::WrapThreshold(int kind) {
  const auto& row = znTraceCurveModeFile::FamilyRow(kind);
  return row.closed ? row.wrap : 0;
}

bool znTraceCurveMode::IsTraceable(const znItemHandle& item) {
  const gobject_ptr object = znTraceCurveModeFile::ObjectOf(item);
  return object && znTraceCurveModeFile::IsTracedObject(*object);
}

// The item is stored even if it has no object, and curveKind then keeps its former value. Callers
// pass candidates that IsTraceable has accepted, so the ellipse default is not reached for a line
// pair.
void znTraceCurveMode::SetCurve(const znItemHandle& item) {
  using namespace znTraceCurveModeFile;
  curve = item;
  const gobject_ptr object = ObjectOf(item);
  if (!object) return;
  switch (family_of_kind(object->kind())) {
    case graph_family::round: curveKind = kCircle; break;
    case graph_family::curve:
      curveKind = Is<SymGFunction>(object) ? kFunctionGraph : kParametric;
      break;
    case graph_family::conic:
      switch (ConicTypeOf(*object)) {
        case conic_type::hyperbola: curveKind = kHyperbola; break;
        case conic_type::parabola: curveKind = kParabola; break;
        default: curveKind = kEllipse; break;
      }
      break;
    default: break;
  }
}

// The type is checked again at each call, because a conic can change its type after it was chosen.
gobject_ptr znTraceCurveMode::GetCurveObject() const {
  const gobject_ptr object = znTraceCurveModeFile::ObjectOf(curve);
  return object && znTraceCurveModeFile::IsTracedObject(*object) ? object : gobject_ptr();
}

// The parameter is taken from the point already moved, so the two agree. Without a curve both
// arguments stay as they were.
void znTraceCurveMode::ProjectOnCurve(s_point& point, ZQReal& parameter) const {
  const gobject_ptr object = GetCurveObject();
  if (!object) return;
  int flag = 0;
  point = object->nearest_point(point, flag);
  parameter = nearest_curve_parameter(*object, point);
}

znItemHandle znTraceCurveMode::FindPointItem(const znModeHost::TargetList& targets) {
  znItemHandle found;
  for (const auto& target : targets)
    if (target && Is<znPoint>(target->item.lock())) found = target->item;
  return found;
}

void znTraceCurveMode::OnUndo(wxCommandEvent& event) {
  if (startPoint)
    Cancel();
  else
    event.Skip();
}

// All trace state is cleared before the check for the current mode, so a tool that has already
// ended is still reset and only the work on the view is left out. FinishTrace, OnUndo and OnEnd
// all come through here.
void znTraceCurveMode::Cancel() {
  startPoint = gobject_ptr();
  rubberPoint = gobject_ptr();
  finishing = false;
  curve.reset();
  candidates.clear();
  startParameter = endParameter = ZQReal(0);
  reversed = false;
  startItem.reset();
  endItem.reset();
  highlightMask = 127;
  dragging = false;
  overCurve = false;
  // A creation that opened its value editor has ended the tool: the editor keeps the view.
  if (!view || view->CurrentMode().get() != this) return;
  view->OnUpdate(nullptr, nullptr);
  view->ReleaseMouse(false);
  if (znDoc* document = view->GetDoc()) document->ClearSelection();
}

// Picks the first living candidate when no curve is chosen or the chosen one is gone. After that
// it switches only when the current curve is not under the pointer and another candidate is, so
// the trace does not flicker between curves near their crossing.
void znTraceCurveMode::UpdateCurveChoice(const wxPoint& device) {
  if (!startPoint) return;
  if (!curve.lock()) {
    for (const auto& candidate : candidates)
      if (candidate.lock()) {
        SetCurve(candidate);
        // The start must be projected again with every change of curve, as its parameter on the
        // old curve means nothing on the new one.
        ProjectOnCurve(startPosition, startParameter);
        break;
      }
  }
  if (candidates.size() < 2) return;
  const auto targets = view->PickClosestTargets(device, kPickPixels, 0);
  const auto current = curve.lock();
  for (const auto& target : targets)
    if (target && target->item.lock() == current) return;
  for (const auto& target : targets) {
    const auto under = target ? target->item.lock() : nullptr;
    if (!under) continue;
    for (const auto& candidate : candidates) {
      const auto other = candidate.lock();
      if (other && other != current && other == under) {
        SetCurve(candidate);
        ProjectOnCurve(startPosition, startParameter);
        return;
      }
    }
  }
}

bool znTraceCurveMode::TraceableUnder(const wxPoint& device) const {
  for (const auto& target : view->PickClosestTargets(device, kPickPixels, 2))
    if (target && IsTraceable(target->item)) return true;
  return false;
}

void znTraceCurveMode::OnMouse(wxMouseEvent& event) {
  znViewGeometry* geometry = view ? view->GetGeometry() : nullptr;
  if (!geometry) return;
  // This branch also sees moves with the button held, so a press on empty ground can start a trace
  // once the pointer is dragged onto a curve.
  if (event.LeftIsDown() && !startPoint) {
    // A press starts a trace only on a curve it can follow, hidden ones included.
    candidates.clear();
    for (const auto& target : view->PickClosestTargets(event.GetPosition(), kPickPixels, 2)) {
      if (!target || !IsTraceable(target->item)) continue;
      const auto item = target->item.lock();
      bool listed = false;
      // One item can be hit as several targets; it is listed once, so the size of candidates tells
      // whether there is a choice.
      for (const auto& candidate : candidates) listed = listed || candidate.lock() == item;
      if (!listed) candidates.push_back(target->item);
    }
    if (!candidates.empty()) {
      view->CaptureMouse(false);
      znDrawPointMode::OnMouse(event);
      if (znDoc* document = view->GetDoc()) document->ClearSelection();
      highlightMask = 2;
      UpdateCurveChoice(event.GetPosition());
      // The stretch starts empty at the start's own parameter, so the first move along the
      // curve decides its direction.
      endParameter = startParameter;
      // The start is set in OnLeftDown. If it is still empty after the base handler ran, no trace
      // began and the list is dropped.
      if (!startPoint) candidates.clear();
    }
    return;
  }
  if (event.LeftIsDown()) dragging = true;
  if (!startPoint) overCurve = TraceableUnder(event.GetPosition());
  UpdateCurveChoice(event.GetPosition());
  if (startPoint && curve.lock() && !finishing) {
    const ZQReal old = endParameter;
    s_point p = geometry->DeviceToModel(event.GetPosition());
    ProjectOnCurve(p, endParameter);
    // On a closed curve a step larger than pi is a pass across the parameter's end. With the start
    // at 6.0, a move from 6.2 to 0.1 drops by 6.1, so it is a forward wrap and reversed stays
    // false although 0.1 lies below the start. A move from a start at 1.0 to 0.8 sets reversed.
    if (const double h = WrapThreshold(curveKind); h > 0) {
      const bool forwardWrap = (old - endParameter).value > h;
      const bool backwardWrap = (endParameter - old).value > h;
      if (old >= startParameter && (startParameter > endParameter || backwardWrap) && !forwardWrap)
        reversed = true;
      else if (old <= startParameter && (startParameter < endParameter || forwardWrap) &&
               !backwardWrap)
        reversed = false;
    }
    // Near the start the end snaps to it exactly. FinishTrace compares the two parameters with ==,
    // so without the snap a full turn could hardly be made by hand.
    if (geometry->GetPickRegion(startPosition, kPickPixels).contains(p)) {
      p = startPosition;
      endParameter = startParameter;
    }
    // The event is rewritten to the pixel on the curve, so the base handler works with the
    // projected point and not with the raw pointer.
    const wxPoint on = geometry->ModelToDevice(p);
    event.m_x = on.x;
    event.m_y = on.y;
  }
  // From FinishTrace until Cancel, finishing is true, and events that arrive while the subclass
  // makes its item are not passed on.
  if (!finishing) znDrawPointMode::OnMouse(event);
}

void znTraceCurveMode::OnLeftDown(wxMouseEvent& event) {
  const znItemHandle under =
      FindPointItem(view->PickClosestTargets(event.GetPosition(), kPickPixels, 0));
  // With a trace running, this press is its end: the user clicked the start, moved with the button
  // up and clicked again.
  if (startPoint) {
    endItem = under;
    view->ReleaseMouse(false);
    FinishTrace();
    return;
  }
  startItem = under;
  if (!rubberPoint || !Is<gpoint>(rubberPoint) || !view->GetGeometry()) return;
  startPoint = rubberPoint;
  // startPoint now holds the former rubber point, so the rubber point needs an object of its own;
  // otherwise both would be one point.
  rubberPoint = gobject_ptr(new gpoint(s_point(0, 0)));
  startPosition = view->GetGeometry()->DeviceToModel(event.GetPosition());
}

void znTraceCurveMode::OnLeftUp(wxMouseEvent& event) {
  view->ReleaseMouse(false);
  // A release without dragging leaves the trace running, to be ended by the next press.
  if (startPoint && dragging) {
    endItem = FindPointItem(view->PickClosestTargets(event.GetPosition(), kPickPixels, 0));
    FinishTrace();
  }
  dragging = false;
}

void znTraceCurveMode::FinishTrace() {
  using namespace znTraceCurveModeFile;
  finishing = true;
  ZQReal s = startParameter, e = endParameter;
  const bool equal = s == e;
  auto first = startItem.lock(), last = endItem.lock();
  const TraceFamilyRow& row = FamilyRow(curveKind);
  const auto item = curve.lock();
  // An open curve traced back to its start gives nothing, but a curve that has a whole range.
  const bool whole = equal && row.wholeRangeWhenEqual &&
                     (Is<znParametricCurve>(item) || Is<znPolarFunction>(item));
  if (!item || (equal && !row.closed && !whole)) {
    Cancel();
    return;
  }
  if (row.closed) {
    // A reversed stretch is turned round together with its end items, so the subclass gets it in
    // the direction of growing parameter.
    if (reversed && !equal) {
      std::swap(s, e);
      std::swap(first, last);
    }
    // The end is lifted by a turn when it does not exceed the start: 6.0 to 0.1 becomes 6.0 to
    // about 6.38. Equal ends, say 1 and 1, become 1 to about 7.28, the whole curve.
    if (s >= e) e = e + ZQReal(kTwoPi);
  } else {
    if (whole) item->GetRange(s, e);
    // Open curves are only sorted: a trace from 3 to 1 is passed on as 1 to 3 with its end items
    // exchanged.
    if (s >= e) {
      std::swap(s, e);
      std::swap(first, last);
    }
  }
  CreateFromTrace(curve, s, e, equal, first, last);
  Cancel();
}

void znTraceCurveMode::DrawTrace(tqDC* dc) {
  using namespace znTraceCurveModeFile;
  const auto item = curve.lock();
  const gobject_ptr object = GetCurveObject();
  if (!item || !object || !view->GetGeometry()) return;
  ZQReal s = startParameter, e = endParameter;
  const bool closed = FamilyRow(curveKind).closed;
  // Equal ends on an open curve are an empty stretch with nothing to draw.
  if (s == e && !closed) return;
  znDisplayProperties* look = item->GetDisplayProperties();
  if (!look) return;
  // The item's own display properties are changed for the drawing and put back at the end, so no
  // return may be added between this copy and that restore.
  const znDisplayProperties saved = *look;
  const int category = item->GetDisplayCategory();
  look->SetLineStyle(znDisplayProperties::kSolid);
  look->SetLineWidth(look->GetLineWidth(category) + kTraceWidening);
  wxColour colour = look->GetLineColour(kSelectionCategory);
  colour.Set(colour.Red(), colour.Green(), colour.Blue(),
             znDisplayProperties::TransparencyToAlpha(look->GetTransparency(kSelectionCategory)));
  look->SetLineColour(colour);
  if (InFamily(*object, graph_family::round)) {
    if (auto* renderer = dynamic_cast<znCircleImage*>(view->Renderer(znRendererKind::Circle))) {
      if (reversed) std::swap(s, e);
      const double toDegrees = 180 / std::numbers::pi;
      ZQReal from(s.value * toDegrees), to(e.value * toDegrees);
      // The arc is drawn in degrees and must run upwards: 5.5 to 0.5 radians is about 315 to 29
      // degrees, and the end becomes 389.
      if (from > to) to = to + ZQReal(360);
      renderer->DrawCircleArc(dc, view->GetGeometry(), curve, from, to);
    }
  } else if (InFamily(*object, graph_family::conic)) {
    if (auto* renderer = dynamic_cast<znConicImage*>(view->Renderer(znRendererKind::Conic))) {
      // Only the ellipse wraps here. Parabolas and hyperbolas have no end to pass, so their ends
      // are just put in order.
      if (curveKind == kEllipse) {
        if (reversed) std::swap(s, e);
        if (s > e) e = e + ZQReal(kTwoPi);
      } else if (s > e) {
        std::swap(s, e);
      }
      renderer->DrawConicRange(dc, view->GetGeometry(), curve, s, e);
    }
  } else if (InFamily(*object, graph_family::curve)) {
    if (auto* renderer = dynamic_cast<znLineCacheItemImage*>(view->RendererFor(*item))) {
      if (s > e) std::swap(s, e);
      renderer->DrawCurve(dc, view->GetGeometry(), curve, s, e);
    }
  }
  *look = saved;
}

void znTraceCurveMode::DrawOverlay(tqDC* dc, znViewGeometry* geometry) {
  // The start point is drawn after the stretch, so the wide line does not cover it.
  if (startPoint && curve.lock()) {
    DrawTrace(dc);
    DrawPreviewPoint(dc, startPoint, 1);
  }
  // Where no trace can start, a preview point would look like a point left in the figure.
  if (startPoint || overCurve) znDrawPointMode::DrawOverlay(dc, geometry);
}
