// The equation constraint: a line, circle or conic tied to the equation the user gave it, the
// engine's equation relation shown as its equation.
#pragma once

#include "document/items/znEquation.h"

class znEquationConstraint : public znEquation {
 public:
  znEquationConstraint(const gobject_ptr& relation, const znItemHandle& curve, std::int32_t form);
  ~znEquationConstraint() override;

  void Accept(znItemVisitor& visitor, const znItemHandle& self) override;
  int GetDisplayCategory() const override { return 3; }
  znItemClass GetItemClass() const override { return znItemClass::constraint; }
  znConstraintKind GetConstraintKind() const override { return znConstraintKind::valued; }
  int GetResultCount() const override { return 0; }
  gobject_ptr GetGeometry() const override { return relation_; }
  // Binds a line, circle or ellipse equation relation and takes its value in the item's form;
  // an ellipse has no parametric form (false, the relation stays bound).
  bool ReplaceGeometry(const gobject_ptr& relation) override;

  // A complete result holding the value.
  znResult GetValue() override;
  // The text the in-place editor starts from.
  wxString GetEquationText() const;

  znValuePtr value;

 private:
  // The line-equation style, read with the measures' defaults.
  int LineStyle() const;

  gobject_ptr relation_;
};
