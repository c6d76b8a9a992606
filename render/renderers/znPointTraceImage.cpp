// The renderer of the point trace: polylines through the positions its point took, broken
// where a position is not defined.
#include "render/renderers/znPointTraceImage.h"

#include <wx/pen.h>

#include <optional>
#include <vector>

#include "document/items/znPointTrace.h"
#include "render/drawing/tqDC.h"
#include "render/geometry/znViewGeometry.h"
#include "render/renderers/ItemStyle.h"

namespace znPointTraceImage_cpp {

// The device image of a defined position; an indeterminate coordinate (or one that maps to no
// pixel) breaks the trace.
std::optional<s_point> DevicePosition(const znViewGeometry& geometry, const s_point& position) {
  // Both coordinates are tested before the mapping, so an indeterminate value never enters the
  // device arithmetic. The mapped result needs its own test as well, since a defined model
  // position can still land where nothing can be drawn.
  if (position.x.IsIndeterminate() || position.y.IsIndeterminate()) return std::nullopt;
  const s_point device = geometry.ModelToDeviceReal(position);
  if (!IsDrawablePoint(device)) return std::nullopt;
  return device;
}

// Emptying the caller's list is what lets a new run start in it, and an empty list is accepted so
// that the closing call needs no test.
void DrawPolyline(tqDC* dc, std::vector<s_point>& pending) {
  if (pending.empty()) return;
  std::vector<wxPoint> points;
  points.reserve(pending.size());
  for (const s_point& p : pending) points.push_back(ToDevicePoint(p));
  dc->DrawLines(static_cast<int>(points.size()), points.data());
  pending.clear();
}

}  // namespace znPointTraceImage_cpp

void znPointTraceImage::Draw(tqDC* dc, const znViewGeometry* geometry, const znItemHandle& item) {
  using namespace znPointTraceImage_cpp;
  if (!dc || !dc->GetDC() || !geometry) return;
  const std::shared_ptr<znPointTrace> trace = LockAs<znPointTrace>(item);
  if (!trace) return;
  dc->SetTargetKey(1);
  const znPointTraceRecord& record = trace->record;
  if (record.GetCount() < 2) return;
  const wxPen pen = dc->GetPen();
  const wxBrush brush = dc->GetBrush();
  dc->SetPen(MakeItemPen(*trace->GetDisplayProperties(), trace->GetDisplayCategory(), geometry));
  std::vector<s_point> pending;
  std::optional<s_point> previous = DevicePosition(*geometry, record.GetPosition(0));
  for (std::int32_t i = 1; i < record.GetCount(); ++i) {
    const std::optional<s_point> current = DevicePosition(*geometry, record.GetPosition(i));
    // A segment needs both of its ends. With positions p0, p1, undefined, p3, p4, the run p0-p1 is
    // kept until p3-p4 turns up, then drawn because its last point is not p3. A defined position
    // with undefined neighbours on both sides draws nothing.
    if (previous && current) {
      if (pending.empty()) {
        pending = {*previous, *current};
      } else if (pending.back() == *previous) {
        pending.push_back(*current);
      } else {
        DrawPolyline(dc, pending);
        pending = {*previous, *current};
      }
    }
    // Stored even when undefined, otherwise the next defined position would be joined across the
    // gap.
    previous = current;
  }
  // The loop draws a run only when another one begins, so the last is still waiting here.
  DrawPolyline(dc, pending);
  dc->SetPen(*wxTRANSPARENT_PEN);
  dc->SetPen(pen.IsOk() ? pen : wxNullPen);
  dc->SetBrush(brush.IsOk() ? brush : wxNullBrush);
}
