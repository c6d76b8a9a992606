// The drawing surface of every renderer: a toolkit device context with a drawing switch, a
// shape recorder, a clip stack and the view's visible rectangle.
#include "render/drawing/tqDC.h"

#include <wx/brush.h>
#include <wx/dcgraph.h>
#include <wx/pen.h>

#include <cmath>

#include "geometry/numeric/s_circle.h"
#include "geometry/numeric/s_segment.h"
#include "toolkit/wxGCDCEx.h"
#include "toolkit/wxRectEx.h"

// Takes drawing calls in pixels or in numeric points and sends each on along two paths: to the
// toolkit context while IsDrawing is set, and to the extent recorder while IsRecording is set.
// Numeric calls first drop points that are not finite, most then test the visible region, and the
// rest are rounded and passed to the integer calls, which paint and record. The current pen and
// brush of the target decide how wide a recorded shape is and whether a circle counts as filled. A
// target must be set with SetDC before anything is drawn, measured or clipped.
wxPoint ToDevicePoint(const s_point& p) {
  return wxPoint(wxRectEx::RoundToDevice(p.x.value), wxRectEx::RoundToDevice(p.y.value));
}

s_point RoundDevicePoint(const s_point& p) {
  const wxPoint q = ToDevicePoint(p);
  return s_point(ZQReal(q.x), ZQReal(q.y));
}

namespace tqDC_cpp {

// Whether the circle's box lies inside the region: then the circle meets it (its centre is
// inside and a corner lies outside it), which meets_circle answers only after four distances.
bool BoxInside(const s_region& region, const s_point& centre, double radius) {
  const double x = centre.x.value, y = centre.y.value;
  // The region's bottom is its smaller y. With a region of 0 to 99 both ways, centre (50, 50) and
  // radius 10 pass; centre (5, 50) fails because its left edge is -5, and DrawRound then asks
  // meets_circle.
  return radius >= 0 && x - radius >= region.left.value && x + radius <= region.right.value &&
         y - radius >= region.bottom.value && y + radius <= region.top.value;
}

}  // namespace tqDC_cpp

bool IsDrawablePoint(const s_point& p) {
  return p.x.IsFinite() && p.y.IsFinite() && std::isfinite(p.x.value) && std::isfinite(p.y.value);
}

void tqDC::SetDC(wxDC* dc) {
  // The shared_ptr overload stores its pointer before calling here, so the comparison holds and
  // the target is kept. Any other pointer, null included, releases the owned context.
  if (dc != ownedTarget_.get()) ownedTarget_.reset();
  // Text sizes belong to the context they were measured on, so they are dropped with it; setting
  // the same pointer again keeps them.
  if (dc != target_) metrics_.Clear();
  target_ = dc;
  graphicsTarget_ = dc && dynamic_cast<wxGCDCImpl*>(dc->GetImpl()) != nullptr;
  stampingTarget_ = dc ? dynamic_cast<wxGCDCImplEx*>(dc->GetImpl()) : nullptr;
}

void tqDC::SetFont(const wxFont& font) {
  // The same font data with the same colour gives the context the font it holds.
  if (graphicsTarget_ && font.IsOk() && font.IsSameAs(target_->GetFont())) return;
  target_->SetFont(font);
}

void tqDC::SetTextForeground(const wxColour& colour) {
  // An invalid colour on either side skips the shortcut and goes on to the target.
  if (graphicsTarget_ && colour.IsOk() && target_->GetTextForeground().IsOk() &&
      colour == target_->GetTextForeground())
    return;
  target_->SetTextForeground(colour);
}

void tqDC::SetDC(std::shared_ptr<wxDC> dc) {
  // Ownership has to be taken first: SetDC(wxDC*) resets the owned pointer when it is given a
  // different one.
  ownedTarget_ = std::move(dc);
  SetDC(ownedTarget_.get());
}

void tqDC::DrawBitmapLabel(const wxString& text, const wxBitmap& bitmap, const wxRect& rect,
                           int alignment, int indexAccel, wxRect* bounding) {
  if (IsDrawing) target_->DrawLabel(text, bitmap, rect, alignment, indexAccel, bounding);
}

void tqDC::Clear() {
  if (IsDrawing) target_->Clear();
}

void tqDC::DestroyClippingRegion() {
  target_->DestroyClippingRegion();
  // Without this the next PopClip would set the old rectangles again.
  clipStack_.clear();
}

void tqDC::BeginExtentRecording(int key) {
  // Only the outermost begin starts the recorder, so the key of a nested begin is not used. Two
  // begins and two ends take the depth through 1, 2, 1, 0, and the recorder stops at the last.
  if (recordingDepth_ == 0) recorder_.Start(key);
  ++recordingDepth_;
}

int tqDC::EndExtentRecording() {
  // An end without a begin leaves the recorder alone and keeps the depth from going negative.
  if (recordingDepth_ == 0) return 0;
  if (--recordingDepth_ == 0) recorder_.Stop();
  return recordingDepth_;
}

void tqDC::PushClip(const wxRect& r) {
  // The toolkit intersects a new clip with the one in force, so nested clips can only narrow. The
  // stack keeps the rectangle as given, not the intersection.
  target_->SetClippingRegion(r);
  clipStack_.push_back(r);
}

void tqDC::PopClip() {
  if (clipStack_.empty()) return;
  clipStack_.pop_back();
  // The toolkit can only drop its clip as a whole, so the remaining rectangles are set again,
  // outermost first, and their intersection builds up anew.
  target_->DestroyClippingRegion();
  for (const wxRect& r : clipStack_) target_->SetClippingRegion(r);
}

void tqDC::GetVisibleRect(wxRect& r) const {
  // Width alone marks the rectangle as unset; one with a width but no height is used as it is.
  r = visibleRect.width == 0 ? wxRect(-100, -100, 100000, 100000) : visibleRect;
}

wxRect tqDC::GetVisibleRect() const {
  wxRect r;
  GetVisibleRect(r);
  return r;
}

void tqDC::GetClipRect(wxRect& r) const {
  GetVisibleRect(r);
  // A rectangle at (10, 20) of 100 by 80 becomes (-40, -30) of 200 by 180.
  r = wxRect(r.x - 50, r.y - 50, r.width + 100, r.height + 100);
}

void tqDC::GetVisibleRegion(s_region& region) const {
  wxRect r;
  GetClipRect(r);
  // The far edges are the last pixels inside, hence the -1: x = -40 with width 200 gives -40 to
  // 159. The sums are made in double so that large integers cannot overflow.
  region = s_region(ZQReal(double(r.x)), ZQReal(double(r.y)), ZQReal(double(r.x) + r.width - 1),
                    ZQReal(double(r.y) + r.height - 1));
}

int tqDC::PenWidth() const {
  const wxPen& pen = target_->GetPen();
  return pen.IsOk() ? pen.GetWidth() : 1;
}

bool tqDC::BrushIsTransparent() const {
  const wxBrush& brush = target_->GetBrush();
  // An invalid brush counts as transparent, so circles are then recorded as outlines.
  return !brush.IsOk() || brush.GetStyle() == wxBRUSHSTYLE_TRANSPARENT;
}

void tqDC::DrawRectangle(const wxRect& r, bool record) {
  wxRect n = r;
  // A negative size is turned into the same area with a positive one: x = 10, width = -4 becomes x
  // = 6, width = 4. Painting and recording share the result.
  if (n.width < 0) {
    n.x += n.width;
    n.width = -n.width;
  }
  if (n.height < 0) {
    n.y += n.height;
    n.height = -n.height;
  }
  if (IsDrawing) target_->DrawRectangle(n);
  if (record && IsRecording) recorder_.AddRect(n);
}

void tqDC::DrawText(const wxString& text, int x, int y) {
  if (IsDrawing) target_->DrawText(text, x, y);
  if (!IsRecording) return;
  const wxSize size = GetTextExtent(text, nullptr);
  recorder_.AddRect(wxRect(x, y, size.x, size.y));
}

void tqDC::DrawCircle(const wxPoint& centre, int radius) {
  if (IsDrawing) {
    const wxRect box = tqShapeSet::Circle(centre.x, centre.y, radius, 0).Bounds();
    target_->DrawEllipse(box.x, box.y, box.width, box.height);
  }
  if (IsRecording) RecordCircle(centre.x, centre.y, radius, PenWidth());
}

void tqDC::DrawEllipse(const wxPoint& topLeft, const wxSize& size) {
  if (IsDrawing) target_->DrawEllipse(topLeft, size);
}

void tqDC::DrawArc(int x1, int y1, int x2, int y2, int xc, int yc) {
  if (IsDrawing) target_->DrawArc(x1, y1, x2, y2, xc, yc);
  if (IsRecording) RecordArc(x1, y1, x2, y2, xc, yc, PenWidth());
}

void tqDC::DrawEllipticArc(const wxPoint& topLeft, const wxSize& size, double startAngle,
                           double endAngle, bool record) {
  if (IsDrawing) target_->DrawEllipticArc(topLeft, size, startAngle, endAngle);
  if (record && IsRecording)
    RecordEllipticArc(wxRect(topLeft, size), startAngle, endAngle, PenWidth());
}

void tqDC::DrawLines(int n, const wxPoint points[], int xoffset, int yoffset) {
  if (n < 2) return;
  if (IsDrawing) target_->DrawLines(n, points, xoffset, yoffset);
  if (IsRecording) recorder_.AddPolyLine(n, points, xoffset, yoffset, PenWidth());
}

void tqDC::DrawLines(const wxPointList& points, int xoffset, int yoffset) {
  if (IsDrawing) target_->DrawLines(&points, xoffset, yoffset);
  if (IsRecording) recorder_.AddPolyLine(points, xoffset, yoffset, PenWidth());
}

void tqDC::DrawPolygon(int n, const wxPoint points[], int xoffset, int yoffset, bool solid,
                       wxPolygonFillMode fillRule) {
  if (IsDrawing) target_->DrawPolygon(n, points, xoffset, yoffset, fillRule);
  if (!IsRecording) return;
  // `solid` affects the record only; unlike circles, polygons do not look at the brush to choose
  // between outline and filled area.
  if (solid)
    recorder_.AddSolidPolygon(n, points, xoffset, yoffset, PenWidth());
  else
    recorder_.AddPolygon(n, points, xoffset, yoffset, PenWidth());
}

void tqDC::DrawPolygon(const wxPointList& points, int xoffset, int yoffset, bool solid,
                       wxPolygonFillMode fillRule) {
  if (IsDrawing) target_->DrawPolygon(&points, xoffset, yoffset, fillRule);
  if (!IsRecording) return;
  if (solid)
    recorder_.AddSolidPolygon(points, xoffset, yoffset, PenWidth());
  else
    recorder_.AddPolygon(points, xoffset, yoffset, PenWidth());
}

void tqDC::DrawLine(int x1, int y1, int x2, int y2) {
  if (IsDrawing) target_->DrawLine(x1, y1, x2, y2);
  if (IsRecording) recorder_.AddSegment(x1, y1, x2, y2, PenWidth());
}

void tqDC::DrawBitmap(const wxBitmap& bitmap, const wxPoint& topLeft, bool useMask) {
  if (IsDrawing) target_->DrawBitmap(bitmap, topLeft, useMask);
  if (IsRecording)
    recorder_.AddRect(wxRect(topLeft.x, topLeft.y, bitmap.GetWidth(), bitmap.GetHeight()));
}

void tqDC::DrawRoundedRectangle(const wxRect& r, double radius) {
  if (IsDrawing) target_->DrawRoundedRectangle(r, radius);
}

bool tqDC::Blit(wxCoord xdest, wxCoord ydest, wxCoord width, wxCoord height, wxDC* source,
                wxCoord xsrc, wxCoord ysrc, wxRasterOperationMode rop, bool useMask,
                wxCoord xsrcMask, wxCoord ysrcMask) {
  if (IsRecording) recorder_.AddRect(wxRect(xdest, ydest, width, height));
  // A copy held back by the drawing switch reports success, as its area has been recorded if
  // recording is on.
  if (!IsDrawing) return true;
  return target_->Blit(xdest, ydest, width, height, source, xsrc, ysrc, rop, useMask, xsrcMask,
                       ysrcMask);
}

void tqDC::DrawSegment(const s_point& p, const s_point& q) {
  if (!IsDrawablePoint(p) || !IsDrawablePoint(q)) return;
  s_point a = p, b = q;
  if (clipToVisible) {
    s_region region;
    GetVisibleRegion(region);
    // A rectangle is convex, so a segment with both ends inside needs no cut.
    if (!region.contains(p) || !region.contains(q)) {
      if (!region.meets_segment(p, q)) return;
      bool visible = false;
      const s_segment cut = clip_segment(s_segment(p, q), region, visible);
      if (!visible) return;
      a = cut.start;
      b = cut.end;
    }
  }
  // Rounding comes after the cut because ToDevicePoint clamps each coordinate by itself. Uncut, a
  // line from (0, 0) to (2^32, 2^31) would end at (2^30, 2^30) and change its slope from 1/2 to 1.
  DrawLine(ToDevicePoint(a), ToDevicePoint(b));
}

void tqDC::DrawCircle(const s_point& centre, ZQReal radius) {
  DrawRound(centre, radius, false);
}

void tqDC::DrawDot(const s_point& centre, ZQReal radius) {
  DrawRound(centre, radius, true);
}

void tqDC::DrawRound(const s_point& centre, ZQReal radius, bool stamped) {
  if (!IsDrawablePoint(centre) || !radius.IsFinite() || !std::isfinite(radius.value)) return;
  if (clipToVisible) {
    s_region region;
    GetVisibleRegion(region);
    // The cheap box test goes first and spares meets_circle for circles wholly in view. A circle
    // that misses the region is not recorded either.
    if (!tqDC_cpp::BoxInside(region, centre, radius.value) &&
        !region.meets_circle(s_circle(centre, radius)))
      return;
  }
  const wxPoint at = ToDevicePoint(centre);
  const int r = wxRectEx::ToDevice(radius.value);
  // When DrawDisc answers false, or drawing is off, the call falls through to DrawCircle. A
  // stamped disc skips DrawCircle and so has to be recorded here.
  if (stamped && IsDrawing && stampingTarget_ && stampingTarget_->DrawDisc(at.x, at.y, r)) {
    if (IsRecording) RecordCircle(at.x, at.y, r, PenWidth());
    return;
  }
  DrawCircle(at, r);
}

void tqDC::DrawText(const wxString& text, const s_point& position) {
  if (!IsDrawablePoint(position)) return;
  const wxSize size = GetTextExtent(text, nullptr);
  const wxPoint p = ToDevicePoint(position);
  if (clipToVisible) {
    s_region region;
    GetVisibleRegion(region);
    // The box starts at the rounded position, where the text will be painted. Text outside the
    // region is neither painted nor recorded.
    const s_region box(s_point(ZQReal(p.x), ZQReal(p.y)),
                       s_point(ZQReal(double(p.x) + size.x), ZQReal(double(p.y) + size.y)));
    if (!region.overlaps(box)) return;
  }
  DrawText(text, p.x, p.y);
}

void tqDC::DrawArc(const s_point& start, const s_point& end, const s_point& centre) {
  // One bad point drops the whole arc. There is no test against the visible region here.
  if (!IsDrawablePoint(start) || !IsDrawablePoint(end) || !IsDrawablePoint(centre)) return;
  const wxPoint s = ToDevicePoint(start), e = ToDevicePoint(end), c = ToDevicePoint(centre);
  DrawArc(s.x, s.y, e.x, e.y, c.x, c.y);
}

void tqDC::RecordRect(int x, int y, int width, int height) {
  recorder_.AddRect(wxRect(x, y, width, height));
}

void tqDC::RecordArc(int x1, int y1, int x2, int y2, int xc, int yc, int width) {
  // With a brush that fills, the arc leaves no record.
  if (BrushIsTransparent()) recorder_.AddArc(x1, y1, x2, y2, xc, yc, width);
}

void tqDC::RecordCircle(int cx, int cy, int radius, int width) {
  if (BrushIsTransparent())
    recorder_.AddCircle(cx, cy, radius, width);
  else
    recorder_.AddSolidCircle(cx, cy, radius, width);
}

void tqDC::RecordCircleInBox(const wxRect& box, int width) {
  const wxPoint centre = wxRectEx(box).Centre();
  // Half the width in whole pixels is the radius, so a width of 11 gives 5; the height affects
  // only the centre.
  RecordCircle(centre.x, centre.y, box.width / 2, width);
}

void tqDC::RecordEllipticArc(const wxRect& box, double startAngle, double endAngle, int width) {
  if (!BrushIsTransparent()) return;
  const double rx = box.width / 2.0, ry = box.height / 2.0;
  const double cx = box.x + rx, cy = box.y + ry;
  // The reference point (x + w, cy) turned about the centre and mirrored at the horizontal, so
  // that angles run counter-clockwise on the screen.
  const auto onCircle = [&](double degrees) {
    const double a = degrees * M_PI / 180;
    return s_point(ZQReal(cx + rx * std::cos(a)), ZQReal(cy - rx * std::sin(a)));
  };
  // For a box at (0, 0) of 100 by 50 the centre is (50, 25): 0 degrees gives (100, 25) and 90
  // degrees gives (50, 0), the top, as y grows downwards.
  const wxPoint s = ToDevicePoint(onCircle(startAngle)), e = ToDevicePoint(onCircle(endAngle));
  recorder_.AddEllipticalArc(box, s.x, s.y, e.x, e.y, startAngle, endAngle, width);
}
