// The base of the equation items: one curve parent, the form of its equation, and the result as
// shown, the value turned into the equations on the figure.
#pragma once

#include <cstdint>

#include "document/items/znAttachedItem.h"
#include "document/results/znResult.h"

class znEquation : public znAttachedItem {
 public:
  // The form of the equation: coordinates in a parameter, or one implicit equation.
  enum Form : std::int32_t { kParametric = 0, kImplicit = 1 };

  znEquation(const znItemHandle& curve, std::int32_t form);
  ~znEquation() override;

  wxString GetTypeName() const override;
  int GetResultMode() const override { return resultType; }
  bool HasValue() const override { return true; }
  // The exact expression of the value for index 0; empty otherwise.
  SymExpression GetValueExpression(int index) const override;

  virtual znResult GetValue() = 0;
  // Rebuilds the shown result when the value may have changed, or its state or name did.
  virtual void RefreshEquationDisplay();

  // The value shown as equations: X = x and Y = y of a parametric form, e = 0 of an implicit one
  // (an equation stays as it is); empty when the value has no such shape.
  static SymExpression DisplayedEquation(const SymExpression& value, std::int32_t form);
  // Whether the expression's scalar holds an equation anywhere.
  static bool IsEquationExpression(const SymExpression& expression);

  std::int32_t resultType = 0;
  std::int32_t form;
  znResult displayedResult;
  bool displayStale = true;
};
