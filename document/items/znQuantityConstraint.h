// The constraint role written once over the quantity: the engine relation of the relation class
// drives the figure, and the item shows the relation's value.
#pragma once

#include <cstdint>

#include <wx/string.h>

#include "document/items/znQuantityRelation.h"
#include "geometry/solver/gobject_kind.h"

// Each quantity's constraint derives from it, keeping what it adds. Parents is what the
// quantity's constructor takes.
template <class Quantity, class Relation, class Parents = typename Quantity::Parents>
class znQuantityConstraint;

template <class Quantity, class Relation, class... Parents>
class znQuantityConstraint<Quantity, Relation, void(Parents...)> : public Quantity {
 public:
  // The quantity on its parents, exact, bound to the relation object. A value given (by the
  // reader) replaces the one read from the relation; the values are angles where the
  // quantity's are.
  znQuantityConstraint(const gobject_ptr& object, Parents... parents,
                       const znValuePtr& value = nullptr)
      : Quantity(parents...), relation(KindOf<Relation>, this->HasAngleValue()) {
    this->resultMode = 0;
    relation.Bind(object);
    relation.OverrideValue(value);
  }

  znQuantityRole GetRole() const override { return znQuantityRole::constraint; }
  // Whether the item took the object: only a relation of the class is taken.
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
