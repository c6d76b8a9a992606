// Finds the items hidden by their own record (never the axes) and gives them their category's
// visibility again when that differs from the target.
#pragma once

#include <list>

#include "document/items/znItemVisitor.h"

class znHiddenItemsVisitor : public znItemVisitor {
 public:
  explicit znHiddenItemsVisitor(bool visibility) : target(visibility) {}
  void VisitItem(znItem& item, const znItemHandle& self) override;
  void VisitLineAxis(znLineAxis&, const znItemHandle&) override {}

  bool target;
  std::list<znItemHandle> items;
  int count = 0;
};
