// Finds the first label, in visiting order, that hangs on a given point item.
#pragma once

#include "document/items/znItemVisitor.h"

class znDocFindLabelForPointVisitor : public znItemVisitor {
 public:
  explicit znDocFindLabelForPointVisitor(const znItemHandle& point) : point_(point) {}

  void VisitLabel(znLabel& label, const znItemHandle& self) override;

  znItemHandle found;
  bool foundAny = false;

 private:
  znItemHandle point_;
};
