// A visitor that hands every visit on to several visitors, so that searches over the same items
// share one walk of the item set.
#pragma once

#include <initializer_list>
#include <vector>

#include "document/items/znItemVisitor.h"

class znItemVisitorFanOut final : public znItemVisitor {
 public:
  znItemVisitorFanOut() = default;
  znItemVisitorFanOut(std::initializer_list<znItemVisitor*> visitors) : visitors_(visitors) {}

  void Add(znItemVisitor& visitor) { visitors_.push_back(&visitor); }
  bool Empty() const { return visitors_.empty(); }

  void VisitItem(znItem& item, const znItemHandle& self) override {
    for (znItemVisitor* visitor : visitors_) visitor->VisitItem(item, self);
  }
#define QUIRELLE_FAN_OUT_VISIT(kind, cls, family, fallback, mixin, element)     \
  void Visit##kind(cls& item, const znItemHandle& self) override {              \
    for (znItemVisitor * visitor : visitors_) visitor->Visit##kind(item, self); \
  }
  QUIRELLE_ITEM_VISITS(QUIRELLE_FAN_OUT_VISIT)
#undef QUIRELLE_FAN_OUT_VISIT

 private:
  std::vector<znItemVisitor*> visitors_;
};
