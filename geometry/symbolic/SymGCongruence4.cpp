// The symbolic four-point congruence.
#include "geometry/symbolic/SymGCongruence4.h"

#include <utility>

#include "geometry/symbolic/SymConstructCongruenceEndpoint.h"
#include "geometry/symbolic/SymDistance.h"

SymGCongruence4::SymGCongruence4(SymFormula* formula, gobject* first_segment,
                                 gobject* second_segment)
    : SymGTwin<gcongruence4>(formula, first_segment, second_segment), SymGCongruence(this) {}

SymGCongruence4::~SymGCongruence4() = default;

gobject_ptr SymGCongruence4::make_copy(gobject* first, gobject* second, gobject*) const {
  return gobject_ptr(new SymGCongruence4(Formula(), first, second));
}

std::int32_t SymGCongruence4::FirstEndIndex() const {
  return first_segment() ? first_segment()->tag() : -1;
}

edge_ptr SymGCongruence4::make_link(std::int32_t i) {
  gobject* p = point(i);
  return p ? edge_ptr(new SymDistance(p, this, false)) : edge_ptr();
}

bool SymGCongruence4::choose_step(std::unique_ptr<construction>& step, bool create) {
  if (!gcongruence4::choose_step(step, create)) return false;
  if (create) step = ExactCongruenceStep(std::move(step), Formula());
  return true;
}
