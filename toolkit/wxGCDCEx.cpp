// The anti-aliased drawing context: a graphics context whose bounding box covers rectangles,
// lines, polygons and arcs, and whose bitmap blits can go to the plain context underneath.
#include "toolkit/wxGCDCEx.h"

#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/dcprint.h>
#include <wx/graphics.h>

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "toolkit/wxRectEx.h"

wxGCDCImplEx::ToolKey wxGCDCImplEx::KeyOf(const wxPen& pen) {
  return {pen.GetColour().GetRGBA(),
          static_cast<std::uint32_t>(pen.GetWidth()),
          static_cast<std::uint32_t>(pen.GetStyle()),
          static_cast<std::uint32_t>(pen.GetCap()),
          static_cast<std::uint32_t>(pen.GetJoin()),
          static_cast<std::uint32_t>(pen.GetQuality())};
}

wxGCDCImplEx::ToolKey wxGCDCImplEx::KeyOf(const wxBrush& brush) {
  return {brush.GetColour().GetRGBA(), static_cast<std::uint32_t>(brush.GetStyle()), 0, 0, 0, 0};
}

template <typename Made>
const Made* wxGCDCImplEx::MadeTools<Made>::Find(const ToolKey& key) const {
  for (const auto& [known, made] : kept)
    if (known == key) return &made;
  return nullptr;
}

template <typename Made>
const Made& wxGCDCImplEx::MadeTools<Made>::Keep(const ToolKey& key, Made made) {
  if (kept.size() < kKept) {
    kept.emplace_back(key, std::move(made));
    return kept.back().second;
  }
  auto& place = kept[next];
  next = (next + 1) % kKept;
  place = {key, std::move(made)};
  return place.second;
}

void wxGCDCImplEx::SetPen(const wxPen& pen) {
  m_pen = pen;
  if (!m_graphicContext) return;
  if (!pen.IsOk() || pen.GetStyle() == wxPENSTYLE_TRANSPARENT) {
    m_graphicContext->SetPen(wxNullGraphicsPen);
    return;
  }
  // A pen of user dashes holds the caller's array, which may change under the same pen.
  const wxPenStyle style = pen.GetStyle();
  if (style == wxPENSTYLE_USER_DASH ||
      (style >= wxPENSTYLE_STIPPLE_MASK_OPAQUE && style <= wxPENSTYLE_STIPPLE)) {
    m_graphicContext->SetPen(pen);
    return;
  }
  const ToolKey key = KeyOf(pen);
  if (const wxGraphicsPen* made = pens_.Find(key)) {
    m_graphicContext->SetPen(*made);
    return;
  }
  m_graphicContext->SetPen(pens_.Keep(key, m_graphicContext->CreatePen(pen)));
}

void wxGCDCImplEx::SetBrush(const wxBrush& brush) {
  m_brush = brush;
  if (!m_graphicContext) return;
  if (!brush.IsOk() || brush.GetStyle() == wxBRUSHSTYLE_TRANSPARENT) {
    m_graphicContext->SetBrush(wxNullGraphicsBrush);
    return;
  }
  // A stipple's bitmap may change under the same brush.
  if (brush.IsHatch() || brush.GetStyle() == wxBRUSHSTYLE_SOLID) {
    const ToolKey key = KeyOf(brush);
    if (const wxGraphicsBrush* made = brushes_.Find(key)) {
      m_graphicContext->SetBrush(*made);
      return;
    }
    m_graphicContext->SetBrush(brushes_.Keep(key, m_graphicContext->CreateBrush(brush)));
    return;
  }
  m_graphicContext->SetBrush(brush);
}

void wxGCDCImplEx::SetGraphicsContext(wxGraphicsContext* context) {
  // What another context made is not this one's.
  pens_ = {};
  brushes_ = {};
  wxGCDCImpl::SetGraphicsContext(context);
}

void* wxGCDCImplEx::DirectContext(double& offset) {
  offset = 0;
  if (!m_graphicContext || !m_logicalFunctionSupported ||
      m_graphicContext->GetRenderer() != wxGraphicsRenderer::GetCairoRenderer())
    return nullptr;
  auto* cr = static_cast<cairo_t*>(m_graphicContext->GetNativeContext());
  if (!cr) return nullptr;
  // The base constructor sets the first context past this class: the path is made here.
  if (nothing_.IsNull()) nothing_ = m_graphicContext->CreatePath();
  // The toolkit's stroke and fill move by half a device pixel for odd widths, then add their
  // path to what is on the context: what is built there is moved alike.
  if (m_graphicContext->ShouldOffset()) {
    double x = m_graphicContext->GetContentScaleFactor(), y = x;
    cairo_user_to_device_distance(cr, &x, &y);
    offset = 0.5 / std::min(std::fabs(x), std::fabs(y));
  }
  return cr;
}

void wxGCDCImplEx::DoDrawLine(wxCoord x1, wxCoord y1, wxCoord x2, wxCoord y2) {
  double offset = 0;
  auto* cr = m_pen.IsOk() && m_pen.GetStyle() != wxPENSTYLE_TRANSPARENT
                 ? static_cast<cairo_t*>(DirectContext(offset))
                 : nullptr;
  if (!cr) {
    wxGCDCImpl::DoDrawLine(x1, y1, x2, y2);
    return;
  }
  if (offset > 0) cairo_translate(cr, offset, offset);
  cairo_move_to(cr, x1, y1);
  cairo_line_to(cr, x2, y2);
  if (offset > 0) cairo_translate(cr, -offset, -offset);
  m_graphicContext->StrokePath(nothing_);
  // A graphics pen set past this context strokes nothing and leaves the line behind.
  cairo_new_path(cr);
  CalcBoundingBox(x1, y1);
  CalcBoundingBox(x2, y2);
}

void wxGCDCImplEx::DoDrawEllipse(wxCoord x, wxCoord y, wxCoord width, wxCoord height) {
  double offset = 0;
  auto* cr = static_cast<cairo_t*>(DirectContext(offset));
  // The arc is cut into pieces by its size on the device, and the toolkit's path rounds its
  // points before the move: both agree only under a move by whole pixels.
  cairo_matrix_t m;
  if (cr) cairo_get_matrix(cr, &m);
  if (!cr || m.xx != 1 || m.yy != 1 || m.xy != 0 || m.yx != 0 || m.x0 != std::trunc(m.x0) ||
      m.y0 != std::trunc(m.y0)) {
    wxGCDCImpl::DoDrawEllipse(x, y, width, height);
    return;
  }
  CalcBoundingBox(x, y);
  CalcBoundingBox(x + width, y + height);
  if (width <= 0 || height <= 0) return;
  const auto build = [&] {
    if (offset > 0) cairo_translate(cr, offset, offset);
    const double w = width / 2.0, h = height / 2.0;
    cairo_move_to(cr, x + double(width), y + h);
    cairo_save(cr);
    cairo_translate(cr, x + w, y + h);
    cairo_scale(cr, w, h);
    cairo_arc(cr, 0.0, 0.0, 1.0, 0.0, 2 * std::numbers::pi);
    cairo_restore(cr);
    cairo_close_path(cr);
    if (offset > 0) cairo_translate(cr, -offset, -offset);
  };
  // Filled, then stroked, as the toolkit draws a path; a null brush or pen leaves it behind.
  build();
  m_graphicContext->FillPath(nothing_);
  cairo_new_path(cr);
  build();
  m_graphicContext->StrokePath(nothing_);
  cairo_new_path(cr);
}

bool wxGCDCImplEx::DiscInk(cairo_t* cr, int radius, wxDiscStampInk& ink) const {
  if (!cr || !m_graphicContext || !m_logicalFunctionSupported || m_logicalFunction != wxCOPY ||
      m_graphicContext->GetRenderer() != wxGraphicsRenderer::GetCairoRenderer())
    return false;
  if (radius < 1 || radius > wxDiscStampInk::kMostRadius) return false;
  if (!m_pen.IsOk() || m_pen.GetStyle() != wxPENSTYLE_SOLID ||
      m_pen.GetWidth() != wxDiscStampInk::kRingWidth)
    return false;
  if (!m_brush.IsOk() || m_brush.GetStyle() != wxBRUSHSTYLE_SOLID) return false;
  cairo_matrix_t m;
  cairo_get_matrix(cr, &m);
  if (m.xx != 1 || m.yy != 1 || m.xy != 0 || m.yx != 0 || m.x0 != std::trunc(m.x0) ||
      m.y0 != std::trunc(m.y0))
    return false;
  cairo_surface_t* target = cairo_get_group_target(cr);
  double dx = 0, dy = 0, sx = 0, sy = 0;
  cairo_surface_get_device_offset(target, &dx, &dy);
  cairo_surface_get_device_scale(target, &sx, &sy);
  if (sx != 1 || sy != 1 || dx != std::trunc(dx) || dy != std::trunc(dy)) return false;
  // The masks are made with cairo's defaults.
  if (cairo_get_operator(cr) != CAIRO_OPERATOR_OVER ||
      cairo_get_antialias(cr) != CAIRO_ANTIALIAS_DEFAULT || cairo_get_tolerance(cr) != 0.1)
    return false;
  ink.radius = radius;
  switch (m_pen.GetJoin()) {
    case wxJOIN_BEVEL: ink.join = CAIRO_LINE_JOIN_BEVEL; break;
    case wxJOIN_MITER: ink.join = CAIRO_LINE_JOIN_MITER; break;
    default: ink.join = CAIRO_LINE_JOIN_ROUND;
  }
  // As the toolkit's cairo pens and brushes set their colours.
  const auto rgba = [](const wxColour& colour, double out[4]) {
    out[0] = colour.Red() / 255.0;
    out[1] = colour.Green() / 255.0;
    out[2] = colour.Blue() / 255.0;
    out[3] = colour.Alpha() / 255.0;
  };
  rgba(m_brush.GetColour(), ink.fill);
  rgba(m_pen.GetColour(), ink.ring);
  return true;
}

bool wxGCDCImplEx::DrawDisc(wxCoord x, wxCoord y, int radius) {
  auto* cr =
      m_graphicContext ? static_cast<cairo_t*>(m_graphicContext->GetNativeContext()) : nullptr;
  wxDiscStampInk ink;
  if (!cr || cairo_surface_get_type(cairo_get_group_target(cr)) != CAIRO_SURFACE_TYPE_IMAGE ||
      !DiscInk(cr, radius, ink))
    return false;
  stamps_.Paint(cr, ink, x, y);
  CalcBoundingBox(x - radius, y - radius);
  CalcBoundingBox(x + radius, y + radius);
  return true;
}

void wxGCDCImplEx::DoDrawRectangle(wxCoord x, wxCoord y, wxCoord width, wxCoord height) {
  CalcBoundingBox(x, y);
  CalcBoundingBox(wxRectEx::ToDevice(double(x) + width), wxRectEx::ToDevice(double(y) + height));
  wxGCDCImpl::DoDrawRectangle(x, y, width, height);
}

void wxGCDCImplEx::DoDrawLines(int n, const wxPoint points[], wxCoord xoffset, wxCoord yoffset) {
  for (int i = 0; i < n; ++i)
    CalcBoundingBox(wxRectEx::ToDevice(double(points[i].x) + xoffset),
                    wxRectEx::ToDevice(double(points[i].y) + yoffset));
  wxGCDCImpl::DoDrawLines(n, points, xoffset, yoffset);
}

void wxGCDCImplEx::DoDrawPolygon(int n, const wxPoint points[], wxCoord xoffset, wxCoord yoffset,
                                 wxPolygonFillMode fillStyle) {
  for (int i = 0; i < n; ++i)
    CalcBoundingBox(wxRectEx::ToDevice(double(points[i].x) + xoffset),
                    wxRectEx::ToDevice(double(points[i].y) + yoffset));
  wxGCDCImpl::DoDrawPolygon(n, points, xoffset, yoffset, fillStyle);
}

void wxGCDCImplEx::ArcBoundingBox(wxCoord x1, wxCoord y1, wxCoord x2, wxCoord y2, wxCoord xc,
                                  wxCoord yc, wxPoint& topLeft, wxPoint& bottomRight) {
  constexpr double pi = std::numbers::pi;
  // y points up from here on.
  const double v1x = double(x1) - xc, v1y = double(yc) - y1;
  const double v2x = double(x2) - xc, v2y = double(yc) - y2;
  const double r = std::trunc(std::hypot(v1x, v1y));
  double a1 = std::atan2(v1y, v1x), a2 = std::atan2(v2y, v2x);
  if (a1 < 0) a1 += 2 * pi;
  if (a2 < 0) a2 += 2 * pi;
  if (a2 < a1) a2 += 2 * pi;
  double minX = std::min(v1x, v2x), maxX = std::max(v1x, v2x);
  double minY = std::min(v1y, v2y), maxY = std::max(v1y, v2y);
  // The quadrant points the arc passes, in the order it meets them.
  do {
    if (!(a2 > pi / 2)) break;
    if (a1 < pi / 2) maxY = r;
    if (!(a2 > pi)) break;
    if (a1 < pi) minX = -r;
    if (!(a2 > 3 * pi / 2)) break;
    if (a1 < 3 * pi / 2) minY = -r;
    if (!(a2 > 2 * pi)) break;
    maxX = r;
    if (!(a2 > 5 * pi / 2)) break;
    maxY = r;
    if (!(a2 > 3 * pi)) break;
    minX = -r;
    if (!(a2 > 7 * pi / 2)) break;
    minY = -r;
  } while (false);
  topLeft = wxPoint(wxRectEx::ToDevice(xc + minX), wxRectEx::ToDevice(yc - maxY));
  bottomRight = wxPoint(wxRectEx::ToDevice(xc + maxX), wxRectEx::ToDevice(yc - minY));
}

void wxGCDCImplEx::DoDrawArc(wxCoord x1, wxCoord y1, wxCoord x2, wxCoord y2, wxCoord xc,
                             wxCoord yc) {
  wxPoint topLeft, bottomRight;
  ArcBoundingBox(x1, y1, x2, y2, xc, yc, topLeft, bottomRight);
  CalcBoundingBox(topLeft.x, topLeft.y);
  CalcBoundingBox(bottomRight.x, bottomRight.y);
  wxGCDCImpl::DoDrawArc(x1, y1, x2, y2, xc, yc);
}

bool wxGCDCImplEx::DoBlit(wxCoord xdest, wxCoord ydest, wxCoord width, wxCoord height, wxDC* source,
                          wxCoord xsrc, wxCoord ysrc, wxRasterOperationMode rop, bool useMask,
                          wxCoord xsrcMask, wxCoord ysrcMask) {
  if (blitTarget && blitTarget->GetImpl()) {
    // Over cairo the plain context may share the graphics context's native context, and so its
    // transformation: the blit runs with the transformation the context started with.
    if (m_graphicContext) {
      m_graphicContext->PushState();
      m_graphicContext->SetTransform(m_matrixOriginal);
    }
    const bool done = blitTarget->GetImpl()->DoBlit(xdest, ydest, width, height, source, xsrc, ysrc,
                                                    rop, useMask, xsrcMask, ysrcMask);
    if (m_graphicContext) m_graphicContext->PopState();
    return done;
  }
  return DoStretchBlit(xdest, ydest, width, height, source, xsrc, ysrc, width, height, rop, useMask,
                       xsrcMask, ysrcMask);
}

wxGCDCEx::wxGCDCEx(const wxWindowDC& dc) : wxDC(new wxGCDCImplEx(this, dc)) {}
wxGCDCEx::wxGCDCEx(const wxMemoryDC& dc) : wxDC(new wxGCDCImplEx(this, dc)) {}
wxGCDCEx::wxGCDCEx(const wxPrinterDC& dc) : wxDC(new wxGCDCImplEx(this, dc)) {}
wxGCDCEx::wxGCDCEx() : wxDC(new wxGCDCImplEx(this)) {}

void wxGCDCEx::SetBlitTarget(wxDC* dc) {
  if (auto* impl = dynamic_cast<wxGCDCImplEx*>(GetImpl())) impl->blitTarget = dc;
}

wxDC* wxGCDCEx::GetBlitTarget() const {
  const auto* impl = dynamic_cast<const wxGCDCImplEx*>(GetImpl());
  return impl ? impl->blitTarget : nullptr;
}
