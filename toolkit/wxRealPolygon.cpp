// A polygon of real points with an even-odd containment test.
#include "toolkit/wxRealPolygon.h"

#include <algorithm>

bool wxRealPolygon::IsClosed() const {
  return points_.size() > 2 && points_.back().x == points_.front().x &&
         points_.back().y == points_.front().y;
}

void wxRealPolygon::Close() {
  if (IsClosed() || points_.size() <= 1) return;
  const wxRealPoint first = points_.front();
  AddPoint(first);
}

wxRealRect wxRealPolygon::GetBoundingBox() const {
  if (points_.size() < 2) return wxRealRect();
  double left = points_[0].x, right = left, top = points_[0].y, bottom = top;
  for (const auto& p : points_) {
    left = std::min(left, p.x);
    right = std::max(right, p.x);
    top = std::min(top, p.y);
    bottom = std::max(bottom, p.y);
  }
  return wxRealRect(left, top, right - left, bottom - top);
}

bool wxRealPolygon::Contains(const wxRealPoint& point) const {
  const std::size_t n = points_.size();
  if (n < 2) return false;
  // The nudge puts points on a left or top edge outside and on a right or bottom edge inside.
  const double yShift = point.y - 1e-10;
  const double xShift = point.x - 1e-10;
  bool odd = false;
  const auto crossEdge = [&](const wxRealPoint& a, const wxRealPoint& b) {
    if ((yShift <= a.y) == (yShift <= b.y)) return;
    const bool aRight = a.x >= xShift, bRight = b.x >= xShift;
    if (aRight && bRight) {
      odd = !odd;
    } else if (aRight || bRight) {
      if (xShift <= b.x - (a.x - b.x) * (b.y - point.y) / (a.y - b.y)) odd = !odd;
    }
  };
  // The last point repeats the first, so the closing edge starts at point n - 2.
  crossEdge(points_[n - 2], points_[0]);
  for (std::size_t k = 0; k + 2 < n; ++k) crossEdge(points_[k], points_[k + 1]);
  return odd;
}
