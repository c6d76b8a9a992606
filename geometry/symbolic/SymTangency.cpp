// The symbolic tangency relation.
#include "geometry/symbolic/SymTangency.h"

SymTangency::~SymTangency() = default;

edge_ptr SymTangency::make_like(gobject* first, gobject* second) const {
  return edge_ptr(new SymTangency(first, second));
}
