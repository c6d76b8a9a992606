// The symbolic three-point congruence: two segments from a common end with the same length.
#pragma once

#include <memory>

#include <cstdint>

#include "geometry/solver/gcongruence3.h"
#include "geometry/symbolic/SymBasicGeomObj.h"
#include "geometry/symbolic/SymGTwin.h"

class SymFormula;

// The steps stay those of the numeric congruence; the distance links carry exact values.
class SymGCongruence3 : public SymGTwin<gcongruence3>, public SymGCongruence {
 public:
  // The formula is the engine's (may be null).
  SymGCongruence3(SymFormula* formula, gobject* first_segment, gobject* second_segment,
                  gobject* common);
  ~SymGCongruence3() override;

  // A twin over the given segments, with the same formula.
  gobject_ptr make_copy(gobject* first, gobject* second, gobject* common) const override;

  // The two segments given at construction.
  gobject* FirstEnd() const { return first_segment(); }
  gobject* SecondEnd() const { return second_segment(); }
  // The first segment's index (its tag); -1 without one.
  std::int32_t FirstEndIndex() const;
  // The numeric congruence's choice, each step taken by its exact twin.
  bool choose_step(std::unique_ptr<construction>& step, bool create) override;

 protected:
  edge_ptr make_link(std::int32_t i) override;
};
