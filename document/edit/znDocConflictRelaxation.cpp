// Trial relaxations of the conflict resolution, the constraints in conflict, and relaxing
// constraints for good.
#include "document/edit/znDocConflictRelaxation.h"

#include <algorithm>

#include <wx/intl.h>

#include "document/edit/znEditRelaxationContext.h"
#include "document/edit/znEditSolveLock.h"
#include "document/items/znItemVisitor.h"
#include "document/model/znDocUndo.h"
#include "geometry/symbolic/SymFigureEngine.h"

namespace znDocConflictRelaxationFile {

// Null stands for an expired handle, an item that is no constraint and a constraint without
// geometry alike, so callers need only one test.
gobject_ptr RelationOf(const znItemHandle& handle) {
  const auto item = handle.lock();
  if (!item || item->GetConstraintKind() == znConstraintKind::none) return gobject_ptr();
  return item->GetGeometry();
}

// The engine objects of the document's constraints, in item order.
struct ConstraintRelationsVisitor : znItemVisitor {
  void VisitItem(znItem& item, const znItemHandle&) override {
    if (item.GetConstraintKind() == znConstraintKind::none) return;
    if (gobject_ptr relation = item.GetGeometry()) relations.push_back(relation);
  }
  std::vector<gobject_ptr> relations;
};

}  // namespace znDocConflictRelaxationFile

// Relations are compared, not handles: two handles that lead to the same relation get the same
// answer.
bool znDocConflictRelaxation::IsTrialRelaxed(const znItemHandle& handle) const {
  const gobject_ptr relation = znDocConflictRelaxationFile::RelationOf(handle);
  return relation &&
         std::find(trialRelaxed_.begin(), trialRelaxed_.end(), relation) != trialRelaxed_.end();
}

void znDocConflictRelaxation::TrialRelax(znEditRelaxationContext& context,
                                         const znItemHandle& handle) {
  const gobject_ptr relation = znDocConflictRelaxationFile::RelationOf(handle);
  figure_engine* figure = context.ExistingEngine();
  // Refusing a relation already on trial keeps it in the list at most once, so the single erase in
  // TrialRestore takes it out completely.
  if (!relation || !figure || IsTrialRelaxed(handle)) return;
  if (!figure->objects().contains(relation.Get()) || relation->is_removed()) return;
  // The list held the relation's last engine reference: ours keeps it for the restore.
  trialRelaxed_.push_back(relation);
  relation->detach();
  figure->objects().remove(relation.Get());
  figure->set_dirty();
  // The stored conflicts were found with this relation in the graph, so the next question must
  // search again.
  conflictsStale_ = true;
}

void znDocConflictRelaxation::TrialRestore(znEditRelaxationContext& context,
                                           const znItemHandle& handle) {
  const gobject_ptr relation = znDocConflictRelaxationFile::RelationOf(handle);
  if (!relation) return;
  const auto found = std::find(trialRelaxed_.begin(), trialRelaxed_.end(), relation);
  if (found == trialRelaxed_.end()) return;
  // The local pointer still holds the relation after the list gives it up, which keeps it alive
  // for the insertion below.
  trialRelaxed_.erase(found);
  if (figure_engine* figure = context.ExistingEngine()) figure->insert_object(relation.Get());
  conflictsStale_ = true;
}

void znDocConflictRelaxation::RestoreAll(znEditRelaxationContext& context) {
  std::vector<gobject_ptr> relaxed;
  // The swap empties the member before the first insertion, so no relation counts as trial relaxed
  // while it is being put back.
  relaxed.swap(trialRelaxed_);
  if (figure_engine* figure = context.ExistingEngine())
    for (const gobject_ptr& relation : relaxed) figure->insert_object(relation.Get());
  conflictsStale_ = true;
}

bool znDocConflictRelaxation::IsConstraintInactive(znEditRelaxationContext& context,
                                                   const znItemHandle& handle) {
  const gobject_ptr relation = znDocConflictRelaxationFile::RelationOf(handle);
  if (!relation) return false;
  // A trial relaxed constraint is answered without the engine, since it is out of the graph and
  // the search below would skip it.
  if (IsTrialRelaxed(handle)) return true;
  figure_engine* figure = context.ExistingEngine();
  // This returns with the stale flag untouched, so the search is only put off until solving
  // resumes.
  if (!figure || context.SolvingSuspended()) return false;
  if (conflictsStale_) {
    conflictsStale_ = false;
    conflictingRelations_.clear();
    // A true result means the figure does not plan. When it does plan, the set stays empty and no
    // constraint is tried. Otherwise the search costs one plan per candidate and two more: 5
    // candidates take 7 plans.
    if (figure->check_plan()) {
      // Each constraint in turn is left out of one plan; the ones whose absence lets the
      // figure plan are what conflicts.
      znDocConflictRelaxationFile::ConstraintRelationsVisitor visitor;
      context.VisitItems(visitor);
      for (const gobject_ptr& candidate : visitor.relations) {
        if (candidate->is_removed() || !figure->objects().contains(candidate.Get())) continue;
        // Only the state changes for the trial; the relation stays in the engine's list, and its
        // exact earlier state is put back before the next candidate is tried.
        const membership_state state = candidate->state();
        candidate->set_state(membership_state::removed);
        const bool undetermined = figure->check_plan();
        candidate->set_state(state);
        // Say A and B contradict each other and C is independent: the figure plans without A and
        // without B, but not without C, so the set becomes A and B. With two separate
        // contradictions no single absence is enough, and the set stays empty.
        if (!undetermined) conflictingRelations_.insert(candidate.Get());
      }
      // The planner's state follows the figure as it is again.
      figure->check_plan();
    }
  }
  return conflictingRelations_.count(relation.Get()) != 0;
}

void znDocConflictRelaxation::RelaxItem(znEditRelaxationContext& context,
                                        const znItemHandle& handle) {
  // This pointer keeps the item alive past its removal, because the measurement is made from it
  // afterwards.
  const auto item = handle.lock();
  if (!item) return;
  // The lock ends before the step, so the figure solves inside it.
  znDocUndo undo(context.StepDocument(), wxGetTranslation("Relax item"));
  znEditSolveLock lock(&context);
  context.RemoveAlone(item);
  if (item->CanConvertToMeasurement()) context.AddEquivalentMeasurement(*item, handle);
  // Clearing the flag keeps the step. An expired handle returns before the step is opened.
  undo.discard = 0;
}

void znDocConflictRelaxation::RelaxItems(znEditRelaxationContext& context,
                                         const std::list<znItemHandle>& items) {
  znDocUndo undo(context.StepDocument(), wxGetTranslation("Relax item"));
  znEditSolveLock lock(&context);
  // The outer lock spans the loop, so it outlives the lock each RelaxItem call takes for itself.
  for (const znItemHandle& item : items) RelaxItem(context, item);
}
