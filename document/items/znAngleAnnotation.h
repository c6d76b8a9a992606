// An angle annotation: a typed formula shown as the label of one angle between two lines.
#pragma once

#include "document/items/znAngle.h"
#include "document/items/znAnnotation.h"
#include "document/items/znSelectionMark.h"

class znAngleAnnotation : public znAngle, public znAnnotation {
 public:
  // The record starts from the angle marking the last annotation was given.
  znAngleAnnotation(const tqAngleQuadrant& quadrant, const znItemHandle& line0,
                    const znItemHandle& line1, const MUIObjectPtr& formula);

  znQuantityRole GetRole() const override { return znQuantityRole::annotation; }
  void Accept(znItemVisitor& visitor, const znItemHandle& self) override;
  // Keeps the congruence style, tic count and arrowheads for the next angle annotation.
  void RememberDisplayProperties(const znDisplayProperties& properties) override;
  void SetOwnSelected(bool select) override { selected = select; }
  bool IsOwnSelected() const override { return selected; }
  znResult GetValue() override { return znResult(); }

  void SetExpression(const MUIObjectPtr& formula) override { expression = formula; }
  MUIObjectPtr GetExpression() const override { return expression; }

  // Forgets what was remembered (a new program run starts from the category's defaults).
  static void ForgetRememberedProperties();

  znSelectionFlag selected;
  MUIObjectPtr expression;
};
