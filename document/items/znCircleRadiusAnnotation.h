// A circle-radius annotation: a typed formula shown as the label of a circle's radius.
#pragma once

#include "document/items/znAnnotation.h"
#include "document/items/znCircleRadius.h"
#include "document/items/znSelectionMark.h"

class znCircleRadiusAnnotation : public znCircleRadius, public znAnnotation {
 public:
  znCircleRadiusAnnotation(const znItemHandle& circle, const MUIObjectPtr& formula);
  znQuantityRole GetRole() const override { return znQuantityRole::annotation; }
  void Accept(znItemVisitor& visitor, const znItemHandle& self) override;
  bool IsSelected() const override { return selected; }
  void SetSelected(bool select) override { selected = select; }
  znResult GetValue() override { return znResult(); }
  void SetExpression(const MUIObjectPtr& formula) override { expression = formula; }
  MUIObjectPtr GetExpression() const override { return expression; }

  znSelectionFlag selected;
  MUIObjectPtr expression;
};
