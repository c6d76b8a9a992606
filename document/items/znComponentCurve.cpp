// The function items drawn from their two components.
#include "document/items/znComponentCurve.h"

#include "engine/simplify/Graph.h"

std::unique_ptr<Graph> znComponentCurve::MakeGraph() const {
  SymScalar t, x, y;
  Components(t, x, y);
  return MakeParametricGraph(x, y, t);
}

std::unique_ptr<Graph> znComponentCurve::MakeGraphAtParameter(const SymScalar& driver,
                                                              const ZQReal& value) const {
  SymScalar t, x, y;
  Components(t, x, y);
  return MakeParametricGraphAt(x, y, t, driver, value);
}
