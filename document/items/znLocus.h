// The locus item: the curve a point traces as one of the user's variables runs over the
// domain, with its own parametric form refreshed from the engine after every solve.
#pragma once

#include <cstdint>

#include "document/items/znComponentCurve.h"

class SymFigureEngine;

class znLocus : public znComponentCurve {
 public:
  znLocus(const gobject_ptr& object, const ZQReal& domainMinimum, const ZQReal& domainMaximum,
          std::int32_t kind = -1);
  ~znLocus() override;

  void Accept(znItemVisitor& visitor, const znItemHandle& self) override;
  wxString GetTypeName() const override;
  // Not shown while constant; otherwise the item rule (the cache is not consulted).
  bool IsShown(const znItemLookup* lookup, bool includeHidden) const override;
  // Takes the new locus object.
  bool ReplaceGeometry(const gobject_ptr& object) override;
  int GetFunctionKind() const override { return kLocus; }

  // The parametric form from the engine; constant when neither coordinate holds the variable.
  // Nothing without an engine.
  void UpdateParametric(SymFigureEngine* engine);
  // The object whose locus or envelope this is; null otherwise.
  gobject* GetTracedPoint() const;
  // Same traced object, a variable equal under the canonical order, and the same kind.
  bool IsSameLocus(const gobject* point, const SymScalar& variable, std::int32_t kind) const;

  SymScalar x = SymScalar(0);
  SymScalar y = SymScalar(0);
  std::int32_t locusKind;
  bool parametricValid = false;
  bool constant = false;

 protected:
  // (x(t), y(t)) of the parametric form in the locus's variable.
  void DrawnComponents(SymScalar& t, SymScalar& first, SymScalar& second) const override;
};
