// The document's entry points of the conflict relaxation: each forwards to the relaxation it
// holds, given the document's edit context.
#include "document/edit/znDocConflictRelaxation.h"
#include "document/znDoc.h"

bool znDoc::IsTrialRelaxed(const znItemHandle& item) const {
  return conflictRelaxation.IsTrialRelaxed(item);
}

void znDoc::TrialRelax(const znItemHandle& item) {
  conflictRelaxation.TrialRelax(RelaxationEditContext(), item);
}

void znDoc::TrialRestore(const znItemHandle& item) {
  conflictRelaxation.TrialRestore(RelaxationEditContext(), item);
}

void znDoc::RestoreAllTrialRelaxed() {
  conflictRelaxation.RestoreAll(RelaxationEditContext());
}

bool znDoc::IsConstraintInactive(const znItemHandle& item) {
  return conflictRelaxation.IsConstraintInactive(RelaxationEditContext(), item);
}

void znDoc::RelaxItem(const znItemHandle& item) {
  conflictRelaxation.RelaxItem(RelaxationEditContext(), item);
}

void znDoc::RelaxItems(std::list<znItemHandle> items) {
  conflictRelaxation.RelaxItems(RelaxationEditContext(), items);
}
