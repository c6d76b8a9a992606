// The drag-handle candidates, one per visible point held at two variables.
#include "export/dialogs/CoordConstraintVisitor.h"

#include "document/items/znCoordinateConstraint.h"
#include "document/items/znPoint.h"
#include "document/znDoc.h"
#include "engine/nodes/CanonicalComparison.h"
#include "engine/nodes/RVVariable.h"
#include "export/appui/znAppletObjectCreator.h"
#include "geometry/solver/gobject_kind.h"
#include "geometry/symbolic/VectorSymEdge.h"

// Refills the one list on each call, so a reference from an earlier call shows the new content and
// iterators into it must not be kept.
const std::vector<CoordConstraintVisitor::Entry>& CoordConstraintVisitor::Collect() {
  entries_.clear();
  if (document_ && document_->GetEngine()) document_->Accept(*this, 1);
  return entries_;
}

void CoordConstraintVisitor::VisitCoordinateConstraint(znCoordinateConstraint& item,
                                                       const znItemHandle&) {
  gobject* relation = znAppletObjectCreator::LiveGeometry(item);
  VectorSymEdge* value = relation && relation->kind() == gk_coordinates
                             ? VectorSymEdge::ForRelation(relation)
                             : nullptr;
  // Both components are read below, so a value with fewer than two is refused first.
  if (!value || value->ComponentCount() < 2) return;
  const SymScalar x = value->Component(0), y = value->Component(1);
  const auto* xVariable = dynamic_cast<const RVVariable*>(x.Node());
  const auto* yVariable = dynamic_cast<const RVVariable*>(y.Node());
  // Each coordinate must be a bare variable: (u, v) passes, while (u, 2v) and (u, 3) do not. (u,
  // u) is refused too, as one variable cannot follow two independent drag directions.
  if (!xVariable || !yVariable || x.Compare(y, CanonicalComparison()) == CompareResult::Equal)
    return;
  const std::shared_ptr<znItem> parent = item.GetParent(0).lock();
  // Visibility is that of the constrained item, not of the constraint.
  if (!parent || !parent->GetDisplayProperties()->GetVisible(parent->GetDisplayCategory())) return;
  // Size 0 and a null point remain when the parent is not a point item; the entry is still kept.
  Entry entry{xVariable->Name(), yVariable->Name(), ZQReal(0), gobject_ptr()};
  if (auto* point = dynamic_cast<znPoint*>(parent.get())) {
    entry.pointSize = ZQReal(static_cast<double>(
        point->GetDisplayProperties()->GetPointSize(point->GetDisplayCategory())));
    gobject* object = znAppletObjectCreator::LiveGeometry(*point);
    if (object && object->kind() == gk_point) entry.point = gobject_ptr(object);
  }
  entries_.push_back(entry);
}
