// The engine relation a valued quantity constraint wraps, with the cached copy of its value.
#pragma once

#include <cstdint>

#include <wx/string.h>

#include "document/results/znResult.h"
#include "document/results/znValueObject.h"
#include "geometry/solver/gobject.h"

class znQuantityRelation {
 public:
  // The kind code of the relations this constraint takes; whether their values are angles.
  znQuantityRelation(std::int32_t kind, bool angle) : kind_(kind), angle_(angle) {}

  // A relation of the kind is taken and its value cached; anything else is refused and the
  // binding stays as it was. Whether the relation was taken.
  bool Bind(const gobject_ptr& relation);
  // A value given by the reader replaces the one read from the relation; an empty one is
  // ignored.
  void OverrideValue(const znValuePtr& value);

  const gobject_ptr& Relation() const { return relation_; }
  // The cached value while bound; null otherwise.
  znValuePtr GetValueObject() const;
  // A complete result of the cached value (without values when unbound).
  znResult GetResult() const;
  // The radian form as linear text with 15 digits; empty without a value.
  wxString GetValueText() const;
  bool IsAngle() const { return angle_; }

  bool listedInFormulas = false;
  // Freed: the relation's value is a free coordinate of the mechanism.
  bool freed = false;

 private:
  std::int32_t kind_;
  bool angle_;
  gobject_ptr relation_;
  znValuePtr value_;
};
