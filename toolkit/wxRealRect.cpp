// A rectangle in doubles: the view's and the drawing code's real-valued boxes.
#include "toolkit/wxRealRect.h"

#include <wx/gdicmn.h>

#include <algorithm>
#include <cmath>

wxRealRect::wxRealRect(const wxRealPoint& p, const wxRealPoint& q)
    : x(std::min(p.x, q.x)),
      y(std::min(p.y, q.y)),
      width(std::fabs(q.x - p.x)),
      height(std::fabs(q.y - p.y)) {}

bool wxRealRect::EqualsAtScale(const wxRealRect& other, double cell) const {
  // Truncation goes toward zero, so the cell around 0 is double width: with cell 1, -0.9 and 0.9
  // match but 0.9 and 1.1 differ.
  const auto cellOf = [cell](double v) { return std::trunc(v / cell); };
  return cellOf(x) == cellOf(other.x) && cellOf(y) == cellOf(other.y) &&
         cellOf(width) == cellOf(other.width) && cellOf(height) == cellOf(other.height);
}

wxRealRect wxRealRect::Union(const wxRealRect& other) const {
  wxRealRect result(*this);
  return result.UnionInPlace(other);
}

wxRealRect& wxRealRect::UnionInPlace(const wxRealRect& other) {
  // Far edges are taken before x and y move, as they derive from them. A zero-size rectangle still
  // counts, as the point at its x, y.
  const double right = std::max(x + width, other.x + other.width);
  const double bottom = std::max(y + height, other.y + other.height);
  x = std::min(x, other.x);
  y = std::min(y, other.y);
  width = right - x;
  height = bottom - y;
  return *this;
}

bool wxRealRect::Contains(double px, double py) const {
  return px >= x && py >= y && px - x < width && py - y < height;
}

void wxRealRect::Extend(double px, double py) {
  if (px < x) {
    width += x - px;
    x = px;
  } else if (px > x + width) {
    // The point lands on the far edge, which Contains excludes.
    width = px - x;
  }
  if (py < y) {
    // Must precede the move of y, so that the bottom edge stays put.
    height += y - py;
    y = py;
  } else if (py > y + height) {
    height = py - y;
  }
}

wxRealPoint wxRealRect::CentreRounded() const {
  return wxRealPoint(std::trunc((x + (x + width)) * 0.5), std::trunc((y + (y + height)) * 0.5));
}

void wxRealRect::ScaleAboutCentre(double f) {
  // Needs the unscaled size: x 0, width 10, f 0.5 give x 2.5, width 5, centre still 5.
  x += (width - width * f) * 0.5;
  y += (height - height * f) * 0.5;
  width *= f;
  height *= f;
}
