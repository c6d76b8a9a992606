// The symbolic incidence relation.
#include "geometry/symbolic/SymIncidence.h"

SymIncidence::~SymIncidence() = default;

edge_ptr SymIncidence::make_like(gobject* first, gobject* second) const {
  return edge_ptr(new SymIncidence(first, second));
}
