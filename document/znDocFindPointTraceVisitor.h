// Finds the first point trace, in visiting order, that traces a given point item.
#pragma once

#include "document/items/znItemVisitor.h"

class znDocFindPointTraceVisitor : public znItemVisitor {
 public:
  explicit znDocFindPointTraceVisitor(const znItemHandle& point) : point_(point) {}

  void VisitPointTrace(znPointTrace& trace, const znItemHandle& self) override;

  znItemHandle found;
  bool foundAny = false;

 private:
  znItemHandle point_;
};
