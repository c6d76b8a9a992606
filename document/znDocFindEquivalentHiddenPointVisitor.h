// The hidden-point lookup: the last hidden point strictly within the tolerance of a position
// along both axes.
#pragma once

#include "document/items/znItemVisitor.h"
#include "document/znDoc.h"
#include "engine/core/ZQReal.h"

class znDoc::FindEquivalentHiddenPointVisitor final : public znItemVisitor {
 public:
  FindEquivalentHiddenPointVisitor(const s_point& position, const ZQReal& tolerance)
      : position_(position), tolerance_(tolerance) {}
  znItemHandle GetFound() const { return found_; }
  void VisitPoint(znPoint& item, const znItemHandle& self) override;

 private:
  znItemHandle found_;
  s_point position_;
  ZQReal tolerance_;
};
