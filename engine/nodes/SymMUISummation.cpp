// Symbolic big-operator layouts: a summation or integral sign with its limits and its body.
#include "engine/nodes/SymMUISummation.h"

#include "engine/core/AlgebraException.h"
#include "engine/nodes/SymMUIAligner.h"
#include "engine/nodes/SymMathDisplaySystem.h"
#include "engine/nodes/SymScalarArithmetic.h"

void SymMUISummation::Measure(std::int32_t level) {
  const WalkDepthGuard depth;
  SymMUIBox& box = Box();
  box.offsetX = SymScalar(0);
  box.offsetY = SymScalar(0);
  first_->Measure(level + 1);
  second_->Measure(level + 1);
  third_->Measure(level);
  SymMUIBox& upper = first_->Box();
  SymMUIBox& lower = second_->Box();
  SymMUIBox& body = third_->Box();
  sign_ = SymMUIBox();
  SignSize(level, sign_.width, sign_.height);

  const SymColumnAligner column{SymScalar(0)};
  SymCentreHorizontally(upper, sign_, box);
  column.Align(upper, sign_, box);
  // The column of upper limit and sign against the lower limit: the narrower is centred.
  SymMUIBox block = box;
  SymCentreHorizontally(block, lower, box);
  upper.offsetX = upper.offsetX + block.offsetX;
  sign_.offsetX = sign_.offsetX + block.offsetX;
  column.Align(block, lower, box);
  box.axis = upper.height + sign_.height / SymScalar(2);

  block = box;
  SymRowAligner(SymScalar(0)).Align(block, body, box);
  block = box;
  SymAlignOnAxis(block, body, box);

  SymScalar down = upper.offsetY;
  if (body.offsetY.Value().value < down.Value().value) down = body.offsetY;
  for (SymScalar* offset : {&sign_.offsetY, &upper.offsetY, &lower.offsetY, &body.offsetY})
    *offset = *offset - down;
  box.axis = box.axis - down;
  box.height = box.height - down;
  IntroduceBoxVariables(box);
}

void SymMUISummation::Place(std::int32_t level, const SymScalar& x, const SymScalar& y) {
  const WalkDepthGuard depth;
  const SymScalar cornerX = CornerX(x), cornerY = CornerY(y);
  first_->Place(level + 1, cornerX, cornerY);
  second_->Place(level + 1, cornerX, cornerY);
  third_->Place(level, cornerX, cornerY);
  StorePlacedCorner(cornerX, cornerY);
}

void SymMUISummation::Draw(std::int32_t level, const SymScalar& x, const SymScalar& y,
                           SymScalarList& dependencies) {
  const WalkDepthGuard depth;
  // Unlike every other layout, the corner is left unnamed here.
  const SymScalar cornerX = CornerX(x), cornerY = CornerY(y);
  first_->Draw(level + 1, cornerX, cornerY, dependencies);
  second_->Draw(level + 1, cornerX, cornerY, dependencies);
  DrawSign(level, cornerX + sign_.offsetX, cornerY + sign_.offsetY);
  third_->Draw(level, cornerX, cornerY, dependencies);
  StoreDrawnCorner(cornerX, cornerY);
  dependencies.Append(sign_.offsetX);
  dependencies.Append(sign_.offsetY);
  dependencies.Append(cornerX);
  dependencies.Append(cornerY);
}

SymScalar SymMUISummation::SignExtent(std::int32_t level) const {
  return RequireSymMathDisplay().SumSignExtent(level);
}

void SymMUISummation::DrawSign(std::int32_t level, const SymScalar& x, const SymScalar& y) const {
  RequireSymMathDisplay().DrawSumSign(SymScalar(level), x, y);
}

void SymMUISummation::SignSize(std::int32_t level, SymScalar& width, SymScalar& height) const {
  RequireSymMathDisplay().LargeOperatorSize(level, width, height);
}

void SymMUIIntegration::SignSize(std::int32_t level, SymScalar& width, SymScalar& height) const {
  RequireSymMathDisplay().IntegralSignSize(level, width, height);
}

SymScalar SymMUIIntegration::SignExtent(std::int32_t level) const {
  return RequireSymMathDisplay().IntegralSignExtent(level);
}

void SymMUIIntegration::DrawSign(std::int32_t level, const SymScalar& x, const SymScalar& y) const {
  RequireSymMathDisplay().DrawIntegralSign(SymScalar(level), x, y);
}
