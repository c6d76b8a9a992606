// The symbolic steps that place a reflection, rotation or dilatation from its defining objects.
#pragma once

#include <memory>

#include "geometry/solver/construct_transform.h"
#include "geometry/solver/edge.h"
#include "geometry/symbolic/SymConstructionStep.h"

// Each writes the exact defining element into its transformation, rebuilds the exact map and
// names its cells; like every transform step it leaves the target without the symbolically
// determined bit (a transformation is no position to register).
class SymConstructReflectionL : public SymConstructionStep<construct_reflection_l> {
 public:
  SymConstructReflectionL(SymFormula* formulas, gobject* target, edge* definition)
      : SymConstructionStep(formulas, target, definition), definition_(definition) {}

  void compute() override;

 private:
  edge_ptr definition_;
};

// The mirror of a point and its image: their perpendicular bisector.
class SymConstructReflectionPP : public SymConstructionStep<construct_reflection_p_p> {
 public:
  SymConstructReflectionPP(SymFormula* formulas, gobject* target, gobject* preimage, gobject* image)
      : SymConstructionStep(formulas, target, preimage, image),
        preimage_(preimage),
        image_(image) {}

  void compute() override;

 private:
  gobject_ptr preimage_;
  gobject_ptr image_;
};

// The centre of a rotation or dilatation from its centre point.
class SymConstructCentralTransformP : public SymConstructionStep<construct_central_transform_p> {
 public:
  SymConstructCentralTransformP(SymFormula* formulas, gobject* target, edge* definition)
      : SymConstructionStep(formulas, target, definition), definition_(definition) {}

  void compute() override;

 private:
  edge_ptr definition_;
};

// The step a symbolic transformation is placed by, from its open relations; false where none
// applies. Without a formula library the numeric choice.
bool ChooseSymbolicTransformConstruction(gobject& transform, SymFormula* owner,
                                         std::unique_ptr<construction>& step, bool create);
