// The curve-approximation adds: a chain of control points along a curve between two points, and
// the reader's rebuild of a stored one from its points.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "document/items/znItem.h"

class SymScalar;
class ZQReal;
class znEditAddContext;

class znDocAddCurveApproximation {
 public:
  explicit znDocAddCurveApproximation(znEditAddContext& context) : context_(context) {}

  // Each end made at its parameter when not given; the same point closes the chain.
  std::shared_ptr<znItem> Add(const znItemHandle& curve, const ZQReal& start, const ZQReal& end,
                              const SymScalar& count, std::shared_ptr<znItem> startPoint,
                              std::shared_ptr<znItem> endPoint);
  // The stored points bound in order (an open chain's last point is its end).
  std::shared_ptr<znItem> Load(const znItemHandle& curve, const SymScalar& count,
                               const std::vector<znItemHandle>& points, bool closed,
                               std::int32_t highest, std::int32_t allocated);

 private:
  znEditAddContext& context_;
};
