// The trial relaxations of the conflict resolution, the constraints in conflict, and relaxing
// constraints for good.
#pragma once

#include <list>
#include <set>
#include <vector>

#include "document/items/znItem.h"

class znEditRelaxationContext;

class znDocConflictRelaxation {
 public:
  bool IsTrialRelaxed(const znItemHandle& item) const;
  // The constraint's relation leaves the graph, held here until it is restored.
  void TrialRelax(znEditRelaxationContext& context, const znItemHandle& item);
  void TrialRestore(znEditRelaxationContext& context, const znItemHandle& item);
  void RestoreAll(znEditRelaxationContext& context);
  // Whether the constraint is trial relaxed or one whose absence alone lets the figure plan.
  bool IsConstraintInactive(znEditRelaxationContext& context, const znItemHandle& item);
  // The constraint removed for good, a measure of its quantity in its place, as one step.
  void RelaxItem(znEditRelaxationContext& context, const znItemHandle& item);
  void RelaxItems(znEditRelaxationContext& context, const std::list<znItemHandle>& items);

  // The constraints in conflict are found again at the next question.
  void MarkStale() { conflictsStale_ = true; }

 private:
  // Relations taken out of the graph to try the figure without them.
  std::vector<gobject_ptr> trialRelaxed_;
  // The constraints one of which, given up alone, lets the figure plan; found again on the
  // first question after a replan or a change of the trial.
  std::set<const gobject*> conflictingRelations_;
  bool conflictsStale_ = true;
};
