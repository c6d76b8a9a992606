// The symbolic circle from two conditions whose radius a radius relation gives.
#pragma once

#include "geometry/symbolic/SymConstructCDD.h"

// The radius comes first from its relation; the centre is then placed as for a circle of known
// radius.
class SymConstructCDDRadius : public SymConstructCDD {
 public:
  SymConstructCDDRadius(SymFormula* formulas, gobject* target, edge* relation1, edge* relation2,
                        edge* radius);
  ~SymConstructCDDRadius() override;

  // The radius and both conditions must be known: a known radius alone would place the centre
  // from stale conditions.
  bool inputs_ready() const override;
  void compute() override;
  // As the numeric step of a given radius judges the configuration.
  bool verify() override;

 private:
  // The radius relation's exact value (its number for a numeric relation).
  SymScalar RadiusValue() const;

  edge_ptr radius_;
};
