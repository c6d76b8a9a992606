// One plotted result: the curve of its expression over the plot's variable, re-sampled for the
// visible region at every drawing, with its label and the samples the trace follows.
#include "dialogs/znVariablePlot.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include <wx/dc.h>

#include "dialogs/znPlot.h"
#include "document/items/znPlotData.h"
#include "engine/simplify/ApproximateMaxMinFinder.h"
#include "engine/simplify/SimpleGraph.h"
#include "engine/simplify/SymScalarFunction.h"
#include "render/drawing/FormulaBitmaps.h"
#include "render/drawing/tqDC.h"

namespace znVariablePlot_cpp {

// Holds v within ±2^30 before the cast, because converting a double that int cannot hold is
// undefined. The negated comparisons also catch NaN, which comes out as -2^30.
int Truncated(double v) {
  constexpr double kBound = 1 << 30;
  if (!(v > -kBound)) return -(1 << 30);
  if (!(v < kBound)) return 1 << 30;
  return static_cast<int>(v);
}

// Scales are divided by, so zero, infinity and NaN are refused; a negative scale passes.
bool Usable(double scale) {
  return scale != 0 && std::isfinite(scale);
}

bool WithinLimit(const ZQReal& v) {
  return IsFiniteReal(v) && std::abs(v.value) <= znPlotTarget::kLimit;
}

// An invalid colour turns into black rather than being read. The alpha is narrowed to one byte, so
// callers keep it in 0 to 255.
wxColour WithAlpha(const wxColour& c, int alpha) {
  if (!c.IsOk()) return wxColour(0, 0, 0, static_cast<unsigned char>(alpha));
  return wxColour(c.Red(), c.Green(), c.Blue(), static_cast<unsigned char>(alpha));
}

}  // namespace znVariablePlot_cpp

// For a 100 by 100 area at the origin, centre (0, 0) and scales of 10, left is -5 and top is 5, so
// the point (1, 1) gives 60.5 and 40.5 and lands on pixel (60, 40).
wxPoint PlotToPixelInArea(const wxRealPoint& q, const wxRect& area, double cx, double cy, double sx,
                          double sy) {
  using znVariablePlot_cpp::Truncated;
  // Without a usable scale there is no position to work out, so every point falls on the middle of
  // the area.
  if (!znVariablePlot_cpp::Usable(sx) || !znVariablePlot_cpp::Usable(sy))
    return wxPoint(area.x + area.width / 2, area.y + area.height / 2);
  const double left = cx - 0.5 * area.width / sx;
  const double top = cy + 0.5 * area.height / sy;
  return wxPoint(Truncated(sx * (q.x - left) + area.x + 0.5),
                 Truncated(sy * (top - q.y) + area.y + 0.5));
}

// Each axis falls back to the centre by itself, so one bad scale leaves the other coordinate
// right. With the 100 by 100 area and scales of 10, pixel (60, 40) gives back (1, 1).
wxRealPoint PixelToPlotInArea(const wxPoint& p, const wxRect& area, double cx, double cy, double sx,
                              double sy) {
  using znVariablePlot_cpp::Usable;
  return wxRealPoint(Usable(sx) ? cx - 0.5 * area.width / sx + p.x / sx : cx,
                     Usable(sy) ? cy + 0.5 * area.height / sy - p.y / sy : cy);
}

// A range of 0 to 10 becomes -0.5 to 10.5. A flat one at 3 becomes 2 to 4, so the range never ends
// up with no height to scale by.
void PadRange(ZQReal& min, ZQReal& max) {
  const ZQReal d = max - min;
  if (std::abs(d.value) < 1e-8 && d.IsFinite()) {
    const ZQReal low = min;
    max = low + ZQReal(1.0);
    min = low - ZQReal(1.0);
    return;
  }
  const ZQReal p = d * ZQReal(0.05);
  min = min - p;
  max = max + p;
}

znPlotTarget::znPlotTarget(wxDC* dc, const wxRect& area, const s_point& centre, ZQReal scaleX,
                           ZQReal scaleY)
    : dc_(dc), area_(area), centre_(centre), scaleX_(scaleX), scaleY_(scaleY) {
  // The halving is done in integers: a width of 101 gives 50. The scales are divisors just below,
  // so they must be non-zero; PlotInArea checks that before it builds a target.
  const double hw = area.width / 2, hh = area.height / 2;
  region_ = s_region(centre.x - ZQReal(hw) / scaleX, centre.y - ZQReal(hh) / scaleY,
                     centre.x + ZQReal(hw) / scaleX, centre.y + ZQReal(hh) / scaleY);
}

// Nothing is painted here; pieces are only stored, with their parameters, for PlotInArea to join
// into lines afterwards.
void znPlotTarget::DrawSegment(const s_point& a, const s_point& b, ZQReal ta, ZQReal tb) {
  using znVariablePlot_cpp::WithinLimit;
  if (!WithinLimit(a.x) || !WithinLimit(a.y) || !WithinLimit(b.x) || !WithinLimit(b.y)) return;
  znCachedSegment segment;
  segment.start = a;
  segment.end = b;
  segment.startParameter = ta;
  segment.endParameter = tb;
  segments_.push_back(segment);
}

// The width of one pixel in plot units: 0.1 at a horizontal scale of 10.
ZQReal znPlotTarget::Resolution() {
  return scaleX_.Reciprocal() * ZQReal(1.0);
}

znVariablePlot::znVariablePlot(const wxString& variable, const wxString& name,
                               const znResult& result, double minX, double maxX) {
  Init(variable, name, result, minX, maxX);
}

void znVariablePlot::Init(const wxString& variable, const wxString& name, const znResult& result,
                          double minX, double maxX) {
  // The variable's name must be set before SetResult, which searches the expression for it, and
  // the old node is cleared so that none is carried over from an earlier Init.
  variable_ = variable;
  variableSymbol_ = SymScalar();
  SetResult(result);
  // Comes after SetResult, which sets the name from the result and would overwrite the one given
  // here.
  name_ = name;
  // One unusable end replaces both, so the range stays ordered as 0 to 10.
  if (std::abs(minX) > 1e20 || std::abs(maxX) > 1e20 || !std::isfinite(minX) ||
      !std::isfinite(maxX))
    minX = 0, maxX = 10;
  minX_ = minX;
  maxX_ = maxX;
  const SymScalarFunction f(expression_, variableSymbol_);
  const ZQReal step = ZQReal(maxX - minX) * ZQReal(0.01);
  const ZQRealRange domain = f.FindDomainBoundary(ZQReal(minX), ZQReal(maxX), step);
  // The search steps follow the part of the range where the function is defined, not the whole
  // range: a domain of 2 to 4 gives s = 0.02, while step stays at a hundredth of the full range.
  const ZQReal s = (domain.high - domain.low) * ZQReal(0.01);
  ApproximateMaxMinFinder finder(&f, ZQReal(minX), ZQReal(maxX), s, s * ZQReal(0.1),
                                 s * ZQReal(7.0), step);
  ZQReal min(0.0), max(0.0);
  finder.Run(min, max);
  PadRange(min, max);
  minY_ = min.value;
  maxY_ = max.value;
}

// A value without a scalar leaves the previous expression in place. The bounding box is not
// touched; only Init computes it.
void znVariablePlot::SetResult(const znResult& result) {
  result_ = result;
  name_ = result.name.ToString();
  const SymExpression value = GetValueExpression(result.GetOriginalValue(), 0);
  if (value.HoldsScalar()) expression_ = value.Object()->AsScalar();
  FindNamedVariable(expression_, variable_, variableSymbol_);
}

void znVariablePlot::UpdateResult(const znResult& result) {
  if (result.name == result_.name) SetResult(result);
}

// The stored result is renamed along with the label, since UpdateResult matches on the result's
// name and would otherwise ignore later results under the new one.
void znVariablePlot::RenameResult(const wxString& from, const wxString& to) {
  if (wxString(result_.name.ToString()) != from) return;
  name_ = to;
  result_.name = ZQName(CEString(to.ToStdWstring()));
}

ZQReal znVariablePlot::ValueAt(double x) const {
  return expression_.ValueAt(variableSymbol_, ZQReal(x));
}

void znVariablePlot::Plot(wxDC& dc, mpWindow& window) {
  if (dynamic_cast<znPlot*>(&window)) mpLayer::Plot(dc, window);
}

void znVariablePlot::PlotInArea(wxDC& dc, const wxRect& area, double cx, double cy, double sx,
                                double sy, int alpha) {
  using namespace znVariablePlot_cpp;
  const wxPoint origin = dc.GetDeviceOrigin();
  pen_.SetColour(WithAlpha(pen_.GetColour(), alpha));
  textColour_ = WithAlpha(textColour_, alpha);
  dc.SetPen(pen_);
  // Dropping the old samples keeps NearestPointOnCurve from answering for a curve that is not on
  // screen. The device origin is still unchanged here, so nothing needs restoring.
  if (!Usable(sx) || !Usable(sy) || area.width <= 0 || area.height <= 0) {
    segments_.clear();
    return;
  }
  expression_.Reevaluate();
  SimpleGraph graph(std::make_unique<SymScalarFunction>(expression_, variableSymbol_));
  // The pixels computed below already include the area's position, so the origin must be zero
  // while the curve is drawn.
  dc.SetDeviceOrigin(0, 0);
  znPlotTarget target(&dc, area, s_point(ZQReal(cx), ZQReal(cy)), ZQReal(sx), ZQReal(sy));
  graph.Recompute(target);
  segments_ = target.TakeSegments();
  std::vector<wxPoint> line;
  line.reserve(2 * segments_.size());
  const auto draw = [&] {
    if (line.size() >= 2) dc.DrawLines(static_cast<int>(line.size()), line.data(), 0, 0);
  };
  for (const znCachedSegment& segment : segments_) {
    const wxPoint a = PlotToPixelInArea(wxRealPoint(segment.start.x.value, segment.start.y.value),
                                        area, cx, cy, sx, sy);
    const wxPoint b = PlotToPixelInArea(wxRealPoint(segment.end.x.value, segment.end.y.value), area,
                                        cx, cy, sx, sy);
    // Pieces that meet on the same pixel are joined into one polyline: (0,0)-(5,5) and (5,5)-(9,7)
    // make three points. A piece starting elsewhere, as after a dropped one, draws the line so far
    // and begins another.
    if (!line.empty() && line.back() == a) {
      line.push_back(b);
      continue;
    }
    draw();
    line.assign({a, b});
  }
  // The last line has no following piece to trigger its drawing.
  draw();
  dc.SetDeviceOrigin(area.x + area.width / 2, area.y + area.height / 2);
  DrawLabel(dc, area, cx, cy, sx, sy);
  dc.SetDeviceOrigin(origin.x, origin.y);
}

// Distances are in plot units, not pixels. Each sample is projected onto and clamped to its
// segment: for (0,0)-(4,0) and the point (5,3), t is 1.25, held to 1, so the foot is (4,0). On a
// tie the earlier segment stays.
bool znVariablePlot::NearestPointOnCurve(const wxRealPoint& point, wxRealPoint& out) const {
  bool found = false;
  double best = 0;
  for (const znCachedSegment& segment : segments_) {
    const double ax = segment.start.x.value, ay = segment.start.y.value;
    const double dx = segment.end.x.value - ax, dy = segment.end.y.value - ay;
    // Pieces of almost no length are skipped, as the projection divides by the squared length.
    if (std::abs(dx) < 1e-8 && std::abs(dy) < 1e-8) continue;
    const double t =
        std::clamp(((point.x - ax) * dx + (point.y - ay) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
    const wxRealPoint foot(ax + t * dx, ay + t * dy);
    const double d = std::hypot(foot.x - point.x, foot.y - point.y);
    if (found && !(d < best)) continue;
    found = true;
    best = d;
    out = foot;
  }
  return found;
}

void znVariablePlot::DrawLabel(wxDC& dc, const wxRect& area, double cx, double cy, double sx,
                               double sy) {
  using namespace znVariablePlot_cpp;
  const wxPoint origin = dc.GetDeviceOrigin();
  dc.SetDeviceOrigin(0, 0);
  if (segments_.size() > 1 && Usable(sx) && Usable(sy)) {
    const ZQName name(CEString(name_.ToStdWstring()));
    const wxSize box = MeasureName(name, &font_);
    const int w = area.width, h = area.height;
    const double left = cx - 0.5 * w / sx, top = cy + 0.5 * h / sy;
    const wxRect inside(0, 0, w, h);
    bool column = false;
    // Starts at the rightmost column where the label still fits and moves left: with w = 400 and a
    // name 40 wide, m is 345 and the 55 pixel box ends at the edge. Stopping at 2 keeps column m -
    // 1, used below, inside the area.
    int m = w - box.x - 15;
    for (; m - 1 > 0; --m) {
      const double y = ValueAt(left + m / sx).value;
      if (!std::isfinite(y)) continue;
      const wxRect label(m, Truncated((top - y) * sy), box.x + 15, box.y + 15);
      if (inside.Contains(label)) {
        column = true;
        break;
      }
    }
    wxRealPoint p1, p2;
    if (column) {
      p1 = wxRealPoint(left + m / sx, ValueAt(left + m / sx).value);
      p2 = wxRealPoint(left + (m - 1) / sx, ValueAt(left + (m - 1) / sx).value);
    } else {
      // No column had room for the label, so it goes by the last piece drawn.
      const znCachedSegment& last = segments_.back();
      p1 = wxRealPoint(last.start.x.value, last.start.y.value);
      p2 = wxRealPoint(last.end.x.value, last.end.y.value);
    }
    const double dx = p1.x - p2.x, dy = p1.y - p2.y, length = std::hypot(dx, dy);
    wxRealPoint anchor((p1.x + p2.x) / 2, (p1.y + p2.y) / 2);
    // Moves the anchor by 3 / sx along the curve, from p2 towards p1; a zero length would give no
    // direction and divide by zero.
    if (length > 0 && std::isfinite(length)) {
      anchor.x += 3 / sx * dx / length;
      anchor.y += 3 / sx * dy / length;
    }
    // The neighbouring column may have no finite value even where m has one; the label is then
    // left out.
    if (std::isfinite(anchor.x) && std::isfinite(anchor.y)) {
      tqDC label(&dc);
      label.DrawName(name, PlotToPixelInArea(anchor, area, cx, cy, sx, sy), &font_,
                     pen_.GetColour());
    }
  }
  dc.SetDeviceOrigin(origin.x, origin.y);
}
