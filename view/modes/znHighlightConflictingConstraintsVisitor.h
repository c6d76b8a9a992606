// The conflict resolution's walk over the items: counts the constraints in conflict with the
// added one and, on the marking passes, colours them and keeps them shown.
#pragma once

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
  int count = 0;
  // Conflicting midpoint constraints among them: relaxing those alone is not offered.
  int midpointCount = 0;
  const znItemHandle added;
};
