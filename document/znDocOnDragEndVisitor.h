// The end of a drag over every item: angle marks dragged into another quadrant take it.
#pragma once

#include "document/items/znItemVisitor.h"
#include "document/znDoc.h"

class znDoc::OnDragEndVisitor final : public znItemVisitor {
 public:
  explicit OnDragEndVisitor(znDoc* document) : document_(document) {}

  // The constraint's relation is rebuilt for the quadrant; the mark follows only when it was.
  void VisitAngleConstraint(znAngleConstraint& item, const znItemHandle& self) override;
  // Without a relation the quadrant is taken at once, and the result must follow.
  void VisitAngleAnnotation(znAngleAnnotation& item, const znItemHandle& self) override;
  void VisitAngleMeasure(znAngleMeasure& item, const znItemHandle& self) override;

  // Whether a result may have changed.
  bool changed = false;

 private:
  znDoc* document_;
};
