// The formula item: one expression placed, typeset, at a model position.
#pragma once

#include "document/items/znItem.h"
#include "engine/simplify/SymExpression.h"
#include "geometry/numeric/s_vector.h"

class znMath2D : public znItem {
 public:
  znMath2D(const s_point& at, SymExpression expression);

  void Accept(znItemVisitor& visitor, const znItemHandle& self) override;
  // The "Math" category.
  int GetDisplayCategory() const override { return 16; }
  wxString GetTypeName() const override;

  s_point GetPosition() const { return position_; }
  SymExpression GetExpression() const { return expression_; }

 private:
  s_point position_;
  SymExpression expression_;
};
