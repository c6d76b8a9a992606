// The paste's walk over the items in four phases: what existed before, what the paste added,
// whether a pasted item lies on an existing one, and the pasted points and labels let go.
#pragma once

#include <memory>
#include <set>
#include <vector>

#include "document/items/znItemVisitor.h"

class znSelectPastedItemsVisitor final : public znItemVisitor {
 public:
  // 0 record the existing items, 1 select the new ones, 2 look for an overlap, 3 deselect the
  // labels (and the points when anything else was pasted).
  int phase = 0;

  void VisitItem(znItem& item, const znItemHandle& self) override;
  void VisitPoint(znPoint& item, const znItemHandle& self) override;
  void VisitLabel(znLabel& item, const znItemHandle& self) override;

  // Some pasted item is equivalent to one that was there before.
  bool overlap = false;
  // Something other than points and labels was pasted.
  bool otherKinds = false;
  std::vector<std::weak_ptr<znItem>> pasted;

 private:
  // kind: 0 other, 1 point, 2 label.
  void Visit(znItem& item, const znItemHandle& self, int kind);
  std::set<znItemHandle, std::owner_less<znItemHandle>> existing_;
};
