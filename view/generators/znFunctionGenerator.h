// The function command's generators: the graph its dialog asks for, then the equation
// constraint that holds the graph to its formula.
#pragma once

#include "document/items/znItem.h"
#include "view/generators/znItemGenerator.h"

class znDrawView::FunctionGenerator final : public znDrawView::ItemGenerator {
 public:
  FunctionGenerator();
  // Empty when the dialog is cancelled or its form is unknown.
  znItemHandle Generate(znDoc& document) override;

  znItemHandle createdFunction;
};

class znDrawView::FunctionEquationConstraintGenerator final : public znDrawView::ItemGenerator {
 public:
  // The flag 0 asks for the constraint's result at once.
  FunctionEquationConstraintGenerator(znItemHandle function, std::int32_t flag);
  znItemHandle Generate(znDoc& document) override;
  bool WantsImmediateResult() const override { return flag_ == 0; }

 private:
  znItemHandle function_;
  std::int32_t flag_;
};
