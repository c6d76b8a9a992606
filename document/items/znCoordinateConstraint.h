// A coordinate constraint: fixes a point's two coordinates through the engine's coordinates
// relation.
#pragma once

#include "document/items/znCoordinate.h"
#include "document/items/znQuantityRelation.h"

class znCoordinateConstraint : public znCoordinate {
 public:
  znCoordinateConstraint(const gobject_ptr& relation, const znItemHandle& point,
                         const znValuePtr& value = nullptr);

  znQuantityRole GetRole() const override { return znQuantityRole::constraint; }
  void Accept(znItemVisitor& visitor, const znItemHandle& self) override;
  // Whether the item took the object: only a coordinates relation is taken.
  bool ReplaceGeometry(const gobject_ptr& object) override { return relation.Bind(object); }
  gobject_ptr GetGeometry() const override { return relation.Relation(); }
  bool IsListedInFormulas() const override { return relation.listedInFormulas; }
  void SetListedInFormulas(bool listed) override { relation.listedInFormulas = listed; }
  bool IsFreed() const override { return relation.freed; }
  void SetFreed(bool free) override { relation.freed = free; }
  znResult GetValue() override { return relation.GetResult(); }

  znValuePtr GetValueObject() const { return relation.GetValueObject(); }
  wxString GetValueText() const { return relation.GetValueText(); }

  znQuantityRelation relation;
};
