// The ratio variables of proportional and animated points, with the objects they join.
#include "export/dialogs/PointProportionalVisitor.h"

#include <algorithm>

#include "document/items/znPointProportional.h"
#include "document/znDoc.h"
#include "engine/nodes/RVVariable.h"
#include "export/appui/znAppletObjectCreator.h"
#include "geometry/solver/gderived_relation.h"
#include "geometry/solver/gobject_kind.h"
#include "geometry/solver/gon_curve.h"
#include "geometry/symbolic/QuantitativeSymEdge.h"

const std::vector<PointProportionalVisitor::Entry>& PointProportionalVisitor::Collect() {
  entries_.clear();
  if (document_ && document_->GetEngine()) document_->Accept(*this, 1);
  return entries_;
}

// The list holds engine kind values, so it must stay in step with the kind numbering. A null path
// is never draggable.
bool PointProportionalVisitor::IsDraggablePath(const gobject* path) {
  static constexpr std::int32_t kPaths[] = {5, 6, 7, 14, 18, 19, 22, 23, 24, 25, 26, 27};
  return path && std::find(std::begin(kPaths), std::end(kPaths), path->kind()) != std::end(kPaths);
}

// Collects afresh on each call, which replaces the contents of any list obtained from Collect
// before.
bool PointProportionalVisitor::IsDraggableVariable(const ZQName& name) {
  // Collect runs once per loop, not once per entry. Several entries may share a name; the search
  // goes on past those with an unsuitable path until one fits.
  for (const Entry& entry : Collect())
    // By the text form, as the rows and their records are keyed.
    if (entry.name->ToStringText() == name->ToStringText() && IsDraggablePath(entry.path.Get()))
      return true;
  return false;
}

void PointProportionalVisitor::VisitPointProportional(znPointProportional& item,
                                                      const znItemHandle&) {
  gobject* relation = znAppletObjectCreator::LiveGeometry(item);
  if (!relation) return;
  const std::int32_t kind = relation->kind();
  // The kind must be settled here, because the static casts below rely on it being one of these
  // two.
  if (kind != gk_animation && kind != gk_proportional_point) return;
  QuantitativeSymEdge* value = QuantitativeSymEdge::ForRelation(relation);
  if (!value) return;
  const SymScalar ratio = value->ValueRef();
  const auto* variable = dynamic_cast<const RVVariable*>(ratio.Node());
  // A ratio that is a number or an expression, such as 0.5 or 2t, has no variable node at its root
  // and gives no entry.
  if (!variable) return;
  // The value stays 0 in this visit; only the name and the joined objects are filled in.
  Entry entry{variable->Name(), ZQReal(0), gobject_ptr(), gobject_ptr(), gobject_ptr()};
  // An animation joins two objects, so third stays null.
  if (kind == gk_animation) {
    const auto* animation = static_cast<const ganimation*>(relation);
    entry.first = gobject_ptr(animation->first_end());
    entry.path = gobject_ptr(animation->second_end());
  } else {
    const auto* proportional = static_cast<const gproportionalpoint*>(relation);
    entry.first = proportional->member1;
    // The members are not taken in order: the third is the path and the second goes into third.
    // Swapping them would make IsDraggablePath test the wrong object.
    entry.path = proportional->member3;
    entry.third = proportional->member2;
  }
  entries_.push_back(entry);
}
