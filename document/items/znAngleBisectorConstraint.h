// An angle-bisector constraint: keeps a line on the bisector of one sector of two lines,
// through the engine's bisector object.
#pragma once

#include "document/items/tqAngleQuadrant.h"
#include "document/items/znItem.h"

class znAngleBisectorConstraint : public znItem {
 public:
  explicit znAngleBisectorConstraint(const gobject_ptr& bisector);

  void Accept(znItemVisitor& visitor, const znItemHandle& self) override;
  int GetDisplayCategory() const override;
  znItemClass GetItemClass() const override;
  znConstraintKind GetConstraintKind() const override;
  wxString GetTypeName() const override;
  gobject_ptr GetGeometry() const override { return bisector_; }
  // The items bound to the first and the second line, in that order.
  void GetParents(std::list<znItemHandle>& parents, const znItemLookup* lookup) const override;

  // The sector from the object's two signs; (1, 1, 0) unless it is a bisector of two lines.
  tqAngleQuadrant GetQuadrant() const;
  // A bisector of a and b in either order, and of c when c is given.
  bool Matches(const gobject_ptr& a, const gobject_ptr& b, const gobject_ptr& c) const;
  // Matches, in the quadrant or in the one with both forward flags inverted.
  bool MatchesQuadrant(const gobject_ptr& a, const gobject_ptr& b, const tqAngleQuadrant& quadrant,
                       const gobject_ptr& c) const;
  gobject_ptr GetFirstLine() const;
  gobject_ptr GetSecondLine() const;
  gobject_ptr GetThirdObject() const;

 private:
  gobject_ptr bisector_;
};
