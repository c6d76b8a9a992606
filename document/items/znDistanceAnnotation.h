// A distance annotation: a typed formula shown as the label between two items; it neither
// drives nor measures the figure.
#pragma once

#include "document/items/znAnnotation.h"
#include "document/items/znDistance.h"
#include "document/items/znSelectionMark.h"

class znDistanceAnnotation : public znDistance, public znAnnotation {
 public:
  znDistanceAnnotation(const znItemHandle& parent0, const znItemHandle& parent1,
                       const MUIObjectPtr& formula);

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
