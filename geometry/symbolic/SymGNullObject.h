// The symbolic null object: a graph object with no geometry that carries only a visibility
// condition, for expressions, annotations and traces.
#pragma once

#include "geometry/solver/gnull_gobject.h"
#include "geometry/symbolic/SymGTwin.h"

// The twin frame forwards every bound-expression operation to the condition.
class SymGNullObject : public SymGTwin<gnull_gobject> {
 public:
  explicit SymGNullObject(SymFormula* formula) : SymGTwin<gnull_gobject>(formula) {}
};
