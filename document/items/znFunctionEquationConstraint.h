// The function-equation constraints: a function, polar or parametric curve tied to the equation
// the user typed, shown as "Y =", "r =" or the pair of coordinate expressions.
#pragma once

#include "document/items/znEquation.h"
#include "engine/simplify/SymExpression.h"

class znFunctionEquationConstraint : public znEquation {
 public:
  // A non-empty value replaces the one taken from the edge.
  znFunctionEquationConstraint(const gobject_ptr& edge, const znItemHandle& curve,
                               const SymExpression& value, std::int32_t mode);
  ~znFunctionEquationConstraint() override;

  void Accept(znItemVisitor& visitor, const znItemHandle& self) override;
  int GetDisplayCategory() const override { return 3; }
  znItemClass GetItemClass() const override { return znItemClass::constraint; }
  wxString GetTypeName() const override;
  znConstraintKind GetConstraintKind() const override { return znConstraintKind::valued; }
  int GetResultCount() const override { return 0; }
  gobject_ptr GetGeometry() const override { return edge_; }
  // Takes a new edge and its value; a null edge is ignored.
  bool ReplaceGeometry(const gobject_ptr& edge) override;

  // A complete result holding the value.
  znResult GetValue() override;
  // The letter of the dependent side; empty for a pair of coordinates.
  virtual wxString GetDependentLetter() const = 0;
  // The equation shown: in mode 1, letter = value unless the value is an equation already.
  virtual void BuildEquation();

  // The expression with every variable equal to the function's variable (by its linear text
  // with 15 digits) replaced by that variable, and the other variables of one name made one
  // shared instance. The given expression is left as it was; an empty one gives an empty one.
  static SymExpression ConsolidateVariables(const SymExpression& expression,
                                            const SymScalar& variable);

  // The parent curve's kind; 4 without a curve parent.
  int GetFunctionKind() const;
  // Places the label with the curve's anchor held still meanwhile.
  void ForwardDrag(const s_point& point, bool withoutClearance);
  wxString GetValueText() const;

  SymExpression value;
  std::int32_t mode;
  bool dirty = true;
  // The equation record: the shown equation, and the first one it showed.
  SymExpression equation;
  SymExpression firstEquation;

 protected:
  // Takes the value from the edge when it has this class's kind.
  virtual void TakeEquation(const gobject& edge);

 private:
  gobject_ptr edge_;
};

class znCartesianFunctionEquationConstraint : public znFunctionEquationConstraint {
 public:
  QUIRELLE_ITEM_OWN_KIND(CartesianFunctionEquationConstraint)
  using znFunctionEquationConstraint::znFunctionEquationConstraint;
  wxString GetDependentLetter() const override;
};

class znPolarFunctionEquationConstraint : public znFunctionEquationConstraint {
 public:
  QUIRELLE_ITEM_OWN_KIND(PolarFunctionEquationConstraint)
  using znFunctionEquationConstraint::znFunctionEquationConstraint;
  wxString GetDependentLetter() const override;
};

// Its value is the pair (x, y) of the curve's coordinates.
class znParametricFunctionEquationConstraint : public znFunctionEquationConstraint {
 public:
  QUIRELLE_ITEM_OWN_KIND(ParametricFunctionEquationConstraint)
  znParametricFunctionEquationConstraint(const gobject_ptr& edge, const znItemHandle& curve,
                                         const SymExpression& value, std::int32_t mode);
  wxString GetDependentLetter() const override { return wxString(); }
  void BuildEquation() override;

 protected:
  void TakeEquation(const gobject& edge) override;
};
