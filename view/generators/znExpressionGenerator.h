// The generators of the expression tool: a formula, or a formula annotation, placed where the
// user clicked, whose text the user types at once.
#pragma once

#include <cstdint>

#include "document/items/znItem.h"
#include "geometry/numeric/s_vector.h"
#include "view/generators/znItemGenerator.h"

class znDrawView::ExpressionGenerator : public znDrawView::ItemGenerator {
 public:
  // At the page position; the flag 0 asks for the result at once.
  ExpressionGenerator(const s_point& pagePosition, std::int32_t flag);

  znItemHandle Generate(znDoc& document) override;
  bool WantsImmediateResult() const override { return expressionFlag == 0; }

  s_point position;
  std::int32_t expressionFlag;

 protected:
  ExpressionGenerator(const znGeneratorRow& row, const s_point& pagePosition, std::int32_t flag);
};

class znDrawView::ExpressionAnnotationGenerator final : public znDrawView::ExpressionGenerator {
 public:
  ExpressionAnnotationGenerator(const s_point& pagePosition, std::int32_t flag);

  znItemHandle Generate(znDoc& document) override;
};
