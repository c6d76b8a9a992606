// The conversion of a measure into the constraint that fixes the same quantity on a new symbol,
// run on one item; the constraint looks like the measure.
#pragma once

#include "document/znDoc.h"
#include "document/znItemVisitor.h"

class znDoc::AddEquivalentConstraintVisitor final : public znItemVisitor {
 public:
  explicit AddEquivalentConstraintVisitor(znDoc* document) : document_(document) {}
  // The new constraint, or the equal one that was there; empty when none was made.
  const std::shared_ptr<znItem>& GetConstraint() const { return constraint_; }

  void VisitAngleMeasure(znAngleMeasure& item, const znItemHandle& self) override;

 private:
  znDoc* document_;
  std::shared_ptr<znItem> constraint_;
};
