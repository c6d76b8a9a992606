// The step that recomputes an expression vertex's tree from its variables.
#include "geometry/solver/construct_gexpression.h"

#include <bit>

#include "engine/nodes/RVVariable.h"
#include "geometry/solver/gexpression.h"

construct_gexpression::construct_gexpression(gexpression* target) : target_(target) {}

bool construct_gexpression::is_urgent() const {
  const RValue* node = target_->scalar().Node();
  return !(node && dynamic_cast<const RVVariable*>(node));
}

void construct_gexpression::compute() {
  // The imposed value stays the vertex's numeric value; only the tree's numbers change.
  const ZQReal before = target_->scalar().Value();
  target_->scalar().Reevaluate();
  const ZQReal after = target_->scalar().Value();
  if (std::bit_cast<std::uint64_t>(before.value) != std::bit_cast<std::uint64_t>(after.value) ||
      before.kind != after.kind)
    note_write();
  target_->set_a(gobject::a_defined, true);
  target_->set_c(gobject::c_known, true);
  mark_computed();
}

gobject_ptr construct_gexpression::target() const {
  return gobject_ptr(target_.Get());
}
