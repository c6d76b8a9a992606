// The value an in-place edit of a value-carrying item starts from.
#pragma once

#include <cstdint>

#include "document/znItemVisitor.h"
#include "engine/simplify/SymExpression.h"

class znResult;

class znItemValueVisitor : public znItemVisitor {
 public:
  explicit znItemValueVisitor(std::int32_t valueIndex) : index(valueIndex) {}

  void VisitAngleConstraint(znAngleConstraint& item, const znItemHandle& self) override;
  void VisitCircleRadiusConstraint(znCircleRadiusConstraint& item,
                                   const znItemHandle& self) override;
  void VisitCoordinateConstraint(znCoordinateConstraint& item, const znItemHandle& self) override;
  void VisitDirectionConstraint(znDirectionConstraint& item, const znItemHandle& self) override;
  void VisitDistanceConstraint(znDistanceConstraint& item, const znItemHandle& self) override;
  void VisitEquationConstraint(znEquationConstraint& item, const znItemHandle& self) override;
  void VisitExpression(znExpression& item, const znItemHandle& self) override;
  void VisitFunctionEquationConstraint(znFunctionEquationConstraint& item,
                                       const znItemHandle& self) override;

  // Empty for every class without a value of its own.
  SymExpression value;
  std::int32_t index;

 private:
  // The result's latest value in the current angle mode's form.
  void Take(const znResult& result);
};
