// The side a new distance between two points takes: away from the segments that leave the
// measured points, or, on a tie, away from the middle of the visible window.
#pragma once

#include "document/items/znItemVisitor.h"
#include "geometry/numeric/s_vector.h"
#include "view/generators/znItemGenerator.h"

class znDrawView::DistanceGenerator::ChooseSideVisitor : public znItemVisitor {
 public:
  ChooseSideVisitor(const znItemHandle& first, const znItemHandle& second);

  void VisitLineSegment(znLineSegment& item, const znItemHandle& self) override;
  // +1 for the side the offset points to, -1 for the other, 0 for no preference.
  int Result() const;

  s_point firstPosition = s_point(0, 0);
  s_point secondPosition = s_point(0, 0);
  s_vector direction = s_vector(1, 0);
  int leftCount = 0;
  int rightCount = 0;
  bool bothPoints = false;
};
