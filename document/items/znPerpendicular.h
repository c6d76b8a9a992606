// The base of the perpendicular constraint and annotation: the two line items and where the
// right-angle mark sits.
#pragma once

#include <cstdint>

#include "document/items/znItem.h"

class znLine;

class znPerpendicular : public znItem {
 public:
  znPerpendicular(const znItemHandle& line1, const znItemHandle& line2);
  ~znPerpendicular() override;

  int GetDisplayCategory() const override { return 3; }
  // Straight from the two references: a line gone leaves an empty entry.
  void GetParents(std::list<znItemHandle>& parents, const znItemLookup* lookup) const override;
  wxString GetTypeName() const override;

  znItemHandle GetLine1() const { return line1_; }
  znItemHandle GetLine2() const { return line2_; }
  // The referenced line items while alive; null otherwise.
  std::shared_ptr<znLine> GetLineItem1() const;
  std::shared_ptr<znLine> GetLineItem2() const;

  // The renderer's choice of the mark's quadrant; never written to files.
  bool markSide1 = true;
  bool markSide2 = true;
  bool markFlag = false;

 private:
  znItemHandle line1_;
  znItemHandle line2_;
};
