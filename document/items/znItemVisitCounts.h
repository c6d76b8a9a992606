// How many held items reach each visit of the item visitor, kept as items come and go, so that
// a walk for kinds a figure does not hold can be left out.
#pragma once

#include <array>
#include <cstddef>

#include "document/items/znItemVisitor.h"

class znItemVisitCounts {
 public:
  // One per visit: the catch-all first, then the visits in the interface's order.
  enum Visit : int {
    kItem,
#define QUIRELLE_ITEM_VISIT_ENUM(kind, cls, family, fallback, mixin, element) k##kind,
    QUIRELLE_ITEM_VISITS(QUIRELLE_ITEM_VISIT_ENUM)
#undef QUIRELLE_ITEM_VISIT_ENUM
  };

  // An item counts for the visit its Accept calls and for each family visit that one falls
  // back to, the catch-all included.
  void Entered(znItem& item, const znItemHandle& self) {
    Tally(item, self, +1);
  }
  void Left(znItem& item, const znItemHandle& self) {
    Tally(item, self, -1);
  }
  void Clear() {
    counts_.fill(0);
    results_ = 0;
  }
  std::size_t Count(Visit visit) const {
    return counts_[visit];
  }
  // How many items are symbolic results, which no single visit tells apart.
  std::size_t Results() const {
    return results_;
  }
  bool operator==(const znItemVisitCounts&) const = default;

 private:
  void Tally(znItem& item, const znItemHandle& self, int step);
  std::array<std::size_t, znItemVisitor::kVisits> counts_{};
  std::size_t results_ = 0;
};
