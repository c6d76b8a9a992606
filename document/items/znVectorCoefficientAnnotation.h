// The vector-coefficient annotation: a typed formula shown beside a vector, constraining and
// measuring nothing.
#pragma once

#include "document/items/znAnnotation.h"
#include "document/items/znSelectionMark.h"
#include "document/items/znVectorCoefficient.h"

class znVectorCoefficientAnnotation : public znVectorCoefficient, public znAnnotation {
 public:
  znVectorCoefficientAnnotation(const znItemHandle& vector, const MUIObjectPtr& formula);
  ~znVectorCoefficientAnnotation() override;

  void Accept(znItemVisitor& visitor, const znItemHandle& self) override;
  int GetDisplayCategory() const override { return 25; }
  znItemClass GetItemClass() const override { return znItemClass::annotation; }
  bool IsSelected() const override { return selected; }
  void SetSelected(bool select) override { selected = select; }
  wxString GetTypeName() const override;

  void SetExpression(const MUIObjectPtr& formula) override { expression = formula; }
  MUIObjectPtr GetExpression() const override { return expression; }
  // The annotation holds no value: always empty.
  wxString GetValueText() const { return wxString(); }

  MUIObjectPtr expression;
  znSelectionFlag selected;
};
