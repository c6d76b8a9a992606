// The vector-coefficient annotation: a typed formula shown beside a vector, constraining and
// measuring nothing.
#pragma once

#include "document/items/znMarkAnnotation.h"
#include "document/items/znVectorCoefficient.h"

class znVectorCoefficientAnnotation : public znMarkAnnotation<znVectorCoefficient> {
 public:
  znVectorCoefficientAnnotation(const znItemHandle& vector, const MUIObjectPtr& formula);

  void Accept(znItemVisitor& visitor, const znItemHandle& self) override;
  wxString GetTypeName() const override;

  void SetExpression(const MUIObjectPtr& formula) override { expression = formula; }
  MUIObjectPtr GetExpression() const override { return expression; }
  // The annotation holds no value: always empty.
  wxString GetValueText() const { return wxString(); }

  MUIObjectPtr expression;
};
