// The conflict resolution's walk over the items: counts the constraints in conflict with the
// added one and, on the marking passes, colours them and keeps them shown.
#pragma once

#include <vector>

#include "document/items/znItemVisitor.h"

class znDoc;

class znHighlightConflictingConstraintsVisitor : public znItemVisitor {
 public:
  // Pass 0 only counts (selected items too), 2 marks, 3 clears every mark.
  znHighlightConflictingConstraintsVisitor(znDoc* doc, int visitPass, znItemHandle addedItem)
      : document(doc), pass(visitPass), added(std::move(addedItem)) {}

  // The colours of a conflicting constraint and of an unmarked one.
  static constexpr int kErrorHighlightCategory = 13;

  void VisitItem(znItem& item, const znItemHandle& self) override;
  void VisitMidpointConstraint(znMidpointConstraint& item, const znItemHandle& self) override;

  znDoc* const document;
  const int pass;
  // Constraints that count as conflicting even while the figure plans (those found in conflict
  // with the added constraint, which is tried out relaxed); none when null.
  const std::vector<znItemHandle>* remembered = nullptr;
  // The conflicting items, in the walk's order.
  std::vector<znItemHandle> found;
  int count = 0;
  // Conflicting midpoint constraints among them: relaxing those alone is not offered.
  int midpointCount = 0;
  const znItemHandle added;
};
