// The conic lookup.
#include "document/znDocFindEquivalentConicVisitor.h"

#include "document/items/znConic.h"

// Rejects conics of another kind first, then compares defining points as that kind requires.
void znDoc::FindEquivalentConicVisitor::VisitConic(znConic& item, const znItemHandle& self) {
  if (found_.lock() || !a_ || !b_) return;
  if (static_cast<std::int32_t>(item.GetConicKind()) != type_) return;
  bool same = false;
  // Without a third point these two kinds never match; the parabola test ignores c_.
  if (type_ == 0 || type_ == 1)
    same = c_ && item.IsDefinedBy(a_, b_, c_);
  else if (type_ == 2)
    same = item.IsParabolaDefinedBy(a_, b_);
  if (same) found_ = self;
}
