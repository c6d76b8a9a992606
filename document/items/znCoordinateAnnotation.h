// A coordinate annotation: a typed formula shown as the label of a point.
#pragma once

#include "document/items/znAnnotation.h"
#include "document/items/znCoordinate.h"
#include "document/items/znSelectionMark.h"

class znCoordinateAnnotation : public znCoordinate, public znAnnotation {
 public:
  znCoordinateAnnotation(const znItemHandle& point, const MUIObjectPtr& formula);

  znQuantityRole GetRole() const override { return znQuantityRole::annotation; }
  void Accept(znItemVisitor& visitor, const znItemHandle& self) override;
  bool IsSelected() const override { return selected; }
  void SetSelected(bool select) override { selected = select; }
  znResult GetValue() override { return znResult(); }

  void SetExpression(const MUIObjectPtr& formula) override { expression = formula; }
  MUIObjectPtr GetExpression() const override { return expression; }

  MUIObjectPtr expression;
  znSelectionFlag selected;
};
