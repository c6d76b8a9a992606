// The plot window over a plot description: its axes and one curve per result, its view, its
// paint into a buffer and its drawing into another context's area; and the hidden frame that
// holds the window a plot box draws through.
#include "dialogs/znPlot.h"

#include <algorithm>
#include <cmath>

#include <wx/brush.h>
#include <wx/dcclient.h>
#include <wx/pen.h>

#include "document/items/znDisplayProperties.h"
#include "toolkit/wxGCDCEx.h"
#include "view/modes/znCursorTable.h"

wxIMPLEMENT_DYNAMIC_CLASS(znPlot, mpWindow);

namespace znPlot_cpp {

// The rectangle two pixels span, both end pixels counted.
wxRect Spanned(const wxPoint& a, const wxPoint& b) {
  const int x = std::min(a.x, b.x), y = std::min(a.y, b.y);
  return wxRect(x, y, std::abs(a.x - b.x) + 1, std::abs(a.y - b.y) + 1);
}

wxCursor TableCursor(int id) {
  const znCursorTable* table = znCursorTable::Get();
  const wxCursor* cursor = table ? table->GetCursor(id) : nullptr;
  return cursor ? *cursor : wxCursor(wxCURSOR_ARROW);
}

wxPen PenOf(const wxColour& colour, int width, int style) {
  return wxPen(colour.IsOk() ? colour : *wxBLACK, std::max(0, width),
               static_cast<wxPenStyle>(style));
}

}  // namespace znPlot_cpp

wxCursor znPlot::PlotMode::GetCursor() {
  return wxCursor(wxCURSOR_ARROW);
}

wxCursor znPlotPanMode::GetCursor() {
  return znPlot_cpp::TableCursor(znCursorTable::kDragGrid);
}

wxCursor znPlotZoomBoxMode::GetCursor() {
  return znPlot_cpp::TableCursor(znCursorTable::kZoomSelect);
}

wxCursor znPlotTraceMode::GetCursor() {
  return wxCursor(wxCURSOR_CROSS);
}

znPlot::znPlot() = default;

znPlot::znPlot(wxWindow* parent, const std::shared_ptr<znPlotData>& data,
               const znPlotDisplayProperties& properties, const wxPoint& position,
               const wxSize& size, long style)
    : mpWindow(parent, wxID_ANY, position, size, style), data_(data), properties_(properties) {
  EnableDoubleBuffer(true);
  SetFitOnNextPaint(false);
  SetBackgroundStyle(wxBG_STYLE_PAINT);
  Bind(wxEVT_PAINT, &znPlot::OnPaint, this);
  Bind(wxEVT_SIZE, &znPlot::OnSize, this);
  for (const wxEventType type :
       {wxEVT_LEFT_DOWN, wxEVT_LEFT_UP, wxEVT_LEFT_DCLICK, wxEVT_MIDDLE_DOWN, wxEVT_MIDDLE_UP,
        wxEVT_MIDDLE_DCLICK, wxEVT_RIGHT_DOWN, wxEVT_RIGHT_UP, wxEVT_RIGHT_DCLICK, wxEVT_AUX1_DOWN,
        wxEVT_AUX1_UP, wxEVT_AUX1_DCLICK, wxEVT_AUX2_DOWN, wxEVT_AUX2_UP, wxEVT_AUX2_DCLICK,
        wxEVT_MOTION, wxEVT_LEAVE_WINDOW, wxEVT_ENTER_WINDOW, wxEVT_MOUSEWHEEL})
    Bind(wxEventTypeTag<wxMouseEvent>(type), &znPlot::OnMouseEvent, this);
  Rebuild();
}

znPlot::~znPlot() = default;

void znPlot::SetPlotData(const std::shared_ptr<znPlotData>& data) {
  data_ = data;
  Rebuild();
}

template <class Mode>
void znPlot::SetMode() {
  mode_ = std::make_shared<Mode>(this);
  UpdateCursor();
}

void znPlot::SetPanMode() {
  SetMode<znPlotPanMode>();
}

void znPlot::SetZoomBoxMode() {
  SetMode<znPlotZoomBoxMode>();
}

void znPlot::SetTraceMode() {
  SetMode<znPlotTraceMode>();
}

void znPlot::UpdateCursor() {
  if (mode_) SetCursor(mode_->GetCursor());
}

void znPlot::Rebuild() {
  DelAllLayers();
  if (!data_) return;
  const wxPen axes = znPlot_cpp::PenOf(properties_.GetAxesColour(), properties_.axesPenWidth,
                                       properties_.axesPenStyle);
  const auto addAxis = [&](mpLayer* layer) {
    layer->SetPen(axes);
    layer->SetFont(properties_.GetAxesFont());
    layer->SetTextColour(properties_.GetAxesFontColour());
    AddLayer(layer);
  };
  addAxis(new mpScaleX(data_->variable, mpScaleX::kAlignBorderBottom, true));
  addAxis(new mpScaleY(wxString(), mpScaleY::kAlignBorderLeft, true));
  znPlotViewRegion box;
  bool first = true;
  for (std::size_t i = 0; i < data_->entries.size(); ++i) {
    const znPlotData::Entry& entry = data_->entries[i];
    auto* curve = new znVariablePlot(data_->variable, entry.name, entry.result, data_->minimum,
                                     data_->maximum);
    const int index = static_cast<int>(i);
    curve->SetPen(znPlot_cpp::PenOf(properties_.GetColour(index), properties_.GetWidth(index),
                                    properties_.GetStyle(index)));
    curve->SetTextColour(properties_.GetColour(index).IsOk() ? properties_.GetColour(index)
                                                             : *wxBLACK);
    curve->SetFont(properties_.GetAxesFont());
    AddLayer(curve);
    const double x0 = curve->GetMinX(), x1 = curve->GetMaxX();
    const double y0 = curve->GetMinY(), y1 = curve->GetMaxY();
    if (first) {
      box = {x0, y0, x1 - x0, y1 - y0};
      first = false;
      continue;
    }
    const double left = std::min(box.x, x0), bottom = std::min(box.y, y0);
    const double right = std::max(box.x + box.width, x1);
    const double top = std::max(box.y + box.height, y1);
    box = {left, bottom, right - left, top - bottom};
  }
  if (data_->viewRegion.width == 0) {
    data_->viewRegion = box;
    if (boxFrame.width > 0) data_->SetViewRegion(box, boxFrame.GetSize());
  }
  TakeView();
}

void znPlot::TakeView() {
  if (!data_) return;
  SetPosX(data_->xPan);
  SetPosY(data_->yPan);
  SetScaleX(data_->xScale);
  SetScaleY(data_->yScale);
}

void znPlot::DrawLayers(wxDC& dc, const wxRect& area, double fontScale, int alpha) {
  const double cx = GetPosX(), cy = GetPosY(), sx = GetXscl(), sy = GetYscl();
  for (const auto& layer : layers_) {
    const wxFont own = layer->GetFont();
    if (own.IsOk()) {
      wxFont scaled = own;
      const double points = own.GetFractionalPointSize() * fontScale;
      scaled.SetPointSize(std::clamp(static_cast<int>(std::isfinite(points) ? points : 1), 1, 500));
      layer->SetFont(scaled);
    }
    layer->PlotInArea(dc, area, cx, cy, sx, sy, alpha);
    layer->SetFont(own);
  }
}

void znPlot::DrawBoxFrame(wxDC& dc) {
  if (!(boxRegion.width > 0)) return;
  if (boxFrame.width == 0)
    boxFrame = znPlot_cpp::Spanned(
        PlotToPixel(wxRealPoint(boxRegion.x, boxRegion.y)),
        PlotToPixel(wxRealPoint(boxRegion.x + boxRegion.width, boxRegion.y + boxRegion.height)));
  const wxPen pen = dc.GetPen();
  const wxPoint origin = dc.GetDeviceOrigin();
  dc.SetPen(wxPen(*wxBLACK, 1, wxPENSTYLE_DOT));
  dc.SetDeviceOrigin(0, 0);
  dc.DrawRectangle(boxFrame);
  dc.SetPen(pen);
  dc.SetDeviceOrigin(origin.x, origin.y);
}

void znPlot::ZoomToRect(const wxRect& r) {
  if (r.width == 0 || r.height == 0) return;
  const double sx = GetXscl(), sy = GetYscl();
  const double newScaleX = sx * boxFrame.width / r.width;
  const double newScaleY = sy * boxFrame.height / r.height;
  const double newCx = (r.x + r.width / 2 - GetScrX() / 2) / sx + GetPosX();
  const double newCy = (GetScrY() / 2 - (r.y + r.height / 2)) / sy + GetPosY();
  // A zero scale is ignored below; any other stays within the bounds zooms keep.
  const auto outside = [](double scale) { return scale != 0 && !ScalesWithinBounds(scale, scale); };
  if (outside(newScaleX) || outside(newScaleY)) return;
  SetScaleX(newScaleX);
  SetScaleY(newScaleY);
  SetPosX(newCx);
  SetPosY(newCy);
  UpdateAll();
}

wxRealPoint znPlot::PixelToPlot(const wxPoint& pixel) const {
  return PixelToPlotInArea(pixel, wxRect(0, 0, GetScrX(), GetScrY()), GetPosX(), GetPosY(),
                           GetXscl(), GetYscl());
}

wxPoint znPlot::PlotToPixel(const wxRealPoint& point) const {
  return PlotToPixelInArea(point, wxRect(0, 0, GetScrX(), GetScrY()), GetPosX(), GetPosY(),
                           GetXscl(), GetYscl());
}

bool znPlot::UsesVariable(const variable_array& variables) const {
  if (!data_) return false;
  for (std::int32_t i = 0; i < variables.count(); ++i)
    if (wxString(variables.name_at(i).ToString()) == data_->variable) return true;
  return false;
}

void znPlot::UpdateVariables(const variable_array& variables) {
  if (data_) data_->UpdateForVariables(variables);
}

void znPlot::UpdateResult(const znResult& result) {
  if (data_) data_->UpdateResult(result);
  for (const auto& layer : layers_)
    if (auto* curve = dynamic_cast<znVariablePlot*>(layer.get())) curve->UpdateResult(result);
}

void znPlot::RenameResult(const wxString& from, const wxString& to) {
  if (data_) data_->RenameMeasurement(from, to);
  for (const auto& layer : layers_)
    if (auto* curve = dynamic_cast<znVariablePlot*>(layer.get())) curve->RenameResult(from, to);
}

void znPlot::RemoveResult(const znResult& result) {
  if (data_) data_->RemoveResult(result);
  Rebuild();
}

bool znPlot::RemoveVanishedResults() {
  return !data_ || data_->RemoveVanishedResults();
}

bool znPlot::FindTracePoint(const wxRealPoint& point, wxRealPoint& out, znVariablePlot& curve,
                            const znPlotViewRegion& search) const {
  bool taken = false;
  double best = 0;
  for (const auto& layer : layers_) {
    const auto* candidate = dynamic_cast<const znVariablePlot*>(layer.get());
    wxRealPoint q;
    if (!candidate || !candidate->NearestPointOnCurve(point, q)) continue;
    if (!(search.x <= q.x && q.x < search.x + search.width && search.y <= q.y &&
          q.y < search.y + search.height))
      continue;
    const double d = std::hypot(q.x - point.x, q.y - point.y);
    if (taken && !(d < best)) continue;
    taken = true;
    best = d;
    out = q;
    curve = *candidate;
  }
  return taken;
}

void znPlot::OnPaint(wxPaintEvent&) {
  const std::shared_ptr<PlotMode> mode = mode_;
  wxPaintDC paint(this);
  const wxSize client = GetClientSize();
  SetScr(client.x, client.y);
  if (FitsOnNextPaint()) FitToLayers();
  if (client.x <= 0 || client.y <= 0) return;
  if (!buffer_.IsOk() || buffer_.GetSize() != client) {
    bufferDC_.SelectObject(wxNullBitmap);
    buffer_ = wxBitmap(client.x, client.y, 24);
    bufferDC_.SelectObject(buffer_);
  }
  {
    wxGCDCEx gc(bufferDC_);
    gc.SetDeviceOrigin(0, 0);
    gc.SetPen(*wxTRANSPARENT_PEN);
    gc.SetBrush(wxBrush(GetBackgroundColour(), wxBRUSHSTYLE_SOLID));
    gc.DrawRectangle(0, 0, client.x, client.y);
    DrawBoxFrame(gc);
    if (mode) mode->DrawUnder(gc);
    for (const auto& layer : layers_) layer->Plot(gc, *this);
    if (mode) mode->DrawOver(gc);
  }
  paint.SetDeviceOrigin(0, 0);
  paint.Blit(0, 0, client.x, client.y, &bufferDC_, 0, 0);
}

void znPlot::OnSize(wxSizeEvent& event) {
  wxRealPoint a, b;
  const bool framed = boxFrame.width > 0;
  if (framed) {
    a = PixelToPlot(boxFrame.GetTopLeft());
    b = PixelToPlot(wxPoint(boxFrame.x + boxFrame.width - 1, boxFrame.y + boxFrame.height - 1));
  }
  UpdateAll();
  if (framed) boxFrame = znPlot_cpp::Spanned(PlotToPixel(a), PlotToPixel(b));
  event.Skip();
}

void znPlot::OnMouseEvent(wxMouseEvent& event) {
  const std::shared_ptr<PlotMode> mode = mode_;
  if (mode) mode->OnMouse(event);
  if (wxWindow* parent = GetParent()) parent->GetEventHandler()->ProcessEvent(event);
}

znPlotFrame::~znPlotFrame() {
  plot_ = nullptr;
}

bool znPlotFrame::Create(const std::shared_ptr<znPlotData>& data,
                         const znPlotDisplayProperties& properties, wxWindowID id,
                         const wxPoint& position, const wxSize& size) {
  if (!wxFrame::Create(nullptr, id, wxString(), position, size, 0, L"frame")) return false;
  if (plot_) plot_->Destroy();
  plot_ = new znPlot(this, data, properties, position, size, 0);
  return true;
}
