// The manager of the congruence groups.
#include "document/znCongruenceConstraintManager.h"

#include "document/items/znCongruenceConstraint.h"
#include "document/items/znItemCast.h"
#include "geometry/symbolic/SymFigureEngine.h"

// Supplies what is particular to congruence in the shared group handling: the engine relation for
// a pair, the item that wraps a relation, and the test for an item of this kind. An engine other
// than a SymFigureEngine yields a null relation.
gobject_ptr znCongruenceConstraintManager::MakeRelation(figure_engine& engine, gobject* a,
                                                        gobject* b) const {
  auto* facade = dynamic_cast<SymFigureEngine*>(&engine);
  return facade ? facade->add_congruence(a, b) : gobject_ptr();
}

std::shared_ptr<znMultiConstraintBase> znCongruenceConstraintManager::MakeGroup(
    const gobject_ptr& relation) const {
  return std::make_shared<znCongruenceConstraint>(relation);
}

// Null for an item of another kind.
znMultiConstraintBase* znCongruenceConstraintManager::AsGroup(znItem& item) const {
  return AsPtr<znCongruenceConstraint>(&item);
}
