// Sutherland–Hodgman steps that cut polygons and polylines to one side of a line.
#pragma once

#include <vector>

#include "geometry/numeric/s_vector.h"

using PointList = std::vector<s_point>;

// The part of the closed polygon on the side of the line through c that n points to (points on
// the line count as inside); possibly empty.
PointList ClipPolygonToHalfPlane(const PointList& polygon, const s_point& c, const s_vector& n);
// Appends the inside parts of the polyline to `pieces`, whose last piece receives points; a
// re-entry starts a new piece.
void ClipPolylineToHalfPlane(const PointList& polyline, const s_point& c, const s_vector& n,
                             std::vector<PointList>& pieces);
// Every piece cut into a new list that starts with one empty piece.
std::vector<PointList> ClipPolylinesToHalfPlane(const std::vector<PointList>& pieces,
                                                const s_point& c, const s_vector& n);
