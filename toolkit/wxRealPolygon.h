// A polygon of real points with an even-odd containment test.
#pragma once

#include <memory>
#include <vector>

#include <wx/gdicmn.h>

#include "toolkit/wxRealRect.h"

class wxRealPolygon {
 public:
  wxRealPolygon() = default;
  wxRealPolygon(const wxRealPolygon& other);
  wxRealPolygon& operator=(const wxRealPolygon& other);
  virtual ~wxRealPolygon() = default;

  void AddPoint(const wxRealPoint& point);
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
  const wxRealPoint& GetPoint(std::size_t i) const { return *points_[i]; }

 private:
  std::vector<std::unique_ptr<wxRealPoint>> points_;
};
