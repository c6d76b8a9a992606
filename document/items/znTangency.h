// The tangency constraint: two curves touch, through one tangency, conic-tangency or
// curve-tangent relation of the engine; with the geometry of its mark.
#pragma once

#include "document/items/tqAngleQuadrant.h"
#include "document/items/znRelationConstraint.h"
#include "geometry/numeric/s_line.h"

// Where the tangency mark goes: the tangent and normal lines at the point of contact and two
// reference points the renderer draws from.
struct znTangencyMarkGeometry {
  s_line tangent;
  s_line normal;
  s_point contact = s_point(0, 0);
  s_point reference1 = s_point(0, 0);
  s_point reference2 = s_point(0, 0);
};

class znTangency : public znRelationConstraint {
 public:
  // The point item, when the add gave one, is kept for the item's lifetime.
  znTangency(const gobject_ptr& relation, const znItemHandle& tangencyPoint);

  void Accept(znItemVisitor& visitor, const znItemHandle& self) override;
  // The items of the first and the second object.
  void GetParents(std::list<znItemHandle>& parents, const znItemLookup* lookup) const override;
  wxString GetTypeName() const override;

  // The relation when it is a tangency of one of the three kinds; null otherwise.
  gobject* GetEdge() const;
  gobject_ptr GetFirstObject() const;
  gobject_ptr GetSecondObject() const;
  // The point of contact of a curve tangent; empty for the other kinds.
  gobject_ptr GetTangencyPoint() const;
  bool Joins(const gobject* a, const gobject* b) const;
  // Fills the mark; false without a tangency relation (the record then stays as it was) and
  // also for the curve and conic cases, whose record the renderer still uses.
  bool ComputeMarkGeometry(znTangencyMarkGeometry& mark) const;

  znItemHandle extraParent;
  // The quadrant callers keep with the tangency; the mark never reads or writes it.
  tqAngleQuadrant markQuadrant = tqAngleQuadrant(true, true, false);
};
