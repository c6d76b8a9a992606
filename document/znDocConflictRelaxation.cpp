// Trial relaxations of the conflict resolution, the constraints in conflict, and relaxing
// constraints for good.
#include <algorithm>

#include <wx/intl.h>

#include "document/items/znItemVisitor.h"
#include "document/model/znDocUndo.h"
#include "document/znDoc.h"
#include "document/znDocAddEquivalentMeasurementVisitor.h"
#include "document/znDocResolveConstraints.h"

namespace znDocConflictRelaxation {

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

}  // namespace znDocConflictRelaxation

bool znDoc::IsTrialRelaxed(const znItemHandle& handle) const {
  const gobject_ptr relation = znDocConflictRelaxation::RelationOf(handle);
  return relation &&
         std::find(trialRelaxed.begin(), trialRelaxed.end(), relation) != trialRelaxed.end();
}

void znDoc::TrialRelax(const znItemHandle& handle) {
  const gobject_ptr relation = znDocConflictRelaxation::RelationOf(handle);
  figure_engine* figure = engine ? engine.get() : nullptr;
  if (!relation || !figure || IsTrialRelaxed(handle)) return;
  if (!figure->objects().contains(relation.Get()) || relation->is_removed()) return;
  // The list held the relation's last engine reference: ours keeps it for the restore.
  trialRelaxed.push_back(relation);
  relation->detach();
  figure->objects().remove(relation.Get());
  figure->set_dirty();
  conflictsStale = true;
}

void znDoc::TrialRestore(const znItemHandle& handle) {
  const gobject_ptr relation = znDocConflictRelaxation::RelationOf(handle);
  if (!relation) return;
  const auto found = std::find(trialRelaxed.begin(), trialRelaxed.end(), relation);
  if (found == trialRelaxed.end()) return;
  trialRelaxed.erase(found);
  if (engine) engine->insert_object(relation.Get());
  conflictsStale = true;
}

void znDoc::RestoreAllTrialRelaxed() {
  std::vector<gobject_ptr> relaxed;
  relaxed.swap(trialRelaxed);
  if (engine)
    for (const gobject_ptr& relation : relaxed) engine->insert_object(relation.Get());
  conflictsStale = true;
}

bool znDoc::IsConstraintInactive(const znItemHandle& handle) {
  const gobject_ptr relation = znDocConflictRelaxation::RelationOf(handle);
  if (!relation) return false;
  if (IsTrialRelaxed(handle)) return true;
  figure_engine* figure = engine ? engine.get() : nullptr;
  if (!figure || suspendCount > 0) return false;
  if (conflictsStale) {
    conflictsStale = false;
    conflictingRelations.clear();
    if (figure->check_plan()) {
      // Each constraint in turn is left out of one plan; the ones whose absence lets the
      // figure plan are what conflicts.
      znDocConflictRelaxation::ConstraintRelationsVisitor visitor;
      Accept(visitor, false);
      for (const gobject_ptr& candidate : visitor.relations) {
        if (candidate->is_removed() || !figure->objects().contains(candidate.Get())) continue;
        const membership_state state = candidate->state();
        candidate->set_state(membership_state::removed);
        const bool undetermined = figure->check_plan();
        candidate->set_state(state);
        if (!undetermined) conflictingRelations.insert(candidate.Get());
      }
      // The planner's state follows the figure as it is again.
      figure->check_plan();
    }
  }
  return conflictingRelations.count(relation.Get()) != 0;
}

void znDoc::RelaxItem(const znItemHandle& handle) {
  const auto item = handle.lock();
  if (!item) return;
  // The lock ends before the step, so the figure solves inside it.
  znDocUndo undo(this, wxGetTranslation("Relax item"));
  znDocResolveConstraints lock(this);
  ClearSelection();
  item->SetSelected(true);
  RemoveSelectedItems();
  if (item->CanConvertToMeasurement()) {
    AddEquivalentMeasurementVisitor visitor(this);
    item->Accept(visitor, handle);
  }
  undo.discard = 0;
}

void znDoc::RelaxItems(std::list<znItemHandle> items) {
  znDocUndo undo(this, wxGetTranslation("Relax item"));
  znDocResolveConstraints lock(this);
  for (const znItemHandle& item : items) RelaxItem(item);
}
