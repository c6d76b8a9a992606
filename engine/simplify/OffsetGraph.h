// The curve at a fixed distance beside another graph, on the right of its direction of travel.
#pragma once

#include <memory>

#include "engine/simplify/Graph.h"
#include "geometry/numeric/s_vector.h"

// A positive distance puts a function graph traversed left to right below the curve, and a
// circle traversed anticlockwise outside it. Drawn like a function graph (IsFunctionGraph stays
// true).
class OffsetGraph : public Graph {
 public:
  // The base graph is owned.
  OffsetGraph(std::unique_ptr<Graph> base_, ZQReal distance_);

  ZQReal X(ZQReal t) const override { return OffsetPoint(t).x; }
  ZQReal Y(ZQReal t) const override { return OffsetPoint(t).y; }
  ZQRealRange GetParameterRange() const override { return base->GetParameterRange(); }
  // The base curve's extent, not widened by the distance.
  void GetExtent(ZQRealRange& xExtent, ZQRealRange& yExtent) const override;
  std::unique_ptr<Graph> Clone() const override;
  void Prepare() override;

  // The base point moved by the distance along the right-hand unit normal of the base's
  // tangent chord; X then Y at one parameter compute it once.
  s_point OffsetPoint(ZQReal t) const;

  std::unique_ptr<Graph> base;
  ZQReal distance;
  mutable s_point cachedPoint;
  mutable ZQReal cachedParameter;
};
