// The renderer of the resultant acceleration: when shown, an acceleration symbol (two
// overlapping right arrows) followed by the output's name and value; a click edits the name.
#include "render/renderers/znResultantAccelerationImage.h"

#include <wx/pen.h>

#include "document/items/znDisplayProperties.h"
#include "document/items/znResultantAcceleration.h"
#include "render/drawing/tqDC.h"
#include "render/geometry/znViewGeometry.h"
#include "render/renderers/ItemStyle.h"
#include "render/renderers/znOutputNameTarget.h"

void znResultantAccelerationImage::Draw(tqDC* dc, const znViewGeometry* geometry,
                                        const znItemHandle& item) {
  if (!dc || !dc->GetDC() || !geometry) return;
  const auto acceleration = LockAs<znResultantAcceleration>(item);
  if (!acceleration || !acceleration->visible) return;
  const znResult result = acceleration->GetResult(0);
  tqMathStyle style = MakeItemMathStyle(*acceleration, geometry);
  style.mode = acceleration->GetResultMode();
  // The item's place is its own, absolute, kept beside its freed constraint (the origin once
  // that is gone): adding the parent's place would count it twice.
  const wxPoint q = geometry->ModelToDevice(acceleration->GetPosition(false));
  dc->SetTargetKey(1);
  dc->SetPen(*wxBLACK_PEN);
  const znDisplayProperties& properties = *acceleration->GetDisplayProperties();
  dc->SetTextForeground(properties.GetLineColour(acceleration->GetDisplayCategory()));
  const wxString arrow(wchar_t(0x2192));
  wxCoord a = 0, h = 0;
  dc->GetTextExtent(arrow, &a, &h);
  dc->DrawText(arrow, q.x, q.y);
  dc->DrawText(arrow, q.x - a / 4, q.y);
  DrawResultLabel(dc, result, wxPoint(q.x + a, q.y), style, GetLabelFlags());
}

void znResultantAccelerationImage::CreateTarget(std::shared_ptr<znItemTarget>& target,
                                                const znItemHandle& item, const wxRect& bounds,
                                                int) {
  target = znOutputNameTarget::Make(item, bounds, -1);
}
