// The item visitor: one visit per item kind and per family of the kind list, each falling back to
// its family's visit and then to the catch-all VisitItem.
#pragma once

#include <memory>

#include "document/items/znItemKinds.h"

// The handle by which everything but the item set refers to an item.
using znItemHandle = std::weak_ptr<znItem>;

// A concrete visitor overrides only the visits it needs: a kind's visit sees the items of that
// kind, a family's visit those of its kinds whose visits it does not override. A visitor lives on
// its caller's stack and is never deleted through this interface; visitor families may add visits
// of their own.
class znItemVisitor {
 public:
  // The catch-all: does nothing.
  virtual void VisitItem(znItem& item, const znItemHandle& self);
#define QUIRELLE_ITEM_VISIT_DECLARATION(kind, cls, family, fallback, mixin, element) \
  virtual void Visit##kind(cls& item, const znItemHandle& self);
  QUIRELLE_ITEM_VISITS(QUIRELLE_ITEM_VISIT_DECLARATION)
#undef QUIRELLE_ITEM_VISIT_DECLARATION

  // The number of visits, the catch-all included.
  static constexpr int kVisits = 1
#define QUIRELLE_ITEM_VISIT_COUNT(kind, cls, family, fallback, mixin, element) +1
      QUIRELLE_ITEM_VISITS(QUIRELLE_ITEM_VISIT_COUNT)
#undef QUIRELLE_ITEM_VISIT_COUNT
      ;

 protected:
  ~znItemVisitor() = default;
};

// The catch-all, 80 kinds and 23 families.
static_assert(znItemVisitor::kVisits == 104);
