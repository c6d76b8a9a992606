// An angle constraint: fixes one angle between two lines through the engine's angle relation.
#pragma once

#include "document/items/znAngle.h"
#include "document/items/znQuantityRelation.h"

class znAngleConstraint : public znAngle {
 public:
  znAngleConstraint(const tqAngleQuadrant& quadrant, const gobject_ptr& relation,
                    const znItemHandle& line0, const znItemHandle& line1,
                    const znValuePtr& value = nullptr);

  znQuantityRole GetRole() const override { return znQuantityRole::constraint; }
  void Accept(znItemVisitor& visitor, const znItemHandle& self) override;
  // Whether the item took the object: only an angle relation is taken.
  bool ReplaceGeometry(const gobject_ptr& object) override { return relation.Bind(object); }
  gobject_ptr GetGeometry() const override { return relation.Relation(); }
  bool IsListedInFormulas() const override { return relation.listedInFormulas; }
  void SetListedInFormulas(bool listed) override { relation.listedInFormulas = listed; }
  bool IsFreed() const override { return relation.freed; }
  void SetFreed(bool free) override { relation.freed = free; }
  void SetOwnSelected(bool select) override { znItem::SetSelected(select); }
  bool IsOwnSelected() const override { return znItem::IsSelected(); }
  // Whether the relation holds the angle of the vertically opposite sector.
  bool IsOppositeSector() const override;
  znResult GetValue() override { return relation.GetResult(); }

  znValuePtr GetValueObject() const { return relation.GetValueObject(); }
  wxString GetValueText() const { return relation.GetValueText(); }

  znQuantityRelation relation;
};
