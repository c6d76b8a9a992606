// A quantity figure with a point a held at the origin, a point b at (3, 0) and the distance
// constraint of 3 between them, solved before each test.
#pragma once

#include <cmath>
#include <memory>

#include "document/tests/support/QuantityFigure.h"

class DistanceFigure : public QuantityFigure {
 protected:
  void SetUp() override {
    Join();
    Settle();
  }
  // The points and the constraint, not yet solved.
  void Join() {
    a = Fixed(0, 0);
    b = Point(3, 0);
    distance = document.AddDistanceConstraint(a, b, ParsedValue(L"3"));
    ASSERT_NE(distance, nullptr);
  }
  // The solved distance between a and b.
  double Length() const {
    s_vector p(0, 0), q(0, 0);
    a->GetNumericPosition(p);
    b->GetNumericPosition(q);
    return std::hypot((q.x - p.x).value, (q.y - p.y).value);
  }

  std::shared_ptr<znPoint> a, b;
  std::shared_ptr<znItem> distance;
};
