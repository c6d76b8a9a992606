// The congruence and parallel managers: what differs between them is the group's class and the
// engine's relation.
#include "document/items/znCongruenceConstraint.h"
#include "document/items/znItemCast.h"
#include "document/items/znParallelConstraint.h"
#include "document/znGroupConstraintManager.h"
#include "geometry/symbolic/SymFigureEngine.h"

namespace {

// The engine's relation between the two objects; empty when the engine is not the symbolic one.
gobject_ptr RelateInSymbolicEngine(figure_engine& engine, gobject* a, gobject* b,
                                   gobject_ptr (SymFigureEngine::*add)(gobject*, gobject*)) {
  // The cast asks for the engine's run-time type, so with any other engine the pointer is null and
  // the pair gets an empty relation instead of a call on the wrong class.
  auto* facade = dynamic_cast<SymFigureEngine*>(&engine);
  return facade ? (facade->*add)(a, b) : gobject_ptr();
}

}  // namespace

template <>
gobject_ptr znGroupConstraintManagerOf<znCongruenceConstraint>::MakeRelation(figure_engine& engine,
                                                                             gobject* a,
                                                                             gobject* b) const {
  // The member pointer picks the engine call, so the two specializations share the cast and its
  // empty result.
  return RelateInSymbolicEngine(engine, a, b, &SymFigureEngine::add_congruence);
}

// Parallelism reaches the engine as an angle of zero between the two members, passed in the order
// given.
template <>
gobject_ptr znGroupConstraintManagerOf<znParallelConstraint>::MakeRelation(figure_engine& engine,
                                                                           gobject* a,
                                                                           gobject* b) const {
  return RelateInSymbolicEngine(engine, a, b, &SymFigureEngine::add_zero_angle);
}

// The bodies of this and AsGroup can stay out of the header because the explicit instantiations at
// the end emit them for both group classes.
template <class Group>
std::shared_ptr<znMultiConstraintBase> znGroupConstraintManagerOf<Group>::MakeGroup(
    const gobject_ptr& relation) const {
  return std::make_shared<Group>(relation);
}

template <class Group>
znMultiConstraintBase* znGroupConstraintManagerOf<Group>::AsGroup(znItem& item) const {
  return AsPtr<Group>(&item);
}

// MakeRelation has no general body, so its two specializations must be declared before these
// instantiations. The header's extern lines suppress implicit instantiation elsewhere, which makes
// this the place that supplies the code; another group class needs its own specialization, extern
// line and instantiation.
template class znGroupConstraintManagerOf<znCongruenceConstraint>;
template class znGroupConstraintManagerOf<znParallelConstraint>;
