// The symbolic image of an object under a transformation already placed, and the choice of it.
#pragma once

#include <cstdint>
#include <memory>

#include "geometry/solver/construct_transformation_image.h"
#include "geometry/symbolic/SymConstructionStep.h"

// The exact image follows the exact map of the transformation (the numbers of a numeric
// transform vertex as constants): points, circles, lines, segments, vectors and conics.
class SymConstructTransformationImage : public SymConstructionStep<construct_transformation_image> {
 public:
  SymConstructTransformationImage(SymFormula* formulas, gobject* transform_vertex, gobject* source,
                                  gobject* target, std::int32_t inverse)
      : SymConstructionStep(formulas, transform_vertex, source, target, inverse),
        transform_(transform_vertex),
        source_(source),
        inverse_(inverse) {}

  void compute() override;

 private:
  gobject_ptr transform_;
  gobject_ptr source_;
  std::int32_t inverse_;
};

// As the numeric image choice, with the exact step; without a formula library the numeric one.
bool ChooseSymbolicImageConstruction(gobject& v, edge& e, SymFormula* owner,
                                     std::unique_ptr<construction>& step, bool create);
