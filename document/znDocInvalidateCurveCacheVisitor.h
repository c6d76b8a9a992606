// The document-wide run that makes every curve item drop its sampled polyline.
#pragma once

#include "document/items/znItemVisitor.h"

class znDocInvalidateCurveCacheVisitor : public znItemVisitor {
 public:
  // Cartesian functions, loci, parametric and polar curves reach the function visit.
  void VisitArc(znArc& item, const znItemHandle& self) override;
  void VisitFunction(znFunction& item, const znItemHandle& self) override;
};
