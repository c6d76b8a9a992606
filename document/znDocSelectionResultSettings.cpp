// The result settings of the selection as the output-setting commands read and change them.
#include "document/model/znDocSelectionList.h"
#include "document/znDoc.h"

bool znDoc::GetSelectionResultSettings(znResultSettings& settings) {
  return selection && selection->GetCommonResultSettings(settings);
}

bool znDoc::ChangeSelectionResultSettings(const znResultSettings& settings) {
  znResultSettings current;
  if (!GetSelectionResultSettings(current)) return false;
  if (settings == current) return true;
  const bool accepted = selection->SetResultSettings(settings);
  if (settings.assumptions != current.assumptions || settings.substitute != current.substitute)
    UpdateSelectedResults(true);
  UpdateAllViews();
  return accepted;
}

void znDoc::ResolveAndUpdateResults(bool force) {
  if (suspendCount > 0) return;
  Resolve();
  UpdateSymbolicResults(force);
}
