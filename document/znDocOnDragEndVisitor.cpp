// The end of a drag over every item: angle marks dragged into another quadrant take it.
#include "document/znDocOnDragEndVisitor.h"

#include "document/znAngleAnnotation.h"
#include "document/znAngleConstraint.h"
#include "document/znAngleMeasure.h"

void znDoc::OnDragEndVisitor::VisitAngleConstraint(znAngleConstraint& item,
                                                   const znItemHandle& self) {
  tqAngleQuadrant quadrant;
  if (!item.GetPendingQuadrant(quadrant)) return;
  const bool applied = document_ && document_->SetAngleConstraintQuadrant(self, quadrant, false);
  item.ApplyPendingQuadrant(applied);
}

void znDoc::OnDragEndVisitor::VisitAngleAnnotation(znAngleAnnotation& item, const znItemHandle&) {
  tqAngleQuadrant quadrant;
  if (!item.GetPendingQuadrant(quadrant)) return;
  item.ApplyPendingQuadrant(true);
  changed = true;
}

void znDoc::OnDragEndVisitor::VisitAngleMeasure(znAngleMeasure& item, const znItemHandle&) {
  tqAngleQuadrant quadrant;
  if (!item.GetPendingQuadrant(quadrant)) return;
  item.ApplyPendingQuadrant(true);
  changed = true;
}
