// A figure's items in their three containers: the priority order, the lookup by graph object
// and the drawing order; with the points apart and the mechanics measures by what they are
// attached to.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "document/model/znDocDrawOrderList.h"
#include "document/model/znDocMeasureIndex.h"
#include "document/model/znDocParentObjectIndex.h"
#include "document/model/znDocPointIndex.h"
#include "document/model/znItemLookupMap.h"
#include "document/model/znItemPriorityMap.h"

class znDocLabelIndex;

class znDocItemSet {
 public:
  virtual ~znDocItemSet();

  // False for an empty item. Otherwise held in priority and drawing order (before the anchor
  // when the order holds it, else last); the answer is whether the lookup entry was made.
  bool Add(const std::shared_ptr<znItem>& item, const std::shared_ptr<znItem>& anchor = nullptr);
  bool AddBeforeAny(const std::shared_ptr<znItem>& item, const std::vector<const znItem*>& anchors);
  bool Remove(const std::shared_ptr<znItem>& item);
  // Rebinds the item to a new object of its kind and moves its lookup entry.
  bool ReplaceGeometry(const std::shared_ptr<znItem>& item, const gobject_ptr& object);
  void Clear();
  // Moves a held item after every other of its class in priority order, as if it came in now:
  // a reader that meets an item some earlier element made puts it where the text has it.
  void Renew(const std::shared_ptr<znItem>& item);

  znItemHandle FindByObject(const gobject* object) const { return lookupMap.Find(object); }
  std::shared_ptr<znItem> FindShared(const znItem* item) const { return priorityMap.Find(item); }

  // 0 priority order, 1 drawing order bottom up, 2 top down; anything else visits nothing.
  // Orphans are skipped and dropped from the container walked.
  void Accept(znItemVisitor& visitor, int order);
  // Priority order for a visitor that only symbolic results and velocity and acceleration
  // measures answer: those alone while the set surely holds no orphan, else every item.
  void AcceptResults(znItemVisitor& visitor);
  void Arrange(const std::vector<znItemHandle>& items, int mode) { drawOrder.Arrange(items, mode); }
  void SortDrawOrder(const std::unordered_map<const znItem*, std::int64_t>& indexes) {
    drawOrder.Sort(indexes);
  }

  std::size_t Size() const { return priorityMap.Size(); }

  znItemPriorityMap priorityMap;
  znItemLookupMap lookupMap;
  znDocDrawOrderList drawOrder;
  znDocMeasureIndex measures;
  znDocPointIndex points;
  znDocParentObjectIndex byParentObject;
  // While lent (znDocLabelIndexScope), told of every item entering and of the set emptied.
  znDocLabelIndex* labelIndex = nullptr;

 private:
  bool Enter(const std::shared_ptr<znItem>& item);
  std::uint64_t nextCreation_ = 0;
};
