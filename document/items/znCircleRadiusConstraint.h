// A circle-radius constraint: fixes a circle's radius through the engine's radius relation.
#pragma once

#include "document/items/znCircleRadius.h"
#include "document/items/znQuantityRelation.h"

class znCircleRadiusConstraint : public znCircleRadius {
 public:
  // A value given (by the reader) replaces the one read from the relation.
  znCircleRadiusConstraint(const gobject_ptr& relation, const znItemHandle& circle,
                           const znValuePtr& value = nullptr);
  znQuantityRole GetRole() const override { return znQuantityRole::constraint; }
  void Accept(znItemVisitor& visitor, const znItemHandle& self) override;
  // Only a radius relation is taken; the answer is always true.
  bool ReplaceGeometry(const gobject_ptr& object) override;
  gobject_ptr GetGeometry() const override { return relation.Relation(); }
  bool IsListedInFormulas() const override { return relation.listedInFormulas; }
  void SetListedInFormulas(bool listed) override { relation.listedInFormulas = listed; }
  bool IsFreed() const override { return relation.freed; }
  void SetFreed(bool free) override { relation.freed = free; }
  znResult GetValue() override { return relation.GetResult(); }
  wxString GetValueText() const { return relation.GetValueText(); }

  znQuantityRelation relation;
};
