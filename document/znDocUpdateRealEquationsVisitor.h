// The document-wide run that recomputes every real equation measure from the solved figure.
#pragma once

#include "document/items/znItemVisitor.h"

class SymFigureEngine;

class znDocUpdateRealEquationsVisitor : public znItemVisitor {
 public:
  explicit znDocUpdateRealEquationsVisitor(SymFigureEngine* engine) : engine_(engine) {}
  void VisitEquationMeasure(znEquationMeasure& item, const znItemHandle& self) override;

 private:
  SymFigureEngine* engine_;
};
