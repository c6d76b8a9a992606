// The page, the grid and the scroll bars: the paper and its margins on the device, the
// background, the grid drawn from one tile per step size and style, and the scroll bars in
// page millimetres.
#include <wx/dcmemory.h>
#include <wx/dcscreen.h>

#include <algorithm>
#include <cmath>

#include "document/items/znFunctionView.h"
#include "document/items/znItemVisitor.h"
#include "document/items/znLine.h"
#include "document/znDoc.h"
#include "render/drawing/tqDC.h"
#include "render/geometry/znViewGeometry.h"
#include "view/znCanvas.h"
#include "view/znDrawView.h"
#include "view/znViewFrame.h"

namespace znDrawViewPage_cpp {

// The document's two axes, x first.
class AxisFinder : public znItemVisitor {
 public:
  // If the document holds several axes of one direction, the last one visited stays.
  void VisitLineAxis(znLineAxis& axis, const znItemHandle&) override {
    (axis.GetAxis() == 0 ? x : y) = &axis;
  }
  // Borrowed from the document and used within a single DrawGrid call; null when the figure has no
  // such axis.
  znLineAxis* x = nullptr;
  znLineAxis* y = nullptr;
};

// The background colour laid over white: what an opaque tile shows.
wxColour OverWhite(const wxColour& colour, int transparency) {
  // A transparency outside 0 to 100 is brought into range. At 50 the alpha is 0.5, so a channel of
  // 100 becomes 50 + 127.5 = 177.5, rounded to 178; at 100 all channels become 255.
  const double alpha = std::clamp(100 - transparency, 0, 100) / 100.0;
  const auto blend = [alpha](unsigned char c) {
    return static_cast<unsigned char>(std::lround(c * alpha + 255 * (1 - alpha)));
  };
  // An invalid colour has no channels to read, so it is answered before blend is used.
  if (!colour.IsOk()) return *wxWHITE;
  return wxColour(blend(colour.Red()), blend(colour.Green()), blend(colour.Blue()));
}

// Turns an axis's unit setting into the type that TickStep and ChooseSubdivisions take. The order
// is not kept: 3 stays 3, while 2 is the type for all unlisted values, 0 included.
int TickType(int units) {
  switch (units) {
    case 1: return 0;
    case 2: return 1;
    case 3: return 3;
    default: return 2;
  }
}

}  // namespace znDrawViewPage_cpp

// Gives the paper and the area inside its margins in device pixels. Both rectangles are set just
// when it returns true.
bool znDrawView::GetPageRects(wxRect& pageRect, wxRect& printable) {
  znDoc* document = GetDoc();
  znViewGeometry* geometry = GetGeometry();
  if (!document || !geometry) return false;
  const wxPageSetupDialogDataEx& setup = document->pageSetup;
  const wxSize paper = setup.GetOrientedPaperSize();
  const wxPoint topLeft = setup.GetMarginTopLeft(), bottomRight = setup.GetMarginBottomRight();
  const double pw = paper.x, ph = paper.y;
  const wxPoint corner = geometry->PageToDevice(s_point(0, 0));
  const wxSize size = geometry->PageToDeviceVector(s_vector(pw, ph));
  // The extra pixel makes the rectangle include its far edge: a page 200 pixels wide gets width
  // 201, and x + width - 1 is again the edge itself.
  pageRect = wxRect(corner.x, corner.y, std::abs(size.x) + 1, std::abs(size.y) + 1);
  const wxPoint a = geometry->PageToDevice(s_point(topLeft.x, topLeft.y));
  const wxPoint b = geometry->PageToDevice(s_point(pw - bottomRight.x, ph - bottomRight.y));
  // A margin of zero takes the page's edge itself instead of converting the point again.
  // DrawPageBoundaries compares the edges for equality and leaves out the margin line when they
  // coincide.
  const int left = topLeft.x == 0 ? pageRect.x : a.x;
  const int top = topLeft.y == 0 ? pageRect.y : a.y;
  const int right = bottomRight.x == 0 ? pageRect.x + pageRect.width - 1 : b.x;
  const int bottom = bottomRight.y == 0 ? pageRect.y + pageRect.height - 1 : b.y;
  printable = wxRect(left, top, right - left + 1, bottom - top + 1);
  return true;
}

// With the flag set, an empty rectangle is returned when there is no page to measure, and the
// window is not used in its place.
wxRect znDrawView::GetPageOrWindowRect(bool pageFlag) {
  if (pageFlag) {
    wxRect pageRect, printable;
    if (GetPageRects(pageRect, printable)) return pageRect;
    return wxRect();
  }
  // An export covers its image, not the window.
  if (geometryOverride && ownGeometry) return ownGeometry->GetVisibleDeviceRect(nullptr);
  if (canvas) return wxRect(wxPoint(0, 0), canvas->GetClientSize());
  // A view drawing through its own geometry (printing, exports) covers that geometry's window.
  if (znViewGeometry* geometry = GetGeometry()) return geometry->GetVisibleDeviceRect(nullptr);
  return wxRect();
}

void znDrawView::PublishVisibleRanges() {
  znViewGeometry* geometry = GetGeometry();
  if (!geometry) return;
  const s_region visible = geometry->GetVisibleRegion();
  // The corners come in no assumed order, since device and model axes may run in opposite
  // directions; the ranges are put in order below.
  const double x1 = visible.corner1().x.value, x2 = visible.corner2().x.value;
  const double y1 = visible.corner1().y.value, y2 = visible.corner2().y.value;
  znFunctionView::Publish(geometry->GetVisibleCentre(),
                          ZQRealRange(std::min(x1, x2), std::max(x1, x2)),
                          ZQRealRange(std::min(y1, y2), std::max(y1, y2)));
}

void znDrawView::DrawBackground(tqDC& dc) {
  wxDC* device = dc.GetDC();
  if (!device || !dc.IsDrawing) return;
  const wxColour colour =
      znDrawViewPage_cpp::OverWhite(backgroundProperties.GetFillColour(kBackgroundCategory),
                                    backgroundProperties.GetTransparency(kBackgroundCategory));
  // The brush gets a colour already mixed with white, as Clear paints opaquely and would ignore a
  // transparency.
  device->SetBackground(wxBrush(colour));
  device->Clear();
}

void znDrawView::DrawPageBoundaries(tqDC& dc, const znDisplayProperties& boundary) {
  wxDC* device = dc.GetDC();
  wxRect r, p;
  // GetPageRects stands last because it fills both rectangles; they are read only after it has
  // succeeded.
  if (!device || !dc.IsDrawing || !boundary.GetVisible(kPageBoundaryCategory) ||
      !GetPageRects(r, p))
    return;
  device->SetPen(boundary.MakePen(kPageBoundaryCategory));
  const int right = r.x + r.width - 1, bottom = r.y + r.height - 1;
  // The four lines run round the page, each starting where the last one ended, because DrawLine
  // leaves out its end point and the next line then draws that corner.
  device->DrawLine(r.x, r.y, right, r.y);
  device->DrawLine(right, r.y, right, bottom);
  device->DrawLine(right, bottom, r.x, bottom);
  device->DrawLine(r.x, bottom, r.x, r.y);
  const int pr = p.x + p.width - 1, pb = p.y + p.height - 1;
  // A margin line is drawn just where it differs from the page's edge, so a margin of zero does
  // not draw the same line twice.
  if (p.x != r.x) device->DrawLine(p.x, p.y, p.x, pb);
  if (pr != right) device->DrawLine(pr, p.y, pr, pb);
  if (p.y != r.y) device->DrawLine(p.x, p.y, pr, p.y);
  if (pb != bottom) device->DrawLine(p.x, pb, pr, pb);
}

void znDrawView::DrawGrid(tqDC& dc, bool clipToPage) {
  using namespace znDrawViewPage_cpp;
  znDoc* document = GetDoc();
  znViewGeometry* geometry = GetGeometry();
  wxDC* device = dc.GetDC();
  if (!document || !geometry || !device || !dc.IsDrawing) return;
  if (!gridTile) gridTile = std::make_shared<GridTile>();
  // The tile outlives this call: it keeps the bitmap and the values it was drawn with, which the
  // next paint compares with its own.
  GridTile& tile = *gridTile;
  const wxRect cover = GetPageOrWindowRect(clipToPage);
  if (cover.IsEmpty()) return;
  const s_region region = geometry->DeviceToModelRect(cover);

  if (!keepGridSpacing) {
    // The walk over every item finds nothing in a figure without axes (a drag's every frame).
    AxisFinder axes;
    if (document->HoldsAny({znItemVisitCounts::kLineAxis})) document->Accept(axes, false);
    const bool graph = document->documentType == 1;
    const znDisplayProperties defaults;
    // An axis with its own properties decides the units and subdivisions of its direction. Without
    // them the units come from default properties and the number of subdivisions from the minor
    // grid's.
    const auto stepFor = [&](znLineAxis* axis, int direction, double& step, int& subdivisions) {
      const znDisplayProperties* own = axis ? axis->GetDisplayProperties() : nullptr;
      const int category = axis ? axis->GetDisplayCategory() : kMinorGridCategory;
      const znDisplayProperties& source = own ? *own : defaults;
      const int requested = own ? own->GetAxisSubdivisions(category)
                                : minorGridProperties.GetAxisSubdivisions(kMinorGridCategory);
      const int type = TickType(source.GetAxisUnits(category));
      step = TickStep(type, direction, clipToPage);
      subdivisions = ChooseSubdivisions(requested, 10, type, direction, clipToPage);
    };
    double sx = 0, sy = 0;
    int nx = 0, ny = 0;
    // In a graph document the two directions are told apart. Elsewhere both calls pass 3, so the
    // steps can differ only through the axes' own properties.
    stepFor(axes.x, graph ? 0 : 3, sx, nx);
    stepFor(axes.y, graph ? 1 : 3, sy, ny);
    // Compared before the new steps are stored; afterwards the values would always be equal and
    // the old bitmap would stay.
    if (sx != tile.stepX || sy != tile.stepY) gridDirty = true;
    tile.stepX = sx;
    tile.stepY = sy;
    tile.subdivisionsX = nx;
    tile.subdivisionsY = ny;
  }
  const double sx = tile.stepX, sy = tile.stepY;
  const s_vector pixel = geometry->GetPixelSize();
  // A step of ten pixels or less is too dense to draw. Written with a negated test so that a NaN
  // step leaves here too, as does a step of zero, which would keep the loops below from ending.
  if (!majorGridProperties.GetVisible(kMajorGridCategory) || !(sx > 10 * pixel.x.value) ||
      !(sy > 10 * pixel.y.value))
    return;

  // The tile is drawn again only when the steps or the pens or the background changed.
  const wxColour gridColour = majorGridProperties.GetLineColour(kMajorGridCategory);
  const int gridWidth = majorGridProperties.GetLineWidth(kMajorGridCategory);
  const int gridStyle = majorGridProperties.GetLineStyle(kMajorGridCategory);
  const wxColour axisColour = minorGridProperties.GetLineColour(kMinorGridCategory);
  const int axisWidth = minorGridProperties.GetLineWidth(kMinorGridCategory);
  const int axisStyle = minorGridProperties.GetLineStyle(kMinorGridCategory);
  const int axisSubdivisions = minorGridProperties.GetAxisSubdivisions(kMinorGridCategory);
  const wxColour background = backgroundProperties.GetFillColour(kBackgroundCategory);
  const int transparency = backgroundProperties.GetTransparency(kBackgroundCategory);
  const bool stale = gridColour != tile.gridColour || gridWidth != tile.gridWidth ||
                     gridStyle != tile.gridStyle || axisColour != tile.axisColour ||
                     axisWidth != tile.axisWidth || axisStyle != tile.axisStyle ||
                     axisSubdivisions != tile.axisSubdivisions || background != tile.background ||
                     transparency != tile.backgroundTransparency;
  // Stored in any case, since the comparison has been made; the next paint is then measured
  // against these values.
  tile.gridColour = gridColour;
  tile.gridWidth = gridWidth;
  tile.gridStyle = gridStyle;
  tile.axisColour = axisColour;
  tile.axisWidth = axisWidth;
  tile.axisStyle = axisStyle;
  tile.axisSubdivisions = axisSubdivisions;
  tile.background = background;
  tile.backgroundTransparency = transparency;
  if (gridDirty || stale || !tile.bitmap.IsOk()) {
    // A device vector can have negative parts where the axes run in opposite directions, hence the
    // absolute values; the minimum of 1 keeps the bitmap valid.
    const wxSize cell = geometry->ModelToDeviceVector(s_vector(sx, sy));
    const int w = std::max(1, std::abs(cell.x)), h = std::max(1, std::abs(cell.y));
    tile.bitmap = wxBitmap(w, h);
    wxMemoryDC memory(tile.bitmap);
    memory.SetBackground(wxBrush(OverWhite(background, transparency)));
    memory.Clear();
    memory.SetPen(minorGridProperties.MakePen(kMinorGridCategory));
    // Starts at 1 because the tile's edges belong to the major lines. A tile 100 pixels wide with
    // 4 parts gets lines at 25, 50 and 75; each is rounded from the full width, so errors do not
    // add up.
    for (int i = 1; i < tile.subdivisionsX; ++i) {
      const int x = static_cast<int>(std::lround(double(i) * w / tile.subdivisionsX));
      memory.DrawLine(x, 0, x, h);
    }
    for (int i = 1; i < tile.subdivisionsY; ++i) {
      const int y = static_cast<int>(std::lround(double(i) * h / tile.subdivisionsY));
      memory.DrawLine(0, y, w, y);
    }
    // Drawn after the minor lines, so that the major ones lie on top where they cross.
    memory.SetPen(majorGridProperties.MakePen(kMajorGridCategory));
    // Moves a wide line inwards so that it is not cut off at the tile's edge: width 1 gives 0,
    // width 3 gives 1.
    const int inset = std::max(1, gridWidth) / 2;
    memory.DrawLine(0, inset, w, inset);
    memory.DrawLine(0, h - 1 - inset, w, h - 1 - inset);
    memory.DrawLine(inset, 0, inset, h);
    memory.DrawLine(w - 1 - inset, 0, w - 1 - inset, h);
    // A bitmap can be selected into one memory DC at a time, so it is let go before the copying
    // below selects it.
    memory.SelectObject(wxNullBitmap);
    gridDirty = false;
    ++gridTileBuilds;
  }

  const double left = std::min(region.corner1().x.value, region.corner2().x.value);
  const double right = std::max(region.corner1().x.value, region.corner2().x.value);
  const double bottom = std::min(region.corner1().y.value, region.corner2().y.value);
  const double top = std::max(region.corner1().y.value, region.corner2().y.value);
  // Stops when the region lies absurdly many steps from the origin, where adding a step would in
  // the end no longer change the coordinate. The negated form also catches NaN.
  if (!(std::fabs(left / sx) < 2147483647.0) || !(std::fabs(bottom / sy) < 2147483647.0)) return;
  // The trunc rounds towards zero, so for a negative edge it can land inside the region; one step
  // less is at or before the edge on both sides. With step 10, an edge at -25 starts at -30 and
  // one at 25 starts at 10.
  const double x0 = sx * (std::trunc(left / sx) - 1);
  const double y0 = sy * (std::trunc(bottom / sy) - 1);
  const double yTop = y0 + sy * std::trunc((top - y0) / sy);
  wxMemoryDC source(tile.bitmap);
  const int w = tile.bitmap.GetWidth(), h = tile.bitmap.GetHeight();
  for (double x = x0; x < right; x += sx)
    for (double y = yTop; y > y0; y -= sy) {
      const wxPoint at = geometry->ModelToDevice(s_point(x, y));
      device->Blit(at.x, at.y, w, h, &source, 0, 0);
    }
}

// Works in page millimetres: the range spans the paper, the figure and the visible part, the
// thumb's size is the window's, and its position is measured from the range's left or top end.
void znDrawView::UpdateScrollbars() {
  znDoc* document = GetDoc();
  znViewGeometry* geometry = GetGeometry();
  if (!document) return;
  // The sampled curves follow every change of the view, with scroll bars or without.
  document->InvalidateCurveCaches();
  if (!canvas || !geometry) return;
  const s_vector offset = geometry->GetPan();
  const wxSize paper = document->pageSetup.GetOrientedPaperSize();
  wxRect2DDouble extent(0, 0, paper.x, paper.y);
  const wxRect2DDouble figure = GetFigurePageExtent();
  // A figure with neither width nor height is left out, as its rectangle would only pull the range
  // towards its corner. A level line has a width and counts.
  if (figure.m_width > 0 || figure.m_height > 0) extent.Union(figure);
  // Scales about the rectangle's centre: a paper 210 wide at 1.1 becomes 231 wide and starts at
  // -10.5.
  const auto scaled = [](const wxRect2DDouble& r, double f) {
    const double w = r.m_width * f, h = r.m_height * f;
    return wxRect2DDouble(r.m_x + (r.m_width - w) / 2, r.m_y + (r.m_height - h) / 2, w, h);
  };
  extent = scaled(extent, 1.1);
  const wxSize client = canvas->GetClientSize();
  const s_point a = geometry->DeviceToPage(wxPoint(0, 0));
  const s_point b = geometry->DeviceToPage(wxPoint(client.x, client.y));
  const wxRect2DDouble window(std::min(a.x.value, b.x.value), std::min(a.y.value, b.y.value),
                              std::fabs(b.x.value - a.x.value), std::fabs(b.y.value - a.y.value));
  const wxRect2DDouble visible = scaled(window, 0.9);
  // Just two corners are joined in, which is enough to stretch the range until the visible part
  // lies within it, however far the view was moved off the page.
  extent.Union(wxPoint2DDouble(visible.GetLeft(), visible.GetTop()));
  extent.Union(wxPoint2DDouble(visible.GetRight(), visible.GetBottom()));
  const auto clampInt = [](double v) {
    // Converting a double that does not fit into an int is undefined, so huge values are held at
    // the limits, and NaN and infinity become 0.
    return std::isfinite(v) ? static_cast<int>(std::clamp(v, -2.0e9, 2.0e9)) : 0;
  };
  // With the range starting at -10.5 and a visible left edge at 5 the thumb stands at 15, the
  // fraction of 15.5 being cut off.
  const int h = std::max(0, clampInt(visible.GetLeft() - extent.GetLeft()));
  const int v = std::max(0, clampInt(visible.GetTop() - extent.GetTop()));
  canvas->SetScrollbar(wxHORIZONTAL, h, clampInt(window.m_width), clampInt(extent.m_width), true);
  canvas->SetScrollbar(wxVERTICAL, v, clampInt(window.m_height), clampInt(extent.m_height), true);
  // Kept so that origin plus thumb position gives the negated pan: with a pan of 0 and the thumb
  // at 15 the origin is -15. It must be set together with the bars, as it depends on the range
  // just chosen.
  scrollOrigin = wxPoint(clampInt(-offset.x.value) - h, clampInt(-offset.y.value) - v);
}

void znDrawView::CentrePage() {
  znViewGeometry* geometry = GetGeometry();
  if (!geometry || !canvas) return;
  const wxSize client = canvas->GetClientSize();
  const s_point centre = geometry->DeviceToPage(wxPoint(client.x / 2, client.y / 2));
  // What is brought to the middle is the model origin, which InitialiseNewGeometry places at the
  // paper's centre. The pan is relative, by the distance from the origin to the point now in the
  // middle.
  geometry->Pan(centre - geometry->GetModelOrigin());
}

// Shared by all views: while it is false, neither InitialiseNewGeometry nor InitGeometryResolution
// sets anything up.
bool znDrawView::setUpNewGeometries = true;

// Takes the resolution from the device being painted, places the origin and centres the page. It
// returns at once when the resolution is already set, so a view that has been moved is not centred
// again.
void znDrawView::InitialiseNewGeometry(tqDC& dc) {
  znDoc* document = GetDoc();
  // Asks the canvas itself, since GetGeometry may answer with an overriding geometry that is not
  // the window's.
  znViewGeometry* geometry = canvas ? canvas->GetGeometry() : nullptr;
  wxDC* device = dc.GetDC();
  if (!setUpNewGeometries || !document || document->loading || geometryOverride || !geometry ||
      geometry->IsResolutionSet() || !device)
    return;
  // A new figure starts its history at its first sight.
  document->ClearUndoHistory();
  geometry->SetupForDC(*device);
  if (znViewFrame* frame = GetMainFrame()) frame->UpdateHook();
  const wxSize paper = document->pageSetup.GetOrientedPaperSize();
  // The middle of the paper in page millimetres: 210 by 297 gives (105, 148.5). It must stand
  // before the centring, which pans relative to it.
  geometry->SetModelOrigin(s_point(paper.x * 0.5, paper.y * 0.5));
  // The bars take their room first, so that the page lies in the middle of the window they leave.
  UpdateScrollbars();
  const wxSize client = canvas->GetClientSize();
  if (client.x > 0 && client.y > 0) {
    CentrePage();
  } else {
    // GTK paints a new window before the window learns its size: the page is centred on the
    // area painted, which is the window's, not on a corner.
    const wxSize painted = device->GetSize();
    geometry->Pan(geometry->DeviceToPage(wxPoint(painted.x / 2, painted.y / 2)) -
                  geometry->GetModelOrigin());
  }
  // Needed a second time, because the pan just made has changed the thumb positions and the scroll
  // origin.
  UpdateScrollbars();
}

// Sets just the resolution, from the screen, for use without a paint. Origin, pan and undo history
// are left as they are, and InitialiseNewGeometry passes over a geometry whose resolution is set.
void znDrawView::InitGeometryResolution() {
  znViewGeometry* geometry = canvas ? canvas->GetGeometry() : nullptr;
  if (!setUpNewGeometries || !geometry || geometry->IsResolutionSet()) return;
  wxScreenDC screen;
  geometry->SetupForDC(screen);
  if (znViewFrame* frame = GetMainFrame()) frame->UpdateHook();
}

// Sets an absolute pan. Without update nothing but the geometry changes, so a caller can set the
// zoom as well and refresh once.
void znDrawView::SetViewOffset(const s_point& pagePoint, bool update) {
  znViewGeometry* geometry = GetGeometry();
  znDoc* document = GetDoc();
  if (!geometry || !document) return;
  geometry->SetPan(s_vector(pagePoint.x, pagePoint.y));
  if (!update) return;
  document->Modify(true);
  UpdateScrollbars();
  OnUpdate(nullptr, nullptr);
}

void znDrawView::SetViewZoom(double zoom, const s_point&, bool update) {
  znViewGeometry* geometry = GetGeometry();
  znDoc* document = GetDoc();
  // The negated comparison refuses zero, negative values and NaN alike.
  if (!geometry || !document || !(zoom > 0)) return;
  const double current = geometry->ScaleToDevice().value;
  // The zoom asked for is absolute but Zoom takes a factor: from a scale of 2, a zoom of 3 becomes
  // 1.5. A current scale of zero is skipped, as it cannot be divided by.
  if (current > 0) geometry->Zoom(zoom / current);
  if (!update) return;
  document->Modify(true);
  UpdateScrollbars();
  OnUpdate(nullptr, nullptr);
}

void znDrawView::ScaleGeometryToDeviceRect(const wxRect& r) {
  znViewGeometry* geometry = GetGeometry();
  if (!geometry) return;
  const s_point a = geometry->DeviceToPage(r.GetTopLeft());
  // The last pixel inside the rectangle, not the one after it: one at (0, 0) of 100 by 50 ends at
  // (99, 49).
  const s_point b = geometry->DeviceToPage(wxPoint(r.x + r.width - 1, r.y + r.height - 1));
  ScaleGeometryToPageRect(
      wxRect2DDouble(std::min(a.x.value, b.x.value), std::min(a.y.value, b.y.value),
                     std::fabs(b.x.value - a.x.value), std::fabs(b.y.value - a.y.value)));
  UpdateScrollbars();
  OnUpdate(nullptr, nullptr);
}

// The rectangle may come from a drag without extent, so an empty or negative one gives false
// before anything is converted or zoomed.
bool znDrawView::ZoomToDeviceRectIfValid(const wxRect& r) {
  znViewGeometry* geometry = GetGeometry();
  if (!geometry || r.width <= 0 || r.height <= 0) return false;
  const s_point a = geometry->DeviceToPage(r.GetTopLeft());
  const s_point b = geometry->DeviceToPage(wxPoint(r.x + r.width - 1, r.y + r.height - 1));
  return ZoomToPageRect(
      wxRect2DDouble(std::min(a.x.value, b.x.value), std::min(a.y.value, b.y.value),
                     std::fabs(b.x.value - a.x.value), std::fabs(b.y.value - a.y.value)));
}

bool znDrawView::SetGeometryScale(double scale) {
  znViewGeometry* geometry = GetGeometry();
  int width = 0;
  // Refused while the page is already at its greatest width, or its width cannot be found, before
  // the geometry is touched; false means that the view has not been refreshed.
  if (!geometry || !GetPageWidth(width) || width >= kMaxPageWidth) return false;
  if (!geometry->SetModelScale(scale)) return false;
  UpdateScrollbars();
  OnUpdate(nullptr, nullptr);
  return true;
}

double znDrawView::GetViewZoom() const {
  znViewGeometry* geometry = GetGeometry();
  // The same scale that SetViewZoom divides by, so a value read here can be given back to it
  // later. Without a geometry it is the neutral 1.
  return geometry ? geometry->ScaleToDevice().value : 1.0;
}
