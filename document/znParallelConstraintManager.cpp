// The manager of the parallel groups.
#include "document/znParallelConstraintManager.h"

#include "document/items/znItemCast.h"
#include "document/items/znParallelConstraint.h"
#include "geometry/symbolic/SymFigureEngine.h"

// Supplies the three steps in which the parallel kind differs from the shared group manager: the
// engine relation for a pair, the group item over that relation, and the recognition of such an
// item.
gobject_ptr znParallelConstraintManager::MakeRelation(figure_engine& engine, gobject* a,
                                                      gobject* b) const {
  // An engine of another class fails the cast, and the caller gets an empty relation.
  auto* facade = dynamic_cast<SymFigureEngine*>(&engine);
  return facade ? facade->add_zero_angle(a, b) : gobject_ptr();
}

std::shared_ptr<znMultiConstraintBase> znParallelConstraintManager::MakeGroup(
    const gobject_ptr& relation) const {
  return std::make_shared<znParallelConstraint>(relation);
}

znMultiConstraintBase* znParallelConstraintManager::AsGroup(znItem& item) const {
  return AsPtr<znParallelConstraint>(&item);
}
