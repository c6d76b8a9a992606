// The base of the arc-distance items: the length of an arc item along the arc, between its
// start and end points.
#pragma once

#include "document/items/znDistance.h"

// On an arc of a circle the arc is the only parent; on an arc of a conic the parents are the
// start point, the end point and the arc, so removing an end point orphans the item.
class znArcDistance : public znDistance {
 public:
  znArcDistance(const znItemHandle& startPoint, const znItemHandle& endPoint,
                const znItemHandle& arc);
  // What the constructor takes, for the roles built on the quantity.
  using Parents = void(const znItemHandle&, const znItemHandle&, const znItemHandle&);
  ~znArcDistance() override;

  znQuantityFamilyId GetFamily() const override { return znQuantityFamilyId::arc_distance; }
  bool CanConvertToConstraint() const override { return false; }
  // The arc's start point for index 0, its end point for 1; (0, 0) otherwise or when gone.
  s_point GetEndPoint(int index) const override;
  // The arc alone when it is the only parent.
  void GetParents(std::list<znItemHandle>& parents, const znItemLookup* lookup) const override;
  // As the distance items; false when the arc is the only parent.
  bool Connects(const gobject_ptr& a, const gobject_ptr& b) const override;

  // The arc is alive, has a graph object, and it is this one.
  bool HasArc(const gobject_ptr& object) const;
  gobject_ptr GetArcGeometry() const;

  znItemHandle arc;
  bool arcOnly = false;
};
