// The document's cached list of selected items.
#include "document/model/znDocSelectionList.h"

#include <vector>

#include "document/items/znItemCast.h"
#include "document/items/znLine.h"
#include "document/model/znFindSelectionTypeVisitor.h"
#include "document/model/znModelDocument.h"

namespace {

// Keeps the handles of the selected items in a cache that is rebuilt only when marked stale: one
// walk over the document collects them, then the type codes and the single item's result settings
// are derived from that list. The query methods pass through Refresh before they read the list.
// Handles are locked at each use, since an item may go while the list still names it.
class UpdateVisitor : public znItemVisitor {
 public:
  explicit UpdateVisitor(std::list<znItemHandle>& items) : items_(items) {}
  void VisitItem(znItem& item, const znItemHandle& self) override {
    if (item.IsSelected()) items_.push_back(self);
  }

 private:
  std::list<znItemHandle>& items_;
};

// The items bound to a selected segment's two ends; false when the item is no segment.
bool SegmentEnds(znModelDocument& document, const znItemHandle& item, znItemHandle& first,
                 znItemHandle& second) {
  const auto segment = AsPtr<znLineSegment>(item.lock());
  if (!segment) return false;
  first = document.FindOwnItem(segment->GetFirstPointObject());
  second = document.FindOwnItem(segment->GetSecondPointObject());
  return true;
}

}  // namespace

int znDocSelectionList::Refresh() {
  if (!stale) return hasResultSettings;
  items.clear();
  if (document) {
    UpdateVisitor visitor(items);
    document->VisitItems(visitor);
  }
  znFindSelectionTypeVisitor classify;
  for (const znItemHandle& handle : items)
    if (const auto item = handle.lock()) item->Accept(classify, handle);
  // GetSelectionType only adds codes and tests at its end for an empty code list, so the codes of
  // the last rebuild have to go first.
  selectionType = znSelectionType();
  classify.GetSelectionType(selectionType);
  hasResultSettings = 0;
  if (items.size() == 1)
    if (const auto item = items.front().lock(); item && item->GetResultSettings(cachedSettings)) {
      cachedSettings.symbolic = item->GetResultMode() == 0;
      hasResultSettings = 1;
    }
  stale = false;
  return hasResultSettings;
}

bool znDocSelectionList::GetCommonResultSettings(znResultSettings& settings) {
  if (!Refresh()) return false;
  settings = cachedSettings;
  return true;
}

bool znDocSelectionList::SetResultSettings(const znResultSettings& settings) {
  Refresh();
  if (items.size() != 1) return false;
  const auto item = items.front().lock();
  if (!item || !item->SetResultSettings(settings)) return false;
  cachedSettings = settings;
  hasResultSettings = 1;
  return true;
}

void znDocSelectionList::ForEachSelected(znItemVisitor& visitor) {
  Refresh();
  // The visitor may cause a rebuild, which clears items; walking a copy keeps the loop's iterators
  // valid. An item deselected on the way is still visited while it lives.
  const std::list<znItemHandle> copy = items;
  for (const znItemHandle& handle : copy)
    if (const auto item = handle.lock()) item->Accept(visitor, handle);
}

bool znDocSelectionList::GetSingle(znItemHandle& item) {
  Refresh();
  if (items.size() != 1) return false;
  item = items.front();
  return true;
}

bool znDocSelectionList::GetPair(znItemHandle& a, znItemHandle& b) {
  Refresh();
  if (items.size() == 2) {
    a = items.front();
    b = items.back();
    return true;
  }
  return items.size() == 1 && document && SegmentEnds(*document, items.front(), a, b);
}

bool znDocSelectionList::GetTriple(znItemHandle& a, znItemHandle& b, znItemHandle& c) {
  Refresh();
  if (items.size() == 3) {
    auto it = items.begin();
    a = *it++;
    b = *it++;
    c = *it;
    return true;
  }
  znItemHandle first, second;
  // GetPair also succeeds for one lone segment, so the size test limits this branch to two
  // selected items.
  if (!GetPair(first, second) || items.size() != 2 || !document) return false;
  znItemHandle p, q;
  const bool firstIsSegment = SegmentEnds(*document, first, p, q);
  znItemHandle r, s;
  const bool secondIsSegment = SegmentEnds(*document, second, r, s);
  // Two segments would bring four ends and two other items only themselves; exactly one segment
  // makes three.
  if (firstIsSegment == secondIsSegment) return false;
  if (firstIsSegment) {
    // Selection order is kept: segment AB and then point P give A, B, P, while P and then AB give
    // P, A, B.
    a = p, b = q, c = second;
  } else {
    a = first, b = r, c = s;
  }
  return true;
}
