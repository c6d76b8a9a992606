// The equation lookup: the first equation constraint or measure of a form on a curve object.
#pragma once

#include <cstdint>

#include "document/items/znItemVisitor.h"
#include "document/znDoc.h"

class znEquation;

class znDoc::FindEquivalentEquationVisitor final : public znItemVisitor {
 public:
  FindEquivalentEquationVisitor(gobject_ptr curve, std::int32_t form)
      : curve_(std::move(curve)), form_(form) {}
  znItemHandle GetFound() const { return found_; }
  void VisitEquationConstraint(znEquationConstraint& item, const znItemHandle& self) override;
  void VisitEquationMeasure(znEquationMeasure& item, const znItemHandle& self) override;

 private:
  void Compare(znEquation& item, const znItemHandle& self);

  znItemHandle found_;
  gobject_ptr curve_;
  std::int32_t form_;
};
