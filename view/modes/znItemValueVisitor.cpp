// The value an in-place edit of a value-carrying item starts from.
#include "view/modes/znItemValueVisitor.h"

#include "document/results/znResult.h"
#include "document/znAngleConstraint.h"
#include "document/znAngleMode.h"
#include "document/znCircleRadiusConstraint.h"
#include "document/znCoordinateConstraint.h"
#include "document/znDirectionConstraint.h"
#include "document/znDistanceConstraint.h"
#include "document/znEquationConstraint.h"
#include "document/znExpression.h"
#include "document/znFunctionEquationConstraint.h"

void znItemValueVisitor::Take(const znResult& result) {
  value = GetValueExpression(result.GetValue(), GetAngleMode());
}

void znItemValueVisitor::VisitAngleConstraint(znAngleConstraint& item, const znItemHandle&) {
  Take(item.GetValue());
}

void znItemValueVisitor::VisitCircleRadiusConstraint(znCircleRadiusConstraint& item,
                                                     const znItemHandle&) {
  Take(item.GetValue());
}

void znItemValueVisitor::VisitCoordinateConstraint(znCoordinateConstraint& item,
                                                   const znItemHandle&) {
  Take(item.GetValue());
}

void znItemValueVisitor::VisitDirectionConstraint(znDirectionConstraint& item,
                                                  const znItemHandle&) {
  Take(item.GetValue());
}

void znItemValueVisitor::VisitDistanceConstraint(znDistanceConstraint& item, const znItemHandle&) {
  Take(item.GetValue());
}

void znItemValueVisitor::VisitEquationConstraint(znEquationConstraint& item, const znItemHandle&) {
  Take(item.GetValue());
}

void znItemValueVisitor::VisitExpression(znExpression& item, const znItemHandle&) {
  // The definition as typed, not its evaluated result.
  value = item.GetTypedExpression();
}

void znItemValueVisitor::VisitFunctionEquationConstraint(znFunctionEquationConstraint& item,
                                                         const znItemHandle&) {
  Take(item.GetValue());
}
