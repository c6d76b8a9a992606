// The items whose highlight shows what a singly selected item was made from: its parents.
#include "view/modes/znSecondarySelectionParentFinder.h"

#include "document/items/znItem.h"
#include "document/znDoc.h"

namespace {

// Two visitors run over a document's items: the finder gathers the parents of the one item it was
// given, and this one sets each visited item's highlight to -1 before the views are updated.
class ParentFinderHighlightReset final : public znItemVisitor {
 public:
  void VisitItem(znItem& item, const znItemHandle&) override { item.highlight = -1; }
};

}  // namespace

znSecondarySelectionParentFinder::znSecondarySelectionParentFinder(const znItemHandle& item,
                                                                   znDoc* owner)
    : selected(item), document(owner) {
  if (document) lookup_ = document->CreateItemLookup();
}

void znSecondarySelectionParentFinder::VisitItem(znItem& item, const znItemHandle&) {
  const std::shared_ptr<znItem> chosen = selected.lock();
  // An expired handle locks to null, which equals no item's address, so result then gains nothing.
  if (chosen.get() != &item) return;
  std::list<znItemHandle> parents;
  item.GetParents(parents, lookup_.get());
  // Moves the nodes to the end and keeps what result already held.
  result.splice(result.end(), parents);
}

void znSecondarySelectionParentFinder::ClearHighlights(znDoc& document) {
  ParentFinderHighlightReset reset;
  document.Accept(reset, false);
  document.UpdateAllViews();
}
