// The road from a typed value to the set-value operation of the item's class.
#include "document/znDocSetItemValueVisitor.h"

#include "document/znCircleRadiusConstraint.h"
#include "document/znCoordinateConstraint.h"
#include "document/znDirectionConstraint.h"
#include "document/znDistanceConstraint.h"
#include "document/znDoc.h"
#include "document/znExpression.h"

// Hands a typed value to the operation that fits the class of the visited item. Four constraint
// visits read the value through ValueIn and pass it to the document by handle; the expression
// visit changes its item itself. ValueIn must set the mode before it reads the expression. Without
// a document a visit leaves both flags false.
SymExpression znDocSetItemValueVisitor::ValueIn(bool angle) const {
  SetValueMode(value_, angle);
  return GetValueExpression(value_, 0);
}

void znDocSetItemValueVisitor::VisitCircleRadiusConstraint(znCircleRadiusConstraint&,
                                                           const znItemHandle& self) {
  if (!document_) return;
  handled = true;
  accepted = document_->SetCircleRadiusConstraintValue(self, ValueIn(false), updateViews_);
}

void znDocSetItemValueVisitor::VisitCoordinateConstraint(znCoordinateConstraint&,
                                                         const znItemHandle& self) {
  if (!document_) return;
  handled = true;
  accepted = document_->SetCoordinateConstraintValue(self, ValueIn(false), updateViews_);
}

void znDocSetItemValueVisitor::VisitDirectionConstraint(znDirectionConstraint& item,
                                                        const znItemHandle& self) {
  if (!document_) return;
  handled = true;
  // The item chooses the mode: in angle mode the value is read as an angle, otherwise as a plain
  // value.
  accepted =
      document_->SetDirectionConstraintValue(self, ValueIn(item.IsAngleMode()), updateViews_);
}

void znDocSetItemValueVisitor::VisitDistanceConstraint(znDistanceConstraint&,
                                                       const znItemHandle& self) {
  if (!document_) return;
  handled = true;
  accepted = document_->SetDistanceConstraintValue(self, ValueIn(false), updateViews_);
}

void znDocSetItemValueVisitor::VisitExpression(znExpression& item, const znItemHandle&) {
  if (!document_) return;
  handled = true;
  // No mode is set first, and updateViews_ plays no part here.
  const SymExpression value = GetValueExpression(value_, 0);
  accepted = !value.IsEmpty();
  // An empty expression leaves the old definition and the modified mark alone, with handled true
  // and accepted false.
  if (!accepted) return;
  item.SetDefiningExpression(value);
  document_->Modify(true);
}
