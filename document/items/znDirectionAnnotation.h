// A direction annotation: a typed formula shown as the label of a line's slope or direction.
#pragma once

#include "document/items/znAnnotation.h"
#include "document/items/znDirection.h"
#include "document/items/znSelectionMark.h"

class znDirectionAnnotation : public znDirection, public znAnnotation {
 public:
  znDirectionAnnotation(const znItemHandle& line, std::int32_t directionMode,
                        const MUIObjectPtr& formula);

  znQuantityRole GetRole() const override { return znQuantityRole::annotation; }
  void Accept(znItemVisitor& visitor, const znItemHandle& self) override;
  void SetOwnSelected(bool select) override { selected = select; }
  bool IsOwnSelected() const override { return selected; }
  znResult GetValue() override { return znResult(); }

  void SetExpression(const MUIObjectPtr& formula) override { expression = formula; }
  MUIObjectPtr GetExpression() const override { return expression; }

  MUIObjectPtr expression;
  znSelectionFlag selected;
};
