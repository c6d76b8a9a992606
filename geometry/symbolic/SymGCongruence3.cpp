// The symbolic three-point congruence.
#include "geometry/symbolic/SymGCongruence3.h"

#include <utility>

#include "geometry/symbolic/SymConstructCongruenceEndpoint.h"
#include "geometry/symbolic/SymDistance.h"
#include "geometry/symbolic/SymIncidence.h"

SymGCongruence3::SymGCongruence3(SymFormula* formula, gobject* first_segment,
                                 gobject* second_segment, gobject* common)
    : SymGTwin<gcongruence3>(formula, first_segment, second_segment, common),
      SymGCongruence(this) {}

SymGCongruence3::~SymGCongruence3() = default;

gobject_ptr SymGCongruence3::make_copy(gobject* first, gobject* second, gobject* common) const {
  return gobject_ptr(new SymGCongruence3(Formula(), first, second, common));
}

std::int32_t SymGCongruence3::FirstEndIndex() const {
  return first_segment() ? first_segment()->tag() : -1;
}

edge_ptr SymGCongruence3::make_link(std::int32_t i) {
  switch (i) {
    case 0: return apex ? edge_ptr(new SymIncidence(apex.Get(), this)) : edge_ptr();
    case 1: return first_end ? edge_ptr(new SymDistance(first_end.Get(), this, false)) : edge_ptr();
    case 2:
      return second_end ? edge_ptr(new SymDistance(second_end.Get(), this, false)) : edge_ptr();
    default: return gcongruence3::make_link(i);
  }
}

bool SymGCongruence3::choose_step(std::unique_ptr<construction>& step, bool create) {
  if (!gcongruence3::choose_step(step, create)) return false;
  if (create) step = ExactCongruenceStep(std::move(step), Formula());
  return true;
}
