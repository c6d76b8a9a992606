// The counts of held items per visit.
#include "document/items/znItemVisitCounts.h"

#include "document/items/znItem.h"
#include "document/items/znItemCast.h"
#include "document/items/znItemSymbolicResult.h"
#include "engine/core/QuirelleAssert.h"

namespace {

// Each visit counts the item, then goes on to the visit it falls back to, which counts it too.
class VisitTally final : public znItemVisitor {
 public:
  VisitTally(std::array<std::size_t, znItemVisitor::kVisits>& counts, int step)
      : counts_(counts), step_(step) {}
  void VisitItem(znItem&, const znItemHandle&) override { Count(znItemVisitCounts::kItem); }
#define QUIRELLE_ITEM_VISIT_TALLY(kind, cls, family, fallback, mixin, element) \
  void Visit##kind(cls& item, const znItemHandle& self) override {             \
    Count(znItemVisitCounts::k##kind);                                         \
    znItemVisitor::Visit##kind(item, self);                                    \
  }
  QUIRELLE_ITEM_VISITS(QUIRELLE_ITEM_VISIT_TALLY)
#undef QUIRELLE_ITEM_VISIT_TALLY

 private:
  void Count(znItemVisitCounts::Visit visit) {
    QUIRELLE_ASSERT(step_ > 0 || counts_[visit] > 0);
    if (step_ > 0)
      ++counts_[visit];
    else
      --counts_[visit];
  }
  std::array<std::size_t, znItemVisitor::kVisits>& counts_;
  int step_;
};

}  // namespace

// The last family closes the list of visits.
static_assert(znItemVisitCounts::kPerpendicular + 1 == znItemVisitor::kVisits);

void znItemVisitCounts::Tally(znItem& item, const znItemHandle& self, int step) {
  VisitTally tally(counts_, step);
  item.Accept(tally, self);
  if (!Is<znItemSymbolicResult>(&item)) return;
  QUIRELLE_ASSERT(step > 0 || results_ > 0);
  results_ = step > 0 ? results_ + 1 : results_ - 1;
}
