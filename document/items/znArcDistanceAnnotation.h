// An arc-distance annotation: a typed formula shown as the label of an arc's length.
#pragma once

#include "document/items/znAnnotation.h"
#include "document/items/znArcDistance.h"
#include "document/items/znSelectionMark.h"

class znArcDistanceAnnotation : public znArcDistance, public znAnnotation {
 public:
  znArcDistanceAnnotation(const znItemHandle& startPoint, const znItemHandle& endPoint,
                          const znItemHandle& arc, const MUIObjectPtr& formula);
  znQuantityRole GetRole() const override { return znQuantityRole::annotation; }
  void Accept(znItemVisitor& visitor, const znItemHandle& self) override;
  // The distance family's masks, keeping decimal digits and precision type.
  void GetPropertyMasks(znDisplayPropertyMask& extra,
                        znDisplayPropertyMask& allowed) const override;
  bool IsSelected() const override { return selected; }
  void SetSelected(bool select) override { selected = select; }
  znResult GetValue() override { return znResult(); }
  void SetExpression(const MUIObjectPtr& formula) override { expression = formula; }
  MUIObjectPtr GetExpression() const override { return expression; }

  znSelectionFlag selected;
  MUIObjectPtr expression;
};
