// The step that copies an object's value from the definition relation that carries it.
#include "geometry/solver/construct_ob_definition.h"

#include "geometry/solver/gbasic_geomobj.h"

void construct_ob_definition::compute() {
  gbasic_geomobj* t = as_geomobj(target_.Get());
  const geometry_value* carried = relation_->carried_value();
  if (!t || !carried || carried->kind != t->value.kind) {
    skip();
    return;
  }
  // The defined and known bits stay as they are.
  t->previous_value = t->value;
  t->value = *carried;
  mark_computed();
}
