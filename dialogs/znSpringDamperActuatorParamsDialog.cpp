// The spring-damper-actuator parameters dialog: its rows, their locks and what OK reads.
#include "dialogs/znSpringDamperActuatorParamsDialog.h"

#include <wx/intl.h>
#include <wx/propgrid/props.h>
#include <wx/sizer.h>

#include "dialogs/znPropertyEditors.h"
#include "engine/parser/AlgebraParser.h"
#include "toolkit/ScreenServices.h"

namespace znSpringDamperActuatorParamsDialog_cpp {

constexpr const char* kSpringLength = "SPRING_LENGTH";
constexpr const char* kSpringConstant = "SPRING_CONSTANT";
constexpr const char* kDamping = "DAMPER_DAMPING";
constexpr const char* kForce = "ACTUATOR_FORCE";
constexpr const char* kDistance = "ACTUATOR_DISTANCE";
constexpr const char* kVelocity = "ACTUATOR_VELOCITY";

// The value rows of each part, in table order, behind its Enabled row.
struct Part {
  const char* enabled;
  std::vector<const char*> values;
};
const std::vector<Part>& Parts() {
  static const std::vector<Part> parts = {
      {znSpringDamperActuatorParamsDialog::kSpringEnabled, {kSpringLength, kSpringConstant}},
      {znSpringDamperActuatorParamsDialog::kDamperEnabled, {kDamping}},
      {znSpringDamperActuatorParamsDialog::kActuatorEnabled, {kForce, kDistance, kVelocity}}};
  return parts;
}

wxString TextOf(const SymScalar& value) {
  return value.Node() ? wxString(value.AsString(15)) : wxString();
}

// The text parsed as the dialog reads it; false with the parser's message when it is no valid
// expression.
bool ParseRow(const wxString& text, SymScalar& out, wxString& message) {
  AlgebraParser parser(1);
  const SymExpression parsed = parser.Parse(CEString(text.ToStdWstring()), true);
  if (parser.ErrorNumber() != 0 || !parsed.HoldsScalar() || !parsed.Object()->AsScalar().Node()) {
    message = parser.ErrorText();
    if (message.empty()) message = wxGetTranslation("There was a syntax error with your input.");
    return false;
  }
  out = parsed.Object()->AsScalar();
  return true;
}

}  // namespace znSpringDamperActuatorParamsDialog_cpp

using namespace znSpringDamperActuatorParamsDialog_cpp;

// clang-format off
wxBEGIN_EVENT_TABLE(znSpringDamperActuatorParamsDialog, wxDialogEx)
  EVT_PG_CHANGED(wxID_ANY, znSpringDamperActuatorParamsDialog::OnPropertyChanged)
  EVT_BUTTON(wxID_OK, znSpringDamperActuatorParamsDialog::OnOk)
wxEND_EVENT_TABLE()
    // clang-format on

    znSpringDamperActuatorParamsDialog::znSpringDamperActuatorParamsDialog(
        wxWindow* parent, const znSpringDamperActuatorParams& params, const wxString& title)
    : wxDialogEx(parent, wxID_ANY, title, wxDefaultPosition, wxDefaultSize,
                 wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX, L"dialog"),
      params_(params) {
  const wxSize gridSize(400, 250);
  grid_ = new wxPropertyGrid(this, wxID_ANY, wxDefaultPosition, gridSize, 0, L"wxPropertyGrid");
  grid_->SetMinSize(gridSize);
  wxSizeEvent sized(gridSize, grid_->GetId());
  sized.SetEventObject(grid_);
  grid_->GetEventHandler()->ProcessEvent(sized);
  BuildProperties();
  auto* column = new wxBoxSizer(wxVERTICAL);
  column->Add(grid_, 1, wxALL | wxALIGN_CENTER, 5);
  column->Add(CreateStdDialogButtonSizer(wxOK | wxCANCEL), 0, wxALL | wxALIGN_CENTER, 5);
  SetSizerAndFit(column);
}

void znSpringDamperActuatorParamsDialog::BuildProperties() {
  const znSpringDamperActuatorParams& p = params_;
  auto category = [this](const char* label, const char* name) {
    grid_->Append(new wxPropertyCategory(wxGetTranslation(label), name));
  };
  auto text = [this](const char* label, const char* name, const SymScalar& value) {
    grid_->Append(new wxStringProperty(wxGetTranslation(label), name, TextOf(value)));
  };
  auto check = [this](const char* name, bool value) {
    grid_->Append(new znBoolProperty(wxGetTranslation("Enabled"), name, value));
  };
  category("Spring", "SPRING_");
  check(kSpringEnabled, p.springPresent);
  text("Natural Length", kSpringLength, p.springLength);
  text("Spring Constant", kSpringConstant, p.springConstant);
  category("Damper", "DAMPER_");
  check(kDamperEnabled, p.damperPresent);
  text("Damping Coefficient", kDamping, p.damperCoefficient);
  category("Actuator", "ACTUATOR_");
  check(kActuatorEnabled, p.actuatorPresent);
  text("Actuator Force", kForce, p.actuatorForce);
  text("Distance", kDistance, p.actuatorDistance);
  text("Velocity", kVelocity, p.actuatorVelocity);
  UpdateEnabledStates();
}

bool znSpringDamperActuatorParamsDialog::IsTicked(const char* name) const {
  wxPGProperty* row = grid_->GetPropertyByName(name);
  return row && row->GetValue().GetBool();
}

wxString znSpringDamperActuatorParamsDialog::RowText(const char* name) const {
  wxPGProperty* row = grid_->GetPropertyByName(name);
  return row ? row->GetValueAsString() : wxString();
}

int znSpringDamperActuatorParamsDialog::GetEnabledParts() const {
  int ticked = 0;
  for (const Part& part : Parts()) ticked += IsTicked(part.enabled) ? 1 : 0;
  return ticked;
}

void znSpringDamperActuatorParamsDialog::UpdateEnabledStates() {
  const int ticked = GetEnabledParts();
  for (const Part& part : Parts()) {
    const bool on = IsTicked(part.enabled);
    for (const char* value : part.values)
      if (wxPGProperty* row = grid_->GetPropertyByName(value)) row->Enable(on);
    // The last part ticked cannot be unticked.
    if (wxPGProperty* row = grid_->GetPropertyByName(part.enabled))
      row->Enable(!(ticked == 1 && on));
  }
}

void znSpringDamperActuatorParamsDialog::OnPropertyChanged(wxPropertyGridEvent& event) {
  const wxString name = event.GetProperty() ? event.GetProperty()->GetName() : wxString();
  for (const Part& part : Parts())
    if (name == part.enabled) UpdateEnabledStates();
}

bool znSpringDamperActuatorParamsDialog::RefuseBadRow() {
  for (const Part& part : Parts()) {
    if (!IsTicked(part.enabled)) continue;
    for (const char* value : part.values) {
      SymScalar parsed;
      wxString message;
      if (ParseRow(RowText(value), parsed, message)) continue;
      ScreenServices::Get().ShowMessage(message, wxGetTranslation("Input Error"),
                                        wxOK | wxICON_ERROR);
      grid_->SelectProperty(value, true);
      return true;
    }
  }
  return false;
}

void znSpringDamperActuatorParamsDialog::OnOk(wxCommandEvent& event) {
  // A text that is no expression would be stored as an error value: the dialog stays open on it.
  if (RefuseBadRow()) return;
  event.Skip();
}

void znSpringDamperActuatorParamsDialog::ReadParameters(znSpringDamperActuatorParams& out) const {
  znSpringDamperActuatorParams read;
  read.SetSpring(SymScalar(), SymScalar(), false);
  read.SetDamper(SymScalar(), false);
  read.SetActuator(SymScalar(), SymScalar(), SymScalar(), false);
  wxString ignored;
  auto value = [&](const char* name) {
    SymScalar parsed;
    ParseRow(RowText(name), parsed, ignored);
    return parsed;
  };
  if (IsTicked(kSpringEnabled)) {
    const SymScalar length = value(kSpringLength);
    const SymScalar constant = value(kSpringConstant);
    read.SetSpring(length, constant, true);
  }
  if (IsTicked(kDamperEnabled)) read.SetDamper(value(kDamping), true);
  if (IsTicked(kActuatorEnabled)) {
    const SymScalar force = value(kForce);
    const SymScalar distance = value(kDistance);
    const SymScalar velocity = value(kVelocity);
    read.SetActuator(force, distance, velocity, true);
  }
  out = read;
}

int ShowSpringDamperActuatorDialog(wxWindow* parent, const wxString& title,
                                   znSpringDamperActuatorParams& params) {
  znSpringDamperActuatorParamsDialog dialog(parent, params, title);
  const int answer = dialog.ShowModal();
  if (answer == wxID_OK) dialog.ReadParameters(params);
  return answer;
}

int znProgramSpringDamperActuatorDialog::ShowModal(const wxString& title,
                                                   znSpringDamperActuatorParams& params) {
  return ShowSpringDamperActuatorDialog(nullptr, title, params);
}
