// A distance constraint: drives the figure through the engine's distance relation between the
// graph objects of its two parents.
#pragma once

#include "document/items/znDistance.h"
#include "document/items/znQuantityRelation.h"

class znDistanceConstraint : public znDistance {
 public:
  // A value given (by the reader) replaces the one read from the relation.
  znDistanceConstraint(const gobject_ptr& relation, const znItemHandle& parent0,
                       const znItemHandle& parent1, const znValuePtr& value = nullptr);

  znQuantityRole GetRole() const override { return znQuantityRole::constraint; }
  void Accept(znItemVisitor& visitor, const znItemHandle& self) override;
  // Whether the item took the object: only a distance relation is taken.
  bool ReplaceGeometry(const gobject_ptr& object) override;
  gobject_ptr GetGeometry() const override { return relation.Relation(); }
  bool IsListedInFormulas() const override { return relation.listedInFormulas; }
  void SetListedInFormulas(bool listed) override { relation.listedInFormulas = listed; }
  bool IsFreed() const override { return relation.freed; }
  void SetFreed(bool free) override { relation.freed = free; }
  // Not between two lines: a measure between them would have no end points to measure.
  bool CanConvertToMeasurement() const override;
  znResult GetValue() override { return relation.GetResult(); }

  znValuePtr GetValueObject() const { return relation.GetValueObject(); }
  wxString GetValueText() const { return relation.GetValueText(); }

  znQuantityRelation relation;
};
