// A polygon of real points with an even-odd containment test.
#pragma once

#include <vector>

#include <wx/gdicmn.h>

#include "toolkit/wxRealRect.h"

class wxRealPolygon {
 public:
  wxRealPolygon() = default;
  wxRealPolygon(const wxRealPolygon& other) = default;
  wxRealPolygon& operator=(const wxRealPolygon& other) = default;
  virtual ~wxRealPolygon() = default;

  void AddPoint(const wxRealPoint& point) { points_.push_back(point); }
  // Room for this many points without growing.
  void Reserve(std::size_t count) { points_.reserve(count); }
  // More than two points and the last equal to the first.
  bool IsClosed() const;
  // Repeats the first point at the end unless closed; needs two points at least.
  void Close();
  // All zero with fewer than two points.
  wxRealRect GetBoundingBox() const;
  // Even-odd rule over the polygon taken as closed; points on a left or top edge fall outside,
  // on a right or bottom edge inside.
  bool Contains(const wxRealPoint& point) const;

  std::size_t GetCount() const { return points_.size(); }
  const wxRealPoint& GetPoint(std::size_t i) const { return points_[i]; }

 private:
  // By value: the shape recorder files one polygon per drawn shape, every paint.
  std::vector<wxRealPoint> points_;
};
