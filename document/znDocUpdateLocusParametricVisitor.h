// The document-wide run that refreshes every locus's parametric form from the engine.
#pragma once

#include "document/items/znItemVisitor.h"

class SymFigureEngine;

class znDocUpdateLocusParametricVisitor : public znItemVisitor {
 public:
  explicit znDocUpdateLocusParametricVisitor(SymFigureEngine* engine) : engine_(engine) {}
  void VisitLocus(znLocus& item, const znItemHandle& self) override;

 private:
  SymFigureEngine* engine_;
};
