// A direction constraint: fixes a line's slope or direction angle through the engine's
// direction relation.
#pragma once

#include "document/items/znDirection.h"
#include "document/items/znQuantityRelation.h"

class znDirectionConstraint : public znDirection {
 public:
  // In the angle mode the value, the relation's or the one given, is marked as an angle.
  znDirectionConstraint(const gobject_ptr& relation, const znItemHandle& line,
                        std::int32_t directionMode, const znValuePtr& value = nullptr);

  znQuantityRole GetRole() const override { return znQuantityRole::constraint; }
  void Accept(znItemVisitor& visitor, const znItemHandle& self) override;
  // Whether the item took the object: only a direction relation is taken.
  bool ReplaceGeometry(const gobject_ptr& object) override { return relation.Bind(object); }
  gobject_ptr GetGeometry() const override { return relation.Relation(); }
  bool IsListedInFormulas() const override { return relation.listedInFormulas; }
  void SetListedInFormulas(bool listed) override { relation.listedInFormulas = listed; }
  bool IsFreed() const override { return relation.freed; }
  void SetFreed(bool free) override { relation.freed = free; }
  // The relation's selection flag.
  void SetOwnSelected(bool select) override { znItem::SetSelected(select); }
  bool IsOwnSelected() const override { return znItem::IsSelected(); }
  znResult GetValue() override { return relation.GetResult(); }

  znValuePtr GetValueObject() const { return relation.GetValueObject(); }
  wxString GetValueText() const { return relation.GetValueText(); }

  znQuantityRelation relation;
};
