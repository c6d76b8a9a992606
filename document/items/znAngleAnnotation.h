// An angle annotation: a typed formula shown as the label of one angle between two lines.
#pragma once

#include "document/items/znAngle.h"
#include "document/items/znQuantityAnnotation.h"

class znAngleAnnotation : public znQuantityAnnotation<znAngle> {
 public:
  // The record starts from the angle marking the last annotation was given.
  znAngleAnnotation(const tqAngleQuadrant& quadrant, const znItemHandle& line0,
                    const znItemHandle& line1, const MUIObjectPtr& formula);

  void Accept(znItemVisitor& visitor, const znItemHandle& self) override;
  // Keeps the congruence style, tic count and arrowheads for the next angle annotation.
  void RememberDisplayProperties(const znDisplayProperties& properties) override;

  // Forgets what was remembered (a new program run starts from the category's defaults).
  static void ForgetRememberedProperties();
};
