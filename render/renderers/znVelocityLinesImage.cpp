// The base of the velocity and acceleration renderers: two text lines at the item's place, an
// arrow and the velocity's label, then a doubled arrow and the acceleration's label, each a
// target of its own, the line last picked framed while the item is selected.
#include "render/renderers/znVelocityLinesImage.h"

#include <wx/pen.h>

#include "document/items/znDisplayProperties.h"
#include "document/items/znItem.h"
#include "render/drawing/tqDC.h"
#include "render/geometry/znViewGeometry.h"
#include "render/renderers/ItemStyle.h"
#include "render/renderers/znEditRequest.h"
#include "render/renderers/znResultLabel.h"

void znVelocityLinesImage::Draw(tqDC* dc, const znViewGeometry* geometry,
                                const znItemHandle& handle) {
  if (!dc || !dc->GetDC() || !geometry) return;
  const std::shared_ptr<znItem> item = LockItem(handle);
  std::int32_t* picked = item ? PickedLine(*item) : nullptr;
  if (!picked) return;
  Lines lines;
  if (!FindLines(*item, lines)) return;
  const wxPoint at = geometry->ModelToDevice(lines.position);
  tqMathStyle style = MakeItemMathStyle(*item, geometry);
  style.mode = 0;
  const int w = GetItemCharWidth(dc, geometry, *item);
  const int flags = LabelFlags();
  const wxRect first = MeasureResultLabel(dc, lines.velocity, wxPoint(0, 0), style, flags);
  const wxRect second = MeasureResultLabel(dc, lines.acceleration, wxPoint(0, 0), style, flags);
  const int y2 = at.y + first.height + (3 * w) / 4;
  if (!UsesItemFont()) dc->SetPen(*wxBLACK_PEN);
  const wxColour colour = item->GetDisplayProperties()->GetLineColour(item->GetDisplayCategory());
  const bool selected = item->IsSelected();
  dc->SetTargetKey(kVelocityLine);
  DrawValueLine(dc, lines.velocity, 0, at, first, style, colour,
                selected && *picked == kVelocityLine);
  dc->SetTargetKey(kAccelerationLine);
  DrawValueLine(dc, lines.acceleration, 1, wxPoint(at.x, y2), second, style, colour,
                selected && *picked == kAccelerationLine);
}

// The label's rectangle comes measured at the origin.
void znVelocityLinesImage::DrawValueLine(tqDC* dc, const znResult& result, int line,
                                         const wxPoint& at, wxRect label, tqMathStyle& style,
                                         const wxColour& colour, bool highlight) {
  dc->SetTextForeground(colour);
  if (UsesItemFont() && style.font) dc->SetFont(*style.font);
  const wxString arrow(L"\u2192");
  wxCoord a = 0, height = 0;
  dc->GetTextExtent(arrow, &a, &height);
  dc->DrawText(arrow, at.x, at.y);
  // The acceleration's arrow is doubled, the copy a quarter of the glyph to the left.
  if (line == 1) dc->DrawText(arrow, at.x - a / 4, at.y);
  if (highlight) {
    label.Offset(at.x + a, at.y);
    label.Inflate(margin);
    const bool recording = dc->IsRecording;
    dc->IsRecording = false;
    if (dc->IsDrawing) dc->DrawRoundedRectangle(label, margin);
    dc->IsRecording = recording;
  }
  DrawResultLabel(dc, result, wxPoint(at.x + a, at.y), style, LabelFlags());
}

void znVelocityLinesImage::CreateTarget(std::shared_ptr<znItemTarget>& target,
                                        const znItemHandle& handle, const wxRect& bounds,
                                        int index) {
  target.reset();
  const std::shared_ptr<znItem> item = LockItem(handle);
  std::int32_t* picked = item ? PickedLine(*item) : nullptr;
  if (!picked) return;
  // Which line is framed is display state: no step, nothing marked modified.
  *picked = index;
  std::shared_ptr<znEditRequest> request = MakeRequest(*item, index);
  if (!request) return;
  request->SetItem(handle);
  request->rect = bounds;
  request->index = index;
  target = std::make_shared<znItemTargetWithRequest>(handle, index, request);
}
