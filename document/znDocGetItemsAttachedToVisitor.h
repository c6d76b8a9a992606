// The attached items that hang on one item, each listed once.
#pragma once

#include <list>

#include "document/items/znItemVisitor.h"
#include "document/znDoc.h"

class znDoc::GetItemsAttachedToVisitor final : public znItemVisitor {
 public:
  explicit GetItemsAttachedToVisitor(znItemHandle target) : target_(std::move(target)) {}
  // An item that holds the target in several parent places is listed once: a caller that puts
  // the found items back must not put one in twice.
  void VisitItem(znItem& item, const znItemHandle& self) override;

  std::list<znItemHandle> found;

 private:
  znItemHandle target_;
};
