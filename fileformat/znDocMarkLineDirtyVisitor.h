// After a file is opened in another line-equation style than the program's: the equation
// measures that follow the default style compute their results again.
#pragma once

#include "document/items/znItemVisitor.h"

class znEquationMeasure;

class znDocMarkLineDirtyVisitor : public znItemVisitor {
 public:
  void VisitEquationMeasure(znEquationMeasure& item, const znItemHandle& self) override;
  int marked = 0;
};
