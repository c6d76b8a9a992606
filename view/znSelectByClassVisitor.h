// The items of one class for the select-by-kind commands: points (not the multi-constraints
// that share their class), labels, constraints, measures or annotations.
#pragma once

#include <list>

#include "document/items/znItem.h"
#include "document/items/znItemVisitor.h"

class znSelectByClassVisitor final : public znItemVisitor {
 public:
  explicit znSelectByClassVisitor(znItemClass wanted) : wanted_(wanted) {}
  void VisitItem(znItem& item, const znItemHandle& self) override;
  void VisitPoint(znPoint& item, const znItemHandle& self) override;

  std::list<znItemHandle> found;

 private:
  znItemClass wanted_;
};
