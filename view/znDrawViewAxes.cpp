// The axes' tick marks, minor ticks and tick labels, which the axis renderer asks the view for.
#include <wx/dc.h>

#include <algorithm>
#include <cmath>

#include "document/znDoc.h"
#include "render/geometry/znViewGeometry.h"
#include "view/znDrawView.h"
#include "view/znTickLabel.h"

namespace znDrawViewAxes_cpp {

// A walk never draws more ticks than this, whatever the zoom.
constexpr int kMaxTicks = 100000;

// Translates the axis's units setting into the step type that TickStep and ChooseSubdivisions
// expect. The numbers do not run in parallel: 2 becomes 1, 3 stays 3, and any unlisted setting
// becomes 2.
int StepRuleType(int units) {
  switch (units) {
    case 1: return 0;
    case 2: return 1;
    case 3: return 3;
    default: return 2;
  }
}

}  // namespace znDrawViewAxes_cpp

// The distance between major ticks in model units. Zero means no geometry, and DrawAxisTicks then
// draws nothing.
double znDrawView::TickStep(int type, int vertical, bool pageFlag) {
  znViewGeometry* geometry = GetGeometry();
  if (!geometry) return 0;
  const wxRect r = GetPageOrWindowRect(pageFlag);
  return geometry->GetGridStep(r.width, r.height, type, vertical).value;
}

int znDrawView::ChooseSubdivisions(int requested, int minimumPixels, int type, int vertical,
                                   bool pageFlag) {
  znViewGeometry* geometry = GetGeometry();
  if (!geometry || requested == 0) return 0;
  const double step = TickStep(type, vertical, pageFlag);
  const s_vector pixel = geometry->GetPixelSize();
  // The smallest gap allowed between minor ticks, in model units. With a pixel of 0.03 and a
  // minimum of 5 pixels it is 0.15, so a step of 1 cannot take 10 parts (0.1) but can take 5
  // (0.2).
  const double least = (vertical == 1 ? pixel.y.value : pixel.x.value) * minimumPixels;
  const auto fits = [&](int count) { return count > 0 && step / count >= least; };
  // 999 asks for an automatic choice. Any other count is taken as it is or, if too dense, dropped
  // to 0, which means no minor ticks.
  if (requested != 999) return fits(requested) ? requested : 0;
  std::vector<int> candidates;
  if (type == 0 || type == 1) candidates = {8, 4};
  if (type == 2) candidates = {10, 5};
  if (type == 3) candidates = {6, 3};
  if (type <= 2) candidates.push_back(2);
  // The candidates run from dense to sparse, so the first that fits is the finest division
  // possible.
  for (int count : candidates)
    if (fits(count)) return count;
  return 0;
}

// Bit 1 of code draws the x axis's ticks and bit 2 the y axis's. The spacing is worked out once
// per call, so both axes share it when both bits are set.
void znDrawView::DrawAxisTicks(wxDC* dc, const znDisplayProperties& axis, bool verticalFlag,
                               int code) {
  using namespace znDrawViewAxes_cpp;
  znViewGeometry* geometry = GetGeometry();
  znDoc* document = GetDoc();
  // A paint changes nothing in the document: the axes' flag is applied by the commands.
  if (!dc || !geometry || !document || !canvas || !AxesVisible()) return;
  const int category = kAxesCategory;
  const int vertical = document->documentType != 1 ? 3 : (verticalFlag ? 1 : 0);
  const double zoom = geometry->ScaleToDevice().value;
  const double width = std::max(1.0, axis.GetLineWidth(category) * zoom);
  wxPen pen = axis.MakePen(category);
  pen.SetWidth(std::max(1, static_cast<int>(width)));
  wxFont font = axis.GetTextFont(category);
  if (font.IsOk()) font.SetFractionalPointSize(std::max(1.0, font.GetFractionalPointSize() * zoom));
  dc->SetPen(pen);
  if (font.IsOk()) dc->SetFont(font);
  dc->SetTextForeground(axis.GetTextColour(category));

  const int units = axis.GetAxisUnits(category);
  const int type = StepRuleType(units);
  // Records are kept per code, so a call for one axis does not disturb the spacing remembered for
  // another combination.
  TickRecord& cached = tickRecords[code];
  TickRecord record;
  double length = 0;
  // Reuses the step, subdivisions and labels of the last draw, but measures the step's length in
  // pixels afresh, because the geometry may have changed since.
  if (keepAxisSpacing) {
    record = cached;
    const wxSize d = geometry->ModelToDeviceVector(s_vector(record.step, record.step));
    length = std::abs(vertical == 1 ? d.y : d.x);
  } else {
    const double step = TickStep(type, vertical, tickSetting != 0);
    const wxSize d = geometry->ModelToDeviceVector(s_vector(step, step));
    length = std::abs(vertical == 1 ? d.y : d.x);
    if (length > 4) {
      record.step = step;
      record.subdivisions = ChooseSubdivisions(axis.GetAxisSubdivisions(category), 5, type,
                                               vertical, tickSetting != 0);
      record.minorStep = record.subdivisions != 0 ? step / record.subdivisions : 0;
      record.labelMode = units;
      record.labels = axis.GetAxisLabels(category);
      record.placement = 3;
      record.walkY = 0;
    }
    // Stored before the origin, tick sizes and directions are filled in; those belong to this draw
    // alone and are set anew in every call.
    cached = record;
  }
  const wxPoint origin = geometry->ModelToDevice(s_point(0, 0));
  record.axisX = origin.x;
  record.axisY = origin.y;
  if (!(length > 4) || !(record.step > 0)) return;
  // Major ticks reach twice the line width to either side and minor ticks once, cut to whole
  // pixels: a width of 1.5 gives 3 and 1.
  record.majorHalf = static_cast<int>(2 * width);
  record.minorHalf = static_cast<int>(width);
  if (code & 1) {
    record.walkY = 0;
    // DrawTicksAlongAxis walks outward from the origin in one direction, so each axis takes two
    // walks.
    for (int direction : {1, -1}) {
      record.walkX = direction;
      DrawTicksAlongAxis(*dc, *geometry, record);
    }
  }
  if (code & 2) {
    record.placement = 1;
    record.walkX = 0;
    for (int direction : {1, -1}) {
      record.walkY = direction;
      DrawTicksAlongAxis(*dc, *geometry, record);
    }
  }
}

void znDrawView::DrawTicksAlongAxis(wxDC& dc, const znViewGeometry& geometry,
                                    const TickRecord& record) {
  using namespace znDrawViewAxes_cpp;
  const s_region region = geometry.GetVisibleRegion();
  const bool alongX = record.walkX != 0;
  const int direction = alongX ? record.walkX : record.walkY;
  if (direction == 0 || !(record.step > 0)) return;
  const double c1 = alongX ? region.corner1().x.value : region.corner1().y.value;
  const double c2 = alongX ? region.corner2().x.value : region.corner2().y.value;
  const double low = std::min(c1, c2), high = std::max(c1, c2);
  const double s = direction * record.step, t = direction * record.minorStep;
  const auto at = [&](double p) {
    return geometry.ModelToDevice(alongX ? s_point(p, 0) : s_point(0, p));
  };
  const wxSize spacing = geometry.ModelToDeviceVector(s_vector(record.step, record.step));
  const auto tick = [&](double p, int half) {
    const wxPoint d = at(p);
    // DrawLine leaves out its end point, so the extra 1 keeps the tick even on both sides: a half
    // of 3 covers 7 pixels.
    if (alongX)
      dc.DrawLine(d.x, record.axisY - half, d.x, record.axisY + half + 1);
    else
      dc.DrawLine(record.axisX - half, d.y, record.axisX + half + 1, d.y);
  };
  bool stagger = true;
  double p = 0;
  for (int n = 0; n < kMaxTicks; ++n) {
    if (direction > 0 ? p > high : p < low) break;
    // The origin gets neither tick nor label, though minor ticks after it are still drawn. The
    // walk starts at 0 even when the origin is out of view and passes over the invisible steps
    // without drawing.
    if (p != 0 && p >= low && p <= high) {
      tick(p, record.majorHalf);
      if (record.labels) {
        TickLabelRequest label;
        label.dc = &dc;
        label.step = record.step;
        label.spacing = std::abs(alongX ? spacing.x : spacing.y);
        label.value = p;
        const wxPoint d = at(p);
        label.x = alongX ? d.x : record.axisX;
        label.y = alongX ? record.axisY : d.y;
        label.placement = record.placement;
        label.stagger = stagger;
        label.mode = record.labelMode;
        DrawTickLabel(label);
      }
    }
    for (int i = 1; i < record.subdivisions; ++i) {
      const double q = p + i * t;
      // Tested one by one, because minor ticks can be in view while their major tick is not.
      if (q >= low && q <= high) tick(q, record.minorHalf);
    }
    // Multiplied from the count rather than added up, so rounding errors do not build up over a
    // long walk.
    p = (n + 1) * s;
    stagger = !stagger;
  }
}

// Formats the value and places the text by its measured size, so the font must already be set in
// the device context, as DrawAxisTicks does. A value that formats to nothing gets no label.
void znDrawView::DrawTickLabel(TickLabelRequest request) {
  if (!request.dc) return;
  const wxString text = znTickLabel::Format(request.value, request.step, request.mode);
  if (text.empty()) return;
  wxCoord w = 0, h = 0;
  request.dc->GetTextExtent(text, &w, &h);
  const wxSize character(request.dc->GetCharWidth(), request.dc->GetCharHeight());
  const wxPoint place =
      znTickLabel::Place(request.placement, wxPoint(request.x, request.y), wxSize(w, h), character,
                         request.spacing, request.stagger);
  request.dc->DrawText(text, place);
}
