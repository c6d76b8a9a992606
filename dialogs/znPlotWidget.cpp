// The small plotting layer under the plot window: a window with a centre, two scales and its
// layers in order, a layer that draws into any area with an explicit view, and two axis layers.
#include "dialogs/znPlotWidget.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <wx/dc.h>

// Maps plot units to pixels for a window and draws axes into any rectangle. Window and layers
// describe a view the same way, by a centre and two scales, and mpLayer::Plot hands the window's
// view to PlotInArea, so the window and other areas share one drawing path. The window's setters
// keep out values that would spoil the divisions, while the axes test their scales again, since
// PlotInArea accepts a view from any caller.
wxIMPLEMENT_DYNAMIC_CLASS(mpWindow, wxWindow);

namespace znPlotWidget_cpp {

constexpr int kTick = 4;
// At most so many ticks an axis: a hostile view cannot make the loop run long.
constexpr int kMaxTicks = 200;

// The colour's own alpha is dropped. The cast keeps one byte, so alpha has to lie between 0 and
// 255.
wxColour WithAlpha(const wxColour& c, int alpha) {
  if (!c.IsOk()) return wxColour(0, 0, 0, static_cast<unsigned char>(alpha));
  return wxColour(c.Red(), c.Green(), c.Blue(), static_cast<unsigned char>(alpha));
}

bool Usable(double scale) {
  return scale != 0 && std::isfinite(scale);
}

// A pixel coordinate that a device context can take.
int ToPixel(double v) {
  // The tests are negated so that NaN, which fails both comparisons, ends at the lower bound
  // instead of reaching the cast, which is undefined outside the range of int. The bound also
  // leaves room to add tick lengths without overflow.
  constexpr double kBound = 1 << 30;
  if (!(v > -kBound)) return -(1 << 30);
  if (!(v < kBound)) return 1 << 30;
  return static_cast<int>(v);
}

void Prepare(wxDC& dc, const mpLayer& layer, int alpha) {
  wxPen pen = layer.GetPen();
  pen.SetColour(WithAlpha(pen.GetColour(), alpha));
  dc.SetPen(pen);
  if (layer.GetFont().IsOk()) dc.SetFont(layer.GetFont());
  dc.SetTextForeground(WithAlpha(layer.GetTextColour(), alpha));
}

// Ticks are reached by repeated addition, so zero may arrive as about 1e-17 or as -0, which would
// print as such. With a step of 0.1, anything below 1e-7 counts as zero.
wxString Number(double v, double step) {
  // A tick that is zero up to rounding prints as 0.
  if (std::abs(v) < step * 1e-6) v = 0;
  return wxString::Format(L"%g", v);
}

}  // namespace znPlotWidget_cpp

void mpLayer::Plot(wxDC& dc, mpWindow& window) {
  PlotInArea(dc, wxRect(0, 0, window.GetScrX(), window.GetScrY()), window.GetPosX(),
             window.GetPosY(), window.GetXscl(), window.GetYscl(), 255);
}

double TickStep(double span, int pixels) {
  if (!(span > 0) || !std::isfinite(span) || pixels <= 0) return 0;
  // Under 80 pixels the integer division gives 0, and the maximum keeps the divisor at 1. For a
  // span of 7 over 400 pixels, rough is 7 / 5 = 1.4, its power of ten is 1, and the first multiple
  // not below it is 2.
  const double rough = span / std::max(1, pixels / 80);
  const double power = std::pow(10.0, std::floor(std::log10(rough)));
  // A tiny span can make the power underflow to 0, which would give no usable step.
  if (!(power > 0) || !std::isfinite(power)) return 0;
  for (const double m : {1.0, 2.0, 5.0})
    if (rough <= m * power) return m * power;
  // Reached when rough lies above 5 times the power, as 6 does, which gives 10.
  return 10 * power;
}

mpScaleX::mpScaleX(const wxString& title, int align, bool ticks) : align_(align), ticks_(ticks) {
  name_ = title;
}

void mpScaleX::PlotInArea(wxDC& dc, const wxRect& area, double cx, double cy, double sx, double sy,
                          int alpha) {
  using namespace znPlotWidget_cpp;
  if (!Usable(sx) || !Usable(sy) || area.width <= 0 || area.height <= 0) return;
  Prepare(dc, *this, alpha);
  // The plot coordinates of the area's left and top edges. With cx 5, sx 10 and a width of 200,
  // left is 5 - 10 = -5.
  const double left = cx - 0.5 * area.width / sx;
  const double top = cy + 0.5 * area.height / sy;
  int y = ToPixel(area.y + top * sy);
  // Zero out of view: the axis keeps to the bottom border.
  if ((y < area.y || y >= area.GetBottom()) && align_ == kAlignBorderBottom) y = area.GetBottom();
  // For other alignments, a zero out of view is drawn along the nearer edge.
  y = std::clamp(y, area.y, area.GetBottom());
  // DrawLine leaves out its end point, so the line is taken one pixel further.
  dc.DrawLine(area.x, y, area.GetRight() + 1, y);
  // Numbers go under the axis if they fit and above it otherwise; the title below takes the
  // opposite side so that the two do not overlap.
  const bool below = y + kTick + dc.GetCharHeight() <= area.GetBottom();
  if (ticks_) {
    const double step = TickStep(area.width / std::abs(sx), area.width);
    if (step > 0) {
      // The first multiple of the step inside the view: with left -5 and a step of 10 it is 0, at
      // pixel 50 of the area, and the next is 10, at pixel 150.
      double v = std::ceil(std::min(left, left + area.width / sx) / step) * step;
      // The count also ends the loop when the step is too small to change v.
      for (int n = 0; n < kMaxTicks; ++n, v += step) {
        const int x = ToPixel(area.x + (v - left) * sx);
        if (x > area.GetRight()) break;
        if (x < area.x) continue;
        dc.DrawLine(x, y - kTick, x, y + kTick);
        const wxString text = Number(v, step);
        const wxSize extent = dc.GetTextExtent(text);
        dc.DrawText(text, x - extent.x / 2, below ? y + kTick : y - kTick - extent.y);
      }
    }
  }
  if (!name_.empty()) {
    const wxSize extent = dc.GetTextExtent(name_);
    dc.DrawText(name_, area.GetRight() - extent.x - kTick,
                below ? y - kTick - extent.y : y + kTick);
  }
}

mpScaleY::mpScaleY(const wxString& title, int align, bool ticks) : align_(align), ticks_(ticks) {
  name_ = title;
}

void mpScaleY::PlotInArea(wxDC& dc, const wxRect& area, double cx, double cy, double sx, double sy,
                          int alpha) {
  using namespace znPlotWidget_cpp;
  if (!Usable(sx) || !Usable(sy) || area.width <= 0 || area.height <= 0) return;
  Prepare(dc, *this, alpha);
  const double left = cx - 0.5 * area.width / sx;
  const double top = cy + 0.5 * area.height / sy;
  int x = ToPixel(area.x - left * sx);
  if ((x < area.x || x >= area.GetRight()) && align_ == kAlignBorderLeft) x = area.x;
  x = std::clamp(x, area.x, area.GetRight());
  dc.DrawLine(x, area.y, x, area.GetBottom() + 1);
  if (ticks_) {
    const double step = TickStep(area.height / std::abs(sy), area.height);
    if (step > 0) {
      const double bottom = top - area.height / sy;
      double v = std::ceil(std::min(bottom, top) / step) * step;
      for (int n = 0; n < kMaxTicks; ++n, v += step) {
        // With a positive scale, y falls as v rises, so ticks below the area are skipped and the
        // first one above it ends the loop.
        const int y = ToPixel(area.y + (top - v) * sy);
        if (y < area.y) break;
        if (y > area.GetBottom()) continue;
        dc.DrawLine(x - kTick, y, x + kTick, y);
        const wxString text = Number(v, step);
        const wxSize extent = dc.GetTextExtent(text);
        // Numbers that would cross the area's left edge, as with an axis on that border, move to
        // the right of the axis.
        const bool right = x - kTick - extent.x < area.x;
        dc.DrawText(text, right ? x + kTick + 1 : x - kTick - extent.x - 1, y - extent.y / 2);
      }
    }
  }
  if (!name_.empty()) dc.DrawText(name_, x + kTick + 1, area.y);
}

mpWindow::mpWindow(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size,
                   long style)
    : wxWindow(parent, id, position, size, style) {
  const wxSize client = GetClientSize();
  SetScr(client.x, client.y);
}

mpWindow::~mpWindow() {
  // A bitmap should be selected out of its memory context before it is destroyed.
  bufferDC_.SelectObject(wxNullBitmap);
}

bool mpWindow::AddLayer(mpLayer* layer) {
  // Refusing null lets FitToLayers use each layer without a check.
  if (!layer) return false;
  layers_.emplace_back(layer);
  return true;
}

void mpWindow::DelAllLayers() {
  // This destroys the layers, so pointers obtained through Layers() end here.
  layers_.clear();
}

void mpWindow::SetPosX(double x) {
  if (std::isfinite(x)) posX_ = x;
}

void mpWindow::SetPosY(double y) {
  if (std::isfinite(y)) posY_ = y;
}

void mpWindow::SetScaleX(double scale) {
  if (znPlotWidget_cpp::Usable(scale)) scaleX_ = scale;
}

void mpWindow::SetScaleY(double scale) {
  if (znPlotWidget_cpp::Usable(scale)) scaleY_ = scale;
}

void mpWindow::SetScr(int width, int height) {
  scrX_ = std::max(0, width);
  scrY_ = std::max(0, height);
}

bool mpWindow::ScalesWithinBounds(double x, double y) {
  return x >= kMinScale && x <= kMaxScale && y >= kMinScale && y <= kMaxScale;
}

void mpWindow::ZoomIn() {
  // Both scales are tested before either changes, so a zoom never alters the ratio between the
  // axes.
  if (!ScalesWithinBounds(scaleX_ * 2, scaleY_ * 2)) return;
  SetScaleX(scaleX_ * 2);
  SetScaleY(scaleY_ * 2);
}

void mpWindow::ZoomOut() {
  if (!ScalesWithinBounds(scaleX_ / 2, scaleY_ / 2)) return;
  SetScaleX(scaleX_ / 2);
  SetScaleY(scaleY_ / 2);
}

void mpWindow::FitToLayers() {
  bool any = false;
  double minX = 0, maxX = 0, minY = 0, maxY = 0;
  for (const auto& layer : layers_) {
    if (!layer->HasBBox()) continue;
    // The first box replaces the starting zeros, which would otherwise pull the origin into the
    // union.
    if (!any) {
      minX = layer->GetMinX(), maxX = layer->GetMaxX();
      minY = layer->GetMinY(), maxY = layer->GetMaxY();
      any = true;
      continue;
    }
    minX = std::min(minX, layer->GetMinX()), maxX = std::max(maxX, layer->GetMaxX());
    minY = std::min(minY, layer->GetMinY()), maxY = std::max(maxY, layer->GetMaxY());
  }
  if (!any) return;
  SetPosX(0.5 * (minX + maxX));
  SetPosY(0.5 * (minY + maxY));
  // Boxes of 0 to 4 and 2 to 10 give 0 to 10: centre 5 and, over 500 pixels, a scale of 50. A flat
  // union keeps the old scale instead of dividing by zero, and an empty client area gives 0, which
  // SetScaleX ignores.
  if (maxX > minX) SetScaleX(scrX_ / (maxX - minX));
  if (maxY > minY) SetScaleY(scrY_ / (maxY - minY));
}

void mpWindow::UpdateAll() {
  const wxSize client = GetClientSize();
  // The size is taken first so that the repaint works with the current one.
  SetScr(client.x, client.y);
  Refresh(false);
}
