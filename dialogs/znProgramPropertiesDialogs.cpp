// The dialogs behind the view's properties and settings commands.
#include "dialogs/znProgramPropertiesDialogs.h"

#include "dialogs/znDisplayPropertiesDialog.h"
#include "dialogs/znSettingsDialog.h"
#include "dialogs/znSpringDamperActuatorParamsDialog.h"

namespace znProgramPropertiesDialogs_cpp {

// Runs the properties, settings and spring-damper dialogs modally and carries values between them
// and the caller's records. For the first two, the request is filled in from the dialog object
// after wxID_OK, and a cancel returns before that. While one of these two is on screen, a pointer
// here names it for the matching Shown method.
znDisplayPropertiesDialog* shownProperties = nullptr;
znSettingsDialog* shownSettings = nullptr;

// Names the dialog being shown while it is.
template <class T>
struct Showing {
  Showing(T*& slot, T* dialog) : slot_(slot) { slot_ = dialog; }
  // Runs on each way out of the scope, including the early return on a cancel. The slot goes back
  // to null and not to an earlier value, so it serves one dialog at a time.
  ~Showing() { slot_ = nullptr; }
  Showing(const Showing&) = delete;
  Showing& operator=(const Showing&) = delete;
  T*& slot_;
};

}  // namespace znProgramPropertiesDialogs_cpp

using namespace znProgramPropertiesDialogs_cpp;

znDisplayPropertiesDialog* znProgramPropertiesDialogs::ShownPropertiesDialog() {
  return shownProperties;
}

znSettingsDialog* znProgramPropertiesDialogs::ShownSettingsDialog() {
  return shownSettings;
}

bool znProgramPropertiesDialogs::EditDisplayProperties(wxWindow* parent,
                                                       znPropertiesRequest& request) {
  znDisplayPropertiesDialog dialog(parent, request.properties, request.category, request.offered,
                                   request.results, static_cast<unsigned>(request.resultMask),
                                   request.extraOption != 0);
  // Rows for the further sections have to be added before the dialog is shown. The visibility
  // condition is masked out here and again on reading back, so both passes cover the same rows.
  for (znPropertiesRequest::Section& section : request.sections)
    dialog.Grid().AddCategoryRows(section.properties, section.category,
                                  section.offered & ~MaskOf(DP_VISIBILITY_CONDITION));
  {
    // The inner block ends the showing before the results are read, while the dialog itself lives
    // on for that.
    const Showing<znDisplayPropertiesDialog> showing(shownProperties, &dialog);
    if (dialog.ShowModal() != wxID_OK) return false;
  }
  request.properties = dialog.GetDisplayProperties();
  // With an empty mask no results were offered, and the request keeps its own.
  if (request.resultMask != 0) request.results = dialog.GetOutputOptions();
  for (znPropertiesRequest::Section& section : request.sections)
    dialog.Grid().ReadChangedRows(section.properties, section.category,
                                  section.offered & ~MaskOf(DP_VISIBILITY_CONDITION));
  return true;
}

bool znProgramPropertiesDialogs::EditSettings(wxWindow* parent, znSettingsRequest& request) {
  znSettingsDialog dialog(parent, request.resultSizeLevel);
  {
    const Showing<znSettingsDialog> showing(shownSettings, &dialog);
    if (dialog.ShowModal() != wxID_OK) return false;
  }
  dialog.ApplyDefaults();
  request.resultSizeLevel = dialog.GetResultSizeLevel();
  // Assigned either way, so a true left over from the caller does not survive an OK without
  // changes.
  request.resolve = dialog.OutputOptionsChanged() || dialog.IsLineEquationStyleChanged();
  return true;
}

bool znProgramPropertiesDialogs::EditSpringDamperActuator(wxWindow* parent, const wxString& title,
                                                          znSpringDamperActuatorParams& params) {
  return ShowSpringDamperActuatorDialog(parent, title, params) == wxID_OK;
}
