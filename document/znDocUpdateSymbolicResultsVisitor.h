// The document's run over result-bearing items after a solve: each stale result is computed
// from the engine and its evaluation started.
#pragma once

#include "document/items/znItemVisitor.h"

class znDoc;

class znDocUpdateSymbolicResultsVisitor : public znItemVisitor {
 public:
  // Mode 0 updates what needs it, 1 marks every visited item stale first, 2 only tells whether
  // anything needs an update. Pass bit 0 reaches the measurements, bit 1 the expressions.
  znDocUpdateSymbolicResultsVisitor(znDoc* document, int mode, int pass)
      : document_(document), mode_(mode), pass_(pass) {}

  void VisitItem(znItem& item, const znItemHandle& handle) override;
  // Skipped while skipExpressions is set: the document updates expressions in their order.
  void VisitExpression(znExpression& item, const znItemHandle& handle) override;
  // Two results from the mechanics model, updated as the measurements are.
  void VisitVelocityAccelerationMeasure(znVelocityAccelerationMeasure& item,
                                        const znItemHandle& handle) override;

  // Set when an item's update delivered a value (mode 2: when an item needs one).
  bool changed = false;
  bool skipExpressions = false;

 private:
  znDoc* document_;
  int mode_;
  int pass_;
};
