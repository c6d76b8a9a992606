// The equation adds: the measure that derives a curve's equation and the constraint that ties a
// line, circle or conic to a typed one, each after the search for an equal equation item of the
// form on the same curve.
#pragma once

#include <memory>

#include "document/edit/znDocAddMeasureStep.h"
#include "document/items/znItem.h"

class znEditAddContext;

class znDocAddEquation {
 public:
  explicit znDocAddEquation(znEditAddContext& context) : context_(context) {}

  // Form 0 parametric, 1 implicit; style the line-equation style the measure starts from. A
  // saved value with a value is the measure's at once.
  std::shared_ptr<znItem> AddMeasure(const znItemHandle& curve, int form, int style,
                                     const znDocMeasureStart& start);
  // The implicit form only, from a scalar value.
  std::shared_ptr<znItem> AddConstraint(const znItemHandle& curve, int form,
                                        const znValuePtr& value);

 private:
  std::shared_ptr<znItem> ShowEqual(const gobject_ptr& curve, int form);

  znEditAddContext& context_;
};
