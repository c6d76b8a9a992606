// The items whose highlight shows what a singly selected item was made from: its parents.
#pragma once

#include <list>
#include <memory>

#include "document/items/znItemVisitor.h"

class znDoc;
class znItemLookup;

class znSecondarySelectionParentFinder final : public znItemVisitor {
 public:
  znSecondarySelectionParentFinder(const znItemHandle& selected, znDoc* document);

  // Visits of other items than the selected one find nothing.
  void VisitItem(znItem& item, const znItemHandle& self) override;

  // Every item's highlight mark set to none, then the views updated.
  static void ClearHighlights(znDoc& document);

  znItemHandle selected;
  znDoc* document;
  std::list<znItemHandle> result;

 private:
  std::shared_ptr<znItemLookup> lookup_;
};
