// The end of a drag over every item: angle marks dragged into another quadrant take it.
#include "document/znDocOnDragEndVisitor.h"

#include "document/items/znAngleAnnotation.h"
#include "document/items/znAngleConstraint.h"
#include "document/items/znAngleMeasure.h"
#include "document/items/znLineLineAngleAttachment.h"

void znDoc::OnDragEndVisitor::VisitAngleConstraint(znAngleConstraint& item,
                                                   const znItemHandle& self) {
  tqAngleQuadrant quadrant;
  if (!item.GetPendingQuadrant(quadrant)) return;
  // The label moved with the drag: the mark takes the quadrant as it stands, without the turn
  // the operation gives a label to keep its direction.
  const auto attachment =
      std::dynamic_pointer_cast<znLineLineAngleAttachment>(item.GetAttachment());
  const ZQReal offset = attachment ? attachment->angleOffset : ZQReal(0);
  const bool applied = document_ && document_->SetAngleConstraintQuadrant(self, quadrant, false);
  if (attachment) attachment->angleOffset = offset;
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
