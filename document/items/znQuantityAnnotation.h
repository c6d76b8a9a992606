// The annotation role written once over the quantity: a typed formula shown as the quantity's
// label; it neither drives nor measures the figure.
#pragma once

#include "document/items/znAnnotation.h"
#include "document/items/znSelectionMark.h"

// Each quantity's annotation derives from it, keeping its constructor and what it adds.
template <class Quantity>
class znQuantityAnnotation : public Quantity, public znAnnotation {
 public:
  znQuantityRole GetRole() const override { return znQuantityRole::annotation; }
  void SetOwnSelected(bool select) override { selected = select; }
  bool IsOwnSelected() const override { return selected; }
  znResult GetValue() override { return znResult(); }

  void SetExpression(const MUIObjectPtr& formula) override { expression = formula; }
  MUIObjectPtr GetExpression() const override { return expression; }

  znSelectionFlag selected;
  MUIObjectPtr expression;

 protected:
  // The quantity on its parents, exact, labelled by the formula.
  template <class... Parents>
  explicit znQuantityAnnotation(const MUIObjectPtr& formula, const Parents&... parents)
      : Quantity(parents...), expression(formula) {
    this->resultMode = 0;
  }
};
