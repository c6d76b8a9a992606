// The dialog of a spring-damper-actuator's parameters: which parts are present and each value
// as an expression, in a property grid of one category per part.
#pragma once

#include <wx/propgrid/propgrid.h>

#include "geometry/mechanics/znSpringDamperActuatorParams.h"
#include "render/renderers/znSpringDamperActuatorDialog.h"
#include "toolkit/wxDialogEx.h"

class znSpringDamperActuatorParamsDialog : public wxDialogEx {
 public:
  znSpringDamperActuatorParamsDialog(wxWindow* parent, const znSpringDamperActuatorParams& params,
                                     const wxString& title);

  // How many of the three Enabled rows are ticked.
  int GetEnabledParts() const;
  // The ticked parts' values parsed again from their rows; the other parts are left empty.
  void ReadParameters(znSpringDamperActuatorParams& out) const;

  wxPropertyGrid* Grid() const { return grid_; }

  // The rows' names: a category's name followed by the row's word.
  static constexpr const char* kSpringEnabled = "SPRING_ENABLED";
  static constexpr const char* kDamperEnabled = "DAMPER_ENABLED";
  static constexpr const char* kActuatorEnabled = "ACTUATOR_ENABLED";

 private:
  void BuildProperties();
  void UpdateEnabledStates();
  bool IsTicked(const char* name) const;
  wxString RowText(const char* name) const;
  // The first ticked row whose text does not parse: reported, selected, and true.
  bool RefuseBadRow();
  void OnPropertyChanged(wxPropertyGridEvent& event);
  void OnOk(wxCommandEvent& event);

  znSpringDamperActuatorParams params_;
  wxPropertyGrid* grid_ = nullptr;

  wxDECLARE_EVENT_TABLE();
};

// The spring-damper-actuator dialog as the click on an element and the mechanics commands reach
// it.
class znProgramSpringDamperActuatorDialog : public znSpringDamperActuatorDialog {
 public:
  int ShowModal(const wxString& title, znSpringDamperActuatorParams& params) override;
};

// Shows the dialog modally over the record and answers its closing id; on OK the record holds
// what was read, otherwise it is untouched.
int ShowSpringDamperActuatorDialog(wxWindow* parent, const wxString& title,
                                   znSpringDamperActuatorParams& params);
