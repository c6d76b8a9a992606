// The title band of plot and table boxes: the title in its font scaled by the zoom, shortened
// with "..." to the box's width, centred with a tenth of its height above and below.
#include "render/renderers/znBoxTitle.h"

#include <cmath>

#include "render/drawing/tqDC.h"
#include "toolkit/FitTextToWidth.h"

znBoxTitle znBoxTitle::Fit(tqDC& dc, const wxString& title, const wxFont& font, double factor,
                           const wxRect& box) {
  znBoxTitle fitted;
  if (title.empty() || !font.IsOk() || !dc.GetDC()) return fitted;
  fitted.band = true;
  wxFont scaled = font;
  const double points = font.GetFractionalPointSize() * factor;
  // A font of no size draws nothing: at least one point.
  scaled.SetPointSize(std::isfinite(points) && points >= 1 ? static_cast<int>(points) : 1);
  dc.SetFont(scaled);
  fitted.text = FitTextToWidth(title, dc.GetDC(), box.width);
  wxCoord w = 0, h = 0;
  dc.GetTextExtent(fitted.text, &w, &h);
  fitted.width = w;
  fitted.height = h;
  fitted.margin = h / 10;
  fitted.fits = !fitted.text.empty() && box.width >= w && box.height >= h + 2 * fitted.margin;
  return fitted;
}

void znBoxTitle::Draw(tqDC& dc, const wxColour& colour, int alpha, const wxRect& box) const {
  if (!band || !fits) return;
  const wxColour base = colour.IsOk() ? colour : *wxBLACK;
  dc.SetTextForeground(
      wxColour(base.Red(), base.Green(), base.Blue(), static_cast<unsigned char>(alpha)));
  dc.DrawText(text, box.x + (box.width - width) / 2, box.y + margin);
}
