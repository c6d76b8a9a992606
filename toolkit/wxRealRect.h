// A rectangle in doubles: the view's and the drawing code's real-valued boxes.
#pragma once

struct wxRealPoint;

class wxRealRect {
 public:
  wxRealRect() = default;
  wxRealRect(double x_, double y_, double width_, double height_)
      : x(x_), y(y_), width(width_), height(height_) {}
  // The rectangle spanned by two points; width and height come out non-negative.
  wxRealRect(const wxRealPoint& p, const wxRealPoint& q);

  // Equal when every field, divided by cell and truncated, is equal.
  bool EqualsAtScale(const wxRealRect& other, double cell) const;
  wxRealRect Union(const wxRealRect& other) const;
  wxRealRect& UnionInPlace(const wxRealRect& other);
  // Near edges included, far edges excluded.
  bool Contains(double px, double py) const;
  void Extend(double px, double py);
  // The centre with both coordinates truncated toward zero.
  wxRealPoint CentreRounded() const;
  // Scales the size by f keeping the centre.
  void ScaleAboutCentre(double f);

  bool operator==(const wxRealRect&) const = default;

  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;
};
