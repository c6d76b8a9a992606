// Shape sets: the segments, circles, arcs, polygons and filled areas an item was drawn with, in
// device pixels, which answer bounds, hits, a highlight drawing and moves.
#include "render/drawing/tqShapeSet.h"

#include <wx/brush.h>
#include <wx/pen.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/core/QuirelleAssert.h"
#include "render/drawing/tqDC.h"
#include "toolkit/wxRectEx.h"

namespace tqShapeSet_cpp {

// A highlight widens the line on both sides, so `extra` counts twice: width 3 with extra 2 gives a
// 7 pixel pen. A negative extra can push the sum below zero, as 1 - 4 = -3 does, and the pen then
// gets width 0.
wxPen PenOf(const wxColour& colour, int width, int extra) {
  return wxPen(colour, std::max(0, width + 2 * extra), wxPENSTYLE_SOLID);
}

// Copies the pointed-to points into one contiguous block, since the array forms of the Add methods
// want a pointer and a count.
std::vector<wxPoint> PointsOf(const wxPointList& list) {
  std::vector<wxPoint> points;
  for (const wxPoint* p : list) points.push_back(*p);
  return points;
}

// Device rectangles stay within ±2^30 whatever the shape's numbers.
wxRect ClampedRect(std::int64_t x, std::int64_t y, std::int64_t w, std::int64_t h) {
  // Callers do their sums in 64 bits, and the limit is applied before the cast, so a sum that left
  // the int range ends at the limit instead of wrapping round.
  const auto clamp = [](std::int64_t v) {
    return static_cast<int>(std::clamp<std::int64_t>(v, -(1LL << 30), 1LL << 30));
  };
  return wxRect(clamp(x), clamp(y), clamp(w), clamp(h));
}

}  // namespace tqShapeSet_cpp

// Grows by d on every side, or shrinks when d is negative.
wxRect tqShapeSet::Grown(const wxRect& r, int d) {
  // Shrinking stops at the smaller side, so a rectangle never turns inside out. For a 10 by 4
  // rectangle and d = -3, the least of 6, 10 and 4 is 4, so d becomes -2 and the result is 6 by 0.
  if (d < 0) d = std::min(std::min(-2 * d, r.width), r.height) / -2;
  return tqShapeSet_cpp::ClampedRect(std::int64_t(r.x) - d, std::int64_t(r.y) - d,
                                     std::int64_t(r.width) + 2 * std::int64_t(d),
                                     std::int64_t(r.height) + 2 * std::int64_t(d));
}

// The default for shapes with no finer split: one box round the whole shape, with a margin so that
// the box is not tighter than the hit test.
void tqShapeSet::Shape::AddHitBoxes(std::vector<wxRect>& boxes) const {
  boxes.push_back(Grown(Bounds(), kHitBoxMargin));
}

// The meaning of a to d depends on the kind: position and size for a rectangle, the two ends for a
// segment, centre and radius for a circle or disc. Line width is handled by growing the tested
// rectangle and then testing against the bare line.
bool tqShapeSet::PlainHit::Hit(const wxRect& r, bool outlineOnly) const {
  switch (kind) {
    // A filled rectangle has no separate outline test, so outlineOnly makes no difference here.
    case tqShapeKind::SolidRect: return r.Intersects(wxRect(a, b, c, d));
    case tqShapeKind::Segment:
      return wxRectEx::SegmentIntersectsRect(Grown(r, width), wxPoint(a, b), wxPoint(c, d));
    case tqShapeKind::Circle: return wxRectEx::CircleIntersectsRect(Grown(r, width), a, b, c);
    case tqShapeKind::SolidCircle:
      // With outlineOnly a disc answers like a circle, so a rectangle well inside it is no hit.
      if (outlineOnly) return wxRectEx::CircleIntersectsRect(Grown(r, width), a, b, c);
      return wxRectEx::DiskIntersectsRect(Grown(r, width), a, b, c);
    // The remaining kinds do not fit into four numbers and a width and must not reach this test.
    default: QUIRELLE_ASSERT(false); return false;
  }
}

// Goes through the plain form, so the shape and its PlainHit cannot give different answers. The
// result of GetPlainHit can be ignored because this class fills the struct in every case.
bool tqShapeSet::SolidRect::Hit(const wxRect& r, bool outlineOnly) const {
  PlainHit hit;
  GetPlainHit(hit);
  return hit.Hit(r, outlineOnly);
}

bool tqShapeSet::SolidRect::GetPlainHit(PlainHit& hit) const {
  hit = {tqShapeKind::SolidRect, rect.x, rect.y, rect.width, rect.height, 0};
  return true;
}

void tqShapeSet::SolidRect::Draw(tqDC* dc, const wxColour& colour, int extra) const {
  dc->SetPen(wxPen(colour, 1, wxPENSTYLE_SOLID));
  dc->SetBrush(wxBrush(colour, wxBRUSHSTYLE_SOLID));
  // The corner radius equals the growth, which keeps the highlight's edge the same distance from
  // the rectangle at the corners as along the sides. Without growth the plain rectangle is drawn.
  if (extra <= 0)
    dc->DrawRectangle(rect, true);
  else
    dc->GetDC()->DrawRoundedRectangle(Grown(rect, extra), extra);
}

wxRect tqShapeSet::Segment::Bounds() const {
  return wxRectEx::SegmentRect(wxPoint(x1, y1), wxPoint(x2, y2), width);
}

bool tqShapeSet::Segment::Hit(const wxRect& r, bool outlineOnly) const {
  PlainHit hit;
  GetPlainHit(hit);
  return hit.Hit(r, outlineOnly);
}

bool tqShapeSet::Segment::GetPlainHit(PlainHit& hit) const {
  hit = {tqShapeKind::Segment, x1, y1, x2, y2, width};
  return true;
}

// Cuts the segment into pieces with a box each, because a single box round a long diagonal would
// cover a large area the line never comes near.
void tqShapeSet::Segment::AddHitBoxes(std::vector<wxRect>& boxes) const {
  const std::int64_t dx = std::int64_t(x2) - x1, dy = std::int64_t(y2) - y1;
  // The longer of the two axis distances serves as the length, which avoids a square root.
  // Rounding up and the lower limit of 1 give even a segment of zero length its box, while
  // kMostPieces caps the count by making the pieces longer.
  const std::int64_t length = std::max(dx < 0 ? -dx : dx, dy < 0 ? -dy : dy);
  const std::int64_t pieces =
      std::clamp<std::int64_t>((length + kPieceLength - 1) / kPieceLength, 1, kMostPieces);
  // A piece's box holds its real ends floored and ceiled; the margin covers the hit test's
  // rounding and the width it grows the rectangle by.
  const auto floorDiv = [](std::int64_t a, std::int64_t b) {
    // Integer division in C++ rounds towards zero, which would be the wrong way for segments
    // running left or up. This rounds down for a positive b: -5 / 2 gives -((5 + 1) / 2) = -3, not
    // -2.
    return a >= 0 ? a / b : -((-a + b - 1) / b);
  };
  const std::int64_t grow = std::int64_t(std::max(width, 0)) + kHitBoxMargin;
  for (std::int64_t i = 0; i < pieces; ++i) {
    // A piece ends at the very value the next one starts from, so no gap opens between boxes. With
    // dx = 5 and two pieces the x ranges are 0 to 2 and 2 to 5 from x1.
    const std::int64_t ax = x1 + floorDiv(dx * i, pieces), ay = y1 + floorDiv(dy * i, pieces);
    const std::int64_t bx = x1 + floorDiv(dx * (i + 1), pieces),
                       by = y1 + floorDiv(dy * (i + 1), pieces);
    const std::int64_t left = std::min(ax, bx) - grow, top = std::min(ay, by) - grow;
    // The extra 1 makes up for the floored ends: a real end at 2.5 was stored as 2, and 3 still
    // covers it.
    const std::int64_t right = std::max(ax, bx) + 1 + grow, bottom = std::max(ay, by) + 1 + grow;
    boxes.push_back(tqShapeSet_cpp::ClampedRect(left, top, right - left, bottom - top));
  }
}

void tqShapeSet::Segment::Draw(tqDC* dc, const wxColour& colour, int extra) const {
  dc->SetPen(tqShapeSet_cpp::PenOf(colour, width, extra));
  dc->DrawLine(x1, y1, x2, y2);
}

void tqShapeSet::Segment::Offset(int dx, int dy) {
  x1 += dx;
  y1 += dy;
  x2 += dx;
  y2 += dy;
}

// The circle's own box comes first, then the line width on every side. Centre (10, 10), radius 4
// and width 1 give 6, 6, 8, 8 and then 5, 5, 10, 10. The sums are in 64 bits, so a huge radius is
// clamped and does not overflow.
wxRect tqShapeSet::Circle::Bounds() const {
  return Grown(tqShapeSet_cpp::ClampedRect(std::int64_t(cx) - radius, std::int64_t(cy) - radius,
                                           2 * std::int64_t(radius), 2 * std::int64_t(radius)),
               width);
}

bool tqShapeSet::Circle::Hit(const wxRect& r, bool outlineOnly) const {
  PlainHit hit;
  GetPlainHit(hit);
  return hit.Hit(r, outlineOnly);
}

// A disc's kind tells its plain test to count the inside.
bool tqShapeSet::Circle::GetPlainHit(PlainHit& hit) const {
  hit = {Kind(), cx, cy, radius, 0, width};
  return true;
}

// Rings the line with small boxes and leaves the middle of a large circle uncovered, as the inside
// is no hit for this kind.
void tqShapeSet::Circle::AddHitBoxes(std::vector<wxRect>& boxes) const {
  // A rectangle the test accepts holds a point of the line once grown by the width; within a
  // quadrant a piece's ends span its box.
  const double r = radius;
  const double quarter = M_PI / 2 * r;
  // A small circle gains nothing from being split, so it takes the single default box.
  if (radius < Segment::kPieceLength) {
    Shape::AddHitBoxes(boxes);
    return;
  }
  // The count is per quadrant, from the quadrant's arc length. The lower limit of 2 gives at least
  // eight boxes in all; the upper limit makes the pieces of a very large circle longer and not
  // more numerous.
  const int pieces = static_cast<int>(
      std::clamp<double>(std::ceil(quarter / Segment::kPieceLength), 2, kMostQuadrantPieces));
  const std::int64_t grow = std::int64_t(std::max(width, 0)) + kHitBoxMargin;
  for (int i = 0; i < 4 * pieces; ++i) {
    // Splitting each quadrant evenly puts a piece border at every quarter turn, where x or y
    // changes direction. An arc piece across such a point would bulge out of the box spanned by
    // its ends.
    const double a0 = M_PI / 2 * i / pieces, a1 = M_PI / 2 * (i + 1) / pieces;
    const double x0 = cx + r * std::cos(a0), y0 = cy + r * std::sin(a0);
    const double x1 = cx + r * std::cos(a1), y1 = cy + r * std::sin(a1);
    // The low sides round down and the high sides round up, so the real ends stay inside the box
    // before the margin is added.
    const std::int64_t left = std::int64_t(std::floor(std::min(x0, x1))) - grow;
    const std::int64_t top = std::int64_t(std::floor(std::min(y0, y1))) - grow;
    const std::int64_t right = std::int64_t(std::ceil(std::max(x0, x1))) + 1 + grow;
    const std::int64_t bottom = std::int64_t(std::ceil(std::max(y0, y1))) + 1 + grow;
    boxes.push_back(tqShapeSet_cpp::ClampedRect(left, top, right - left, bottom - top));
  }
}

// The highlight comes from the wider pen alone: the radius stays, and the transparent brush leaves
// the inside unpainted.
void tqShapeSet::Circle::Draw(tqDC* dc, const wxColour& colour, int extra) const {
  dc->SetPen(tqShapeSet_cpp::PenOf(colour, width, extra));
  dc->SetBrush(*wxTRANSPARENT_BRUSH);
  dc->DrawCircle(wxPoint(cx, cy), radius);
}

void tqShapeSet::Circle::Offset(int dx, int dy) {
  cx += dx;
  cy += dy;
}

bool tqShapeSet::SolidCircle::Hit(const wxRect& r, bool outlineOnly) const {
  PlainHit hit;
  GetPlainHit(hit);
  return hit.Hit(r, outlineOnly);
}

// The inside of a disc can be hit, and a ring of boxes would miss a rectangle near the centre. One
// box over the whole disc covers both.
void tqShapeSet::SolidCircle::AddHitBoxes(std::vector<wxRect>& boxes) const {
  Shape::AddHitBoxes(boxes);
}

void tqShapeSet::SolidCircle::Draw(tqDC* dc, const wxColour& colour, int extra) const {
  dc->SetPen(tqShapeSet_cpp::PenOf(colour, width, extra));
  dc->SetBrush(wxBrush(colour, wxBRUSHSTYLE_SOLID));
  dc->DrawCircle(wxPoint(cx, cy), radius);
  dc->SetBrush(wxNullBrush);
}

// The radius is not stored but taken as the distance from the start point to the centre, converted
// to device pixels.
int tqShapeSet::Arc::FullRadius() const {
  return wxRectEx::ToDevice(wxRectEx::PointDistance(x1, y1, xc, yc));
}

wxRect tqShapeSet::Arc::Bounds() const {
  // An arc that goes all the way round borrows Circle's code through a temporary, both here and in
  // Hit, so bounds and hits agree on the same radius.
  if (IsFullCircle()) return Circle(xc, yc, FullRadius(), width).Bounds();
  return wxRectEx::ArcRect(x1, y1, x2, y2, xc, yc, width);
}

// An arc has no inside to count, so the outline flag is ignored.
bool tqShapeSet::Arc::Hit(const wxRect& r, bool) const {
  if (IsFullCircle()) return Circle(xc, yc, FullRadius(), width).Hit(r, true);
  return wxRectEx::ArcIntersectsRect(Grown(r, width), x1, y1, x2, y2, xc, yc);
}

void tqShapeSet::Arc::Draw(tqDC* dc, const wxColour& colour, int extra) const {
  dc->SetPen(tqShapeSet_cpp::PenOf(colour, width, extra));
  dc->SetBrush(*wxTRANSPARENT_BRUSH);
  dc->DrawArc(x1, y1, x2, y2, xc, yc);
}

// The centre has to move with both ends, since the radius is worked out from them.
void tqShapeSet::Arc::Offset(int dx, int dy) {
  x1 += dx;
  y1 += dy;
  x2 += dx;
  y2 += dy;
  xc += dx;
  yc += dy;
}

wxRect tqShapeSet::EllipticalArc::Bounds() const {
  return Grown(wxRectEx::EllipticArcRect(x1, y1, x2, y2, box), width);
}

bool tqShapeSet::EllipticalArc::Hit(const wxRect& r, bool) const {
  return wxRectEx::EllipticArcIntersectsRect(r, x1, y1, x2, y2, box);
}

void tqShapeSet::EllipticalArc::Draw(tqDC* dc, const wxColour& colour, int extra) const {
  dc->SetPen(tqShapeSet_cpp::PenOf(colour, width, extra));
  dc->SetBrush(*wxTRANSPARENT_BRUSH);
  // Drawing uses the box and the angles, while Bounds and Hit use the box and the two end points.
  dc->DrawEllipticArc(box.GetPosition(), box.GetSize(), startAngle, endAngle, true);
}

// Both the end points and the box must move, or the tested arc would part from the drawn one. The
// angles stay the same under a move.
void tqShapeSet::EllipticalArc::Offset(int dx, int dy) {
  x1 += dx;
  y1 += dy;
  x2 += dx;
  y2 += dy;
  box.Offset(dx, dy);
}

// Takes its own copy of the points with the offset added, so the caller's array is not needed
// afterwards. A negative n counts as zero.
tqShapeSet::Polygon::Polygon(int n, const wxPoint points[], int xoffset, int yoffset, int w)
    : width(w), count(std::max(n, 0)) {
  // The one extra place is for a closing point.
  polygon.Reserve(static_cast<std::size_t>(count) + 1);
  for (int i = 0; i < count; ++i)
    polygon.AddPoint(wxRealPoint(double(points[i].x) + xoffset, double(points[i].y) + yoffset));
  polygon.Close();
  // Without points there are no bounds to work out and no runs to box.
  if (polygon.GetCount() == 0) return;
  double left = polygon.GetPoint(0).x, right = left, top = polygon.GetPoint(0).y, bottom = top;
  for (std::size_t i = 1; i < polygon.GetCount(); ++i) {
    left = std::min(left, polygon.GetPoint(i).x);
    right = std::max(right, polygon.GetPoint(i).x);
    top = std::min(top, polygon.GetPoint(i).y);
    bottom = std::max(bottom, polygon.GetPoint(i).y);
  }
  // A flat extent counts as 1 before the conversion, and the final + 1 includes the last pixel.
  // Points from x = 5 to 8 give width 8 - 5 + 1 = 4, and a vertical line at x = 5 gives 6 - 5 + 1
  // = 2.
  const double w0 = right - left, h0 = bottom - top;
  bounds.x = wxRectEx::ToDevice(left);
  bounds.y = wxRectEx::ToDevice(top);
  bounds.width = wxRectEx::ToDevice(left + (w0 != 0 ? w0 : 1)) - bounds.x + 1;
  bounds.height = wxRectEx::ToDevice(top + (h0 != 0 ? h0 : 1)) - bounds.y + 1;
  BoxRuns();
}

// Rebuilds the device points and run boxes from the real polygon. Both are caches, so this must
// run after every change to the polygon.
void tqShapeSet::Polygon::BoxRuns() {
  runs_.clear();
  device_.clear();
  const int n = static_cast<int>(polygon.GetCount());
  device_.reserve(static_cast<std::size_t>(n));
  for (std::size_t i = 0; i < polygon.GetCount(); ++i) {
    const wxRealPoint& p = polygon.GetPoint(i);
    device_.emplace_back(wxRectEx::ToDevice(p.x), wxRectEx::ToDevice(p.y));
  }
  // Neighbouring runs share the point at their border, which puts each edge in exactly one run.
  // The last run may be shorter, and a single point makes no run at all.
  for (int first = 0; first + 1 < n; first += kRunEdges) {
    const int last = std::min(n - 1, first + kRunEdges);
    const wxPoint p = PointAt(first);
    // The box keeps inclusive corner coordinates, not a size; RunHit and AddHitBoxes rely on that.
    RunBox box{p.x, p.y, p.x, p.y};
    for (int i = first + 1; i <= last; ++i) {
      const wxPoint q = PointAt(i);
      box.x0 = std::min(box.x0, q.x);
      box.y0 = std::min(box.y0, q.y);
      box.x1 = std::max(box.x1, q.x);
      box.y1 = std::max(box.y1, q.y);
    }
    runs_.push_back(box);
  }
}

wxPoint tqShapeSet::Polygon::PointAt(int i) const {
  // Catches a polygon whose points were changed without a call to BoxRuns.
  QUIRELLE_ASSERT(device_.size() == polygon.GetCount());
  return device_[static_cast<std::size_t>(i)];
}

bool tqShapeSet::Polygon::EdgesHit(const wxRect& r) const {
  for (std::size_t run = 0; run < runs_.size(); ++run)
    if (RunHit(r, run)) return true;
  return false;
}

// Tests the edges of one run, with a cheap box check before the edges and another before each
// exact test.
bool tqShapeSet::Polygon::RunHit(const wxRect& r, std::size_t run) const {
  QUIRELLE_ASSERT(run < runs_.size());
  // The runs cover all stored points, but edges past PointCount() are not part of the line and are
  // left out here. A last run with no other edges then has an empty loop and reports no hit.
  const int n = std::min(PointCount(), static_cast<int>(polygon.GetCount()));
  // A segment lies in the box of its ends; the test is a pixel generous on every side.
  const int right = r.x + r.width, bottom = r.y + r.height;
  const RunBox& box = runs_[run];
  // For a rectangle covering pixels 10 to 14, a run is skipped only when it ends before 9 or
  // starts after 15.
  if (box.x1 < r.x - 1 || box.x0 > right || box.y1 < r.y - 1 || box.y0 > bottom) return false;
  // Edge i joins points i - 1 and i. Run 0 therefore holds edges 1 to kRunEdges and run 1 starts
  // one later, the same grouping BoxRuns used for the boxes.
  const int first = static_cast<int>(run) * kRunEdges + 1;
  const int last = std::min(n - 1, first + kRunEdges - 1);
  for (int i = first; i <= last; ++i) {
    const wxPoint& a = device_[static_cast<std::size_t>(i - 1)];
    const wxPoint& b = device_[static_cast<std::size_t>(i)];
    // An edge whose box misses the rectangle's pixels has neither end in it, and the exact
    // test's own box check says no: most edges of a run stop here.
    if (std::max(a.x, b.x) < r.x || std::min(a.x, b.x) > std::int64_t(r.x) + r.width - 1 ||
        std::max(a.y, b.y) < r.y || std::min(a.y, b.y) > std::int64_t(r.y) + r.height - 1)
      continue;
    if (wxRectEx::SegmentIntersectsRect(r, a, b)) return true;
  }
  return false;
}

// Adds one box per run in run order, so a box's place among those added here is the run index that
// HitPiece takes.
void tqShapeSet::Polygon::AddHitBoxes(std::vector<wxRect>& boxes) const {
  // Hit refuses fewer than two points as well, so such a shape needs no boxes.
  if (PointCount() < 2) return;
  for (const RunBox& run : runs_) {
    const std::int64_t grow = kHitBoxMargin;
    boxes.push_back(tqShapeSet_cpp::ClampedRect(std::int64_t(run.x0) - grow,
                                                std::int64_t(run.y0) - grow,
                                                std::int64_t(run.x1) - run.x0 + 1 + 2 * grow,
                                                std::int64_t(run.y1) - run.y0 + 1 + 2 * grow));
  }
}

bool tqShapeSet::Polygon::Hit(const wxRect& r, bool) const {
  // The overall bounds rule out most far rectangles before any run is looked at.
  if (!r.Intersects(bounds) || PointCount() < 2) return false;
  return EdgesHit(r);
}

// Answers for a single run. Asking this for every run gives the same result as Hit, since EdgesHit
// is just RunHit over all of them.
bool tqShapeSet::Polygon::HitPiece(const wxRect& r, bool, std::size_t run) const {
  if (!r.Intersects(bounds) || PointCount() < 2) return false;
  return RunHit(r, run);
}

void tqShapeSet::Polygon::Draw(tqDC* dc, const wxColour& colour, int extra) const {
  // The same limit as in RunHit, so what is drawn is what can be hit.
  const int n = std::min(PointCount(), static_cast<int>(polygon.GetCount()));
  if (n < 1) return;
  std::vector<wxPoint> points;
  for (int i = 0; i < n; ++i) points.push_back(PointAt(i));
  dc->SetPen(tqShapeSet_cpp::PenOf(colour, width, extra));
  dc->DrawLines(n, points.data(), 0, 0);
}

// Shifts the real points into a new polygon. The closing point, if there is one, is copied along
// with the others, so the polygon is not closed again.
void tqShapeSet::Polygon::Offset(int dx, int dy) {
  wxRealPolygon moved;
  for (std::size_t i = 0; i < polygon.GetCount(); ++i)
    moved.AddPoint(polygon.GetPoint(i) + wxRealPoint(dx, dy));
  polygon = moved;
  bounds.Offset(dx, dy);
  // Without this, hits and drawing would go on using the device points of the old position.
  BoxRuns();
}

// Covers the ways a filled area can meet a rectangle: a corner lies inside the polygon, the
// rectangle holds the whole polygon, or an edge crosses it. With outlineOnly just the edge test
// counts.
bool tqShapeSet::SolidPolygon::Hit(const wxRect& r, bool outlineOnly) const {
  if (!r.Intersects(bounds)) return false;
  if (!outlineOnly) {
    // The corners are the last pixels inside, hence the - 1: x = 10 with width 5 gives 10 and 14.
    const wxRealPoint corners[] = {wxRealPoint(r.x, r.y), wxRealPoint(r.x + r.width - 1, r.y),
                                   wxRealPoint(r.x + r.width - 1, r.y + r.height - 1),
                                   wxRealPoint(r.x, r.y + r.height - 1)};
    for (const auto& c : corners)
      if (polygon.Contains(c)) return true;
    if (r.Contains(bounds)) return true;
  }
  return PointCount() >= 2 && EdgesHit(r);
}

// The filled inside can be hit, and boxes along the edges would leave it uncovered, so one box
// spans the whole area.
void tqShapeSet::SolidPolygon::AddHitBoxes(std::vector<wxRect>& boxes) const {
  boxes.push_back(Grown(bounds, kHitBoxMargin));
}

void tqShapeSet::SolidPolygon::Draw(tqDC* dc, const wxColour& colour, int extra) const {
  // Takes every stored point and not just PointCount() of them, since a filled area is drawn with
  // its full outline.
  const int n = static_cast<int>(polygon.GetCount());
  if (n < 1) return;
  std::vector<wxPoint> points;
  for (int i = 0; i < n; ++i) points.push_back(PointAt(i));
  dc->SetPen(tqShapeSet_cpp::PenOf(colour, width, extra));
  dc->SetBrush(wxBrush(colour, wxBRUSHSTYLE_SOLID));
  dc->DrawPolygon(n, points.data(), 0, 0, true, wxODDEVEN_RULE);
  dc->SetBrush(wxNullBrush);
}

// The Add methods each build one concrete shape; the queries below then work on it only through
// the Shape interface.
void tqShapeSet::AddSolidRect(const wxRect& r) {
  Add(std::make_shared<SolidRect>(r));
}
void tqShapeSet::AddSegment(int x1, int y1, int x2, int y2, int width) {
  Add(std::make_shared<Segment>(x1, y1, x2, y2, width));
}
void tqShapeSet::AddCircle(int cx, int cy, int radius, int width) {
  Add(std::make_shared<Circle>(cx, cy, radius, width));
}
void tqShapeSet::AddSolidCircle(int cx, int cy, int radius, int width) {
  Add(std::make_shared<SolidCircle>(cx, cy, radius, width));
}
void tqShapeSet::AddArc(int x1, int y1, int x2, int y2, int xc, int yc, int width) {
  Add(std::make_shared<Arc>(x1, y1, x2, y2, xc, yc, width));
}
// Drawing follows the angles while hits and bounds follow the start and end points, so the caller
// must pass values that describe the same arc.
void tqShapeSet::AddEllipticalArc(const wxRect& box, int sx, int sy, int ex, int ey,
                                  double startAngle, double endAngle, int width) {
  Add(std::make_shared<EllipticalArc>(box, sx, sy, ex, ey, startAngle, endAngle, width));
}
void tqShapeSet::AddPolygon(int n, const wxPoint points[], int xoffset, int yoffset, int width) {
  Add(std::make_shared<Polygon>(n, points, xoffset, yoffset, width));
}
// An empty list is fine: the count is 0 and the data pointer is never read.
void tqShapeSet::AddPolygon(const wxPointList& list, int xoffset, int yoffset, int width) {
  const auto points = tqShapeSet_cpp::PointsOf(list);
  AddPolygon(static_cast<int>(points.size()), points.data(), xoffset, yoffset, width);
}
void tqShapeSet::AddPolyLine(int n, const wxPoint points[], int xoffset, int yoffset, int width) {
  Add(std::make_shared<PolyLine>(n, points, xoffset, yoffset, width));
}
void tqShapeSet::AddPolyLine(const wxPointList& list, int xoffset, int yoffset, int width) {
  const auto points = tqShapeSet_cpp::PointsOf(list);
  AddPolyLine(static_cast<int>(points.size()), points.data(), xoffset, yoffset, width);
}
void tqShapeSet::AddSolidPolygon(int n, const wxPoint points[], int xoffset, int yoffset,
                                 int width) {
  Add(std::make_shared<SolidPolygon>(n, points, xoffset, yoffset, width));
}
void tqShapeSet::AddSolidPolygon(const wxPointList& list, int xoffset, int yoffset, int width) {
  const auto points = tqShapeSet_cpp::PointsOf(list);
  AddSolidPolygon(static_cast<int>(points.size()), points.data(), xoffset, yoffset, width);
}

wxRect tqShapeSet::GetBounds() const {
  wxRectEx bounds;
  for (const auto& shape : shapes_) bounds.UnionWith(shape->Bounds());
  return bounds;
}

// Stops at the first shape that is hit; an empty set is never hit.
bool tqShapeSet::Hit(const wxRect& r, bool outlineOnly) const {
  for (const auto& shape : shapes_)
    if (shape->Hit(r, outlineOnly)) return true;
  return false;
}

// Appends to the caller's vector and leaves what it already holds. One shape may add several
// boxes, so box numbers are not shape numbers.
void tqShapeSet::AddHitBoxes(std::vector<wxRect>& boxes) const {
  for (const auto& shape : shapes_) shape->AddHitBoxes(boxes);
}

// Shapes are drawn in stored order, so later ones cover earlier ones where they overlap.
void tqShapeSet::Draw(tqDC* dc, const wxColour& colour, int extra) const {
  for (const auto& shape : shapes_) shape->Draw(dc, colour, extra);
}

// Moves the shapes in place through their shared pointers, so any other holder of the same shape
// sees the move too.
void tqShapeSet::Offset(int dx, int dy) {
  for (const auto& shape : shapes_) shape->Offset(dx, dy);
}
