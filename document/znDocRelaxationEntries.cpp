// The document's entry points of the conflict relaxation: each forwards to the relaxation it
// holds, given the document's edit context.
#include "document/znDoc.h"
#include "document/znDocEditContext.h"

bool znDoc::IsTrialRelaxed(const znItemHandle& item) const {
  return conflictRelaxation.IsTrialRelaxed(item);
}

void znDoc::TrialRelax(const znItemHandle& item) {
  conflictRelaxation.TrialRelax(EditContext(), item);
}

void znDoc::TrialRestore(const znItemHandle& item) {
  conflictRelaxation.TrialRestore(EditContext(), item);
}

void znDoc::RestoreAllTrialRelaxed() {
  conflictRelaxation.RestoreAll(EditContext());
}

bool znDoc::IsConstraintInactive(const znItemHandle& item) {
  return conflictRelaxation.IsConstraintInactive(EditContext(), item);
}

void znDoc::RelaxItem(const znItemHandle& item) {
  conflictRelaxation.RelaxItem(EditContext(), item);
}

void znDoc::RelaxItems(std::list<znItemHandle> items) {
  conflictRelaxation.RelaxItems(EditContext(), items);
}
