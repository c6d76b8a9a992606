// The point items of a figure.
#include "document/model/znDocPointIndex.h"

#include "document/items/znItemVisitor.h"

namespace {

// The walk's own dispatch decides what counts as a point.
class PointIndexKindVisitor final : public znItemVisitor {
 public:
  void VisitPoint(znPoint&, const znItemHandle&) override { point = true; }
  bool point = false;
};

}  // namespace

void znDocPointIndex::Entered(const std::shared_ptr<znItem>& item) {
  if (!item) return;
  PointIndexKindVisitor kind;
  item->Accept(kind, item);
  if (kind.point) points_[item.get()] = item;
}
