// The annotation role written once over the quantity: a typed formula shown as the quantity's
// label; it neither drives nor measures the figure.
#pragma once

#include "document/items/znAnnotation.h"
#include "document/items/znSelectionMark.h"

// Each quantity's annotation derives from it, keeping what it adds. Parents is what the
// quantity's constructor takes.
template <class Quantity, class Parents = typename Quantity::Parents>
class znQuantityAnnotation;

template <class Quantity, class... Parents>
class znQuantityAnnotation<Quantity, void(Parents...)> : public Quantity, public znAnnotation {
 public:
  // The quantity on its parents, exact, labelled by the formula.
  znQuantityAnnotation(Parents... parents, const MUIObjectPtr& formula)
      : Quantity(parents...), expression(formula) {
    this->resultMode = 0;
  }

  znQuantityRole GetRole() const override { return znQuantityRole::annotation; }
  void SetOwnSelected(bool select) override { selected = select; }
  bool IsOwnSelected() const override { return selected; }
  znResult GetValue() override { return znResult(); }

  void SetExpression(const MUIObjectPtr& formula) override { expression = formula; }
  MUIObjectPtr GetExpression() const override { return expression; }

  znSelectionFlag selected;
  MUIObjectPtr expression;
};
