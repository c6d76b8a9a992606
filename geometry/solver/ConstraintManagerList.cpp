// The planner's constraint managers.
#include "geometry/solver/ConstraintManagerList.h"

namespace {

constraint_manager* as_manager(gobject* o) {
  return dynamic_cast<constraint_manager*>(o);
}

}  // namespace

bool ConstraintManagerList::offer(gobject& vertex) {
  for (gob_cursor walk = cursor(); gobject* o = first_unlocked(walk);)
    if (constraint_manager* m = as_manager(o); m && m->offer(vertex)) return true;
  return false;
}

void ConstraintManagerList::cancel_offer() {
  for (gob_cursor walk = cursor(); gobject* o = first_unlocked(walk);)
    if (constraint_manager* m = as_manager(o)) m->cancel_offer();
}

void ConstraintManagerList::commit_offer(constraint_engine& engine) {
  for (gob_cursor walk = cursor(); gobject* o = first_unlocked(walk);)
    if (constraint_manager* m = as_manager(o)) m->commit_offer(engine);
}

void ConstraintManagerList::reset_offers() {
  for (gob_cursor walk = cursor(); gobject* o = first_unlocked(walk);)
    if (constraint_manager* m = as_manager(o)) m->reset_offers();
}
