// The equation lookup.
#include "document/znDocFindEquivalentEquationVisitor.h"

#include "document/items/znEquationConstraint.h"
#include "document/items/znEquationMeasure.h"

// Constraints and measures share this comparison, so whichever is visited first with the right
// form and curve is the answer.
void znDoc::FindEquivalentEquationVisitor::Compare(znEquation& item, const znItemHandle& self) {
  if (found_.lock() || !curve_ || item.form != form_) return;
  const auto parent = item.GetParent(0).lock();
  // The curve is matched by object identity, so another object of the same shape does not count; a
  // parent that is gone gives no match.
  if (parent && parent->GetGeometry().Get() == curve_.Get()) found_ = self;
}

void znDoc::FindEquivalentEquationVisitor::VisitEquationConstraint(znEquationConstraint& item,
                                                                   const znItemHandle& self) {
  Compare(item, self);
}

void znDoc::FindEquivalentEquationVisitor::VisitEquationMeasure(znEquationMeasure& item,
                                                                const znItemHandle& self) {
  Compare(item, self);
}
