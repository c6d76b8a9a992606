// The function items drawn as (x(t), y(t)).
#include "document/items/znComponentCurve.h"

#include "engine/simplify/Graph.h"

// Builds the graphs of items drawn as coordinate pairs. Both builders first let DrawnComponents
// fill the parameter and coordinates, so an override there changes the plain graph and the one at
// a driver value alike.
std::unique_ptr<Graph> znComponentCurve::MakeGraph() const {
  SymScalar t, x, y;
  DrawnComponents(t, x, y);
  return MakeParametricGraph(x, y, t);
}

std::unique_ptr<Graph> znComponentCurve::MakeGraphAtParameter(const SymScalar& driver,
                                                              const ZQReal& value) const {
  SymScalar t, x, y;
  DrawnComponents(t, x, y);
  return MakeParametricGraphAt(x, y, t, driver, value);
}
