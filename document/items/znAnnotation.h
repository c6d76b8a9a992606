// The annotation part of the quantity items: the formula the user typed, shown as the label.
#pragma once

#include <wx/string.h>

#include "engine/layout/MUIObject.h"

// An interface without state; each annotation class keeps its own formula.
class znAnnotation {
 public:
  virtual ~znAnnotation();
  virtual void SetExpression(const MUIObjectPtr& expression) = 0;
  virtual MUIObjectPtr GetExpression() const = 0;

  // The formula's linear text; empty without a formula.
  wxString GetFormulaText() const;
};
