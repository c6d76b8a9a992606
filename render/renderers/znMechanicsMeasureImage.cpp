// The renderer of the reaction measures: the result label with a small filled upward arrow left
// of it; a click edits the output's name.
#include "render/renderers/znMechanicsMeasureImage.h"

#include <wx/brush.h>
#include <wx/pen.h>

#include "document/items/znDisplayProperties.h"
#include "document/items/znIncidence.h"
#include "document/items/znItemCast.h"
#include "document/items/znMechanicsMeasure.h"
#include "render/drawing/tqDC.h"
#include "render/geometry/znViewGeometry.h"
#include "render/renderers/ItemStyle.h"
#include "render/renderers/znOutputNameTarget.h"
#include "render/renderers/znResultLabel.h"

void znMechanicsMeasureImage::Draw(tqDC* dc, const znViewGeometry* geometry,
                                   const znItemHandle& item) {
  DrawWithCategory(dc, geometry, item, kCategory);
}

// The category chooses only the fill colour of the arrow. Its outline follows the measure's own
// display category, and the text follows the measure's style.
void znMechanicsMeasureImage::DrawWithCategory(tqDC* dc, const znViewGeometry* geometry,
                                               const znItemHandle& item, int category) {
  if (!dc || !dc->GetDC() || !geometry) return;
  const auto measure = LockAs<znMechanicsMeasure>(item);
  if (!measure) return;
  const znResult result = measure->GetResult(0);
  tqMathStyle style = MakeItemMathStyle(*measure, geometry);
  style.mode = measure->GetResultMode();
  // At the parent's place plus the measure's own offset; an incidence stands at its point.
  const s_point own = measure->GetPosition(false);
  // The measure's own position stands alone unless the parent is one of the two kinds below. For
  // those it serves as an offset: a parent at (3, 2) and an own position of (0.5, -1) give (3.5,
  // 1).
  s_point anchor = own;
  const auto parent = measure->GetParent(0).lock();
  if (const auto* attached = AsPtr<const znAttachedItem>(parent.get())) {
    anchor = attached->GetPosition(false) + s_vector(own.x, own.y);
  } else if (const auto* incidence = AsPtr<const znIncidence>(parent.get())) {
    s_point at(0, 0);
    ZQReal parameter(0);
    // When the incidence cannot give its point, the anchor is the model origin and the own offset
    // is dropped.
    anchor =
        incidence->GetPointPosition(at, parameter) ? at + s_vector(own.x, own.y) : s_point(0, 0);
  }
  dc->SetTargetKey(1);
  // The label is measured from the whole-pixel point, while the text and the arrow's top use the
  // real one, so the two may differ by a fraction of a pixel.
  const wxPoint device = geometry->ModelToDevice(anchor);
  const s_point real = geometry->ModelToDeviceReal(anchor);
  dc->SetPen(*wxBLACK_PEN);
  const double w = GetItemCharWidth(dc, geometry, *measure);
  wxRect label = MeasureResultLabel(dc, result, device, style, GetLabelFlags());
  DrawIconBeside(dc, measure.get(), label);
  // Pointing up, its tip level with the label's top, 1.125 widths left of it.
  const double x0 = label.x - 1.125 * w, y0 = real.y.value;
  // Device y grows downwards, so the tip is the smallest y. For w = 8 the head is 9.6 wide and 6.4
  // high, the shaft is 3 wide, and the whole arrow is 16 high.
  const s_point arrow[7] = {
      s_point(x0, y0),
      s_point(x0 + 0.6 * w, y0 + 0.8 * w),
      s_point(x0 + 0.1875 * w, y0 + 0.8 * w),
      s_point(x0 + 0.1875 * w, y0 + 2 * w),
      s_point(x0 - 0.1875 * w, y0 + 2 * w),
      s_point(x0 - 0.1875 * w, y0 + 0.8 * w),
      s_point(x0 - 0.6 * w, y0 + 0.8 * w),
  };
  // This saves the black pen set above, not the caller's, so the label is drawn with black after
  // the arrow's outline pen is taken off.
  const wxPen pen = dc->GetPen();
  const znDisplayProperties& properties = *measure->GetDisplayProperties();
  dc->SetPen(MakeItemPen(properties, measure->GetDisplayCategory(), geometry));
  dc->SetBrush(wxBrush(properties.GetLineColour(category), wxBRUSHSTYLE_SOLID));
  dc->DrawClippedPolygon(7, arrow, 0, 0, true);
  dc->SetPen(pen);
  DrawResultLabelAt(dc, result, real, style, GetLabelFlags());
}

void znMechanicsMeasureImage::CreateTarget(std::shared_ptr<znItemTarget>& target,
                                           const znItemHandle& item, const wxRect& bounds, int) {
  // The index is ignored: a hit on the arrow or on the label asks for the same name target, made
  // with -1 for the item as a whole.
  target = znOutputNameTarget::Make(item, bounds, -1);
}
