// The conflict resolution's dialog: its forms, labels, counts, update rules and buttons.
#include "view/modes/znRCCDialog.h"

#include <algorithm>

#include <wx/panel.h>
#include <wx/settings.h>
#include <wx/stattext.h>
#include <wx/xrc/xmlres.h>

#include "document/items/znDisplayProperties.h"
#include "view/modes/znModeHost.h"
#include "view/modes/znResolveConstraintConflictMode.h"

namespace znRCCDialog_cpp {

constexpr const char* kRadios[] = {"RCC_DISCARD_ADDED_RADIO", "RCC_RELAX_ADDED_RADIO",
                                   "RCC_RELAX_OTHER_RADIO"};
// The display categories of the swatches: conflicting, relaxed (the selection), the added
// constraint still in conflict and resolved.
constexpr int kConflictCategory = 13;
constexpr int kRelaxedCategory = 7;
constexpr int kAddedUnresolvedCategory = 15;
constexpr int kAddedResolvedCategory = 14;

wxColour DefaultLineColour(int category) {
  return znDisplayProperties().GetLineColour(category);
}

}  // namespace znRCCDialog_cpp

// clang-format off
wxBEGIN_EVENT_TABLE(znRCCDialog, wxDialog)
  EVT_RADIOBUTTON(XRCID("RCC_DISCARD_ADDED_RADIO"), znRCCDialog::OnDiscardAdded)
  EVT_RADIOBUTTON(XRCID("RCC_RELAX_ADDED_RADIO"), znRCCDialog::OnRelaxAdded)
  EVT_RADIOBUTTON(XRCID("RCC_RELAX_OTHER_RADIO"), znRCCDialog::OnRelaxOther)
  EVT_UPDATE_UI(XRCID("RCC_DISCARD_ADDED_RADIO"), znRCCDialog::OnUpdateDiscardAdded)
  EVT_UPDATE_UI(XRCID("RCC_RELAX_ADDED_RADIO"), znRCCDialog::OnUpdateRelaxAdded)
  EVT_UPDATE_UI(XRCID("RCC_RELAX_OTHER_RADIO"), znRCCDialog::OnUpdateRelaxOther)
  EVT_UPDATE_UI(XRCID("RCC_RELAX_OTHER_INSTRUCTIONS"), znRCCDialog::OnUpdateInformation)
  EVT_UPDATE_UI(XRCID("RCC_CONFLICT_COLOR_STATIC"), znRCCDialog::OnUpdateInformation)
  EVT_UPDATE_UI(XRCID("RCC_CONFLICT_COUNT_STATIC"), znRCCDialog::OnUpdateInformation)
  EVT_UPDATE_UI(XRCID("RCC_CONFLICT_COUNT_LABEL_STATIC"), znRCCDialog::OnUpdateInformation)
  EVT_UPDATE_UI(XRCID("RCC_RELAXED_COLOR_STATIC"), znRCCDialog::OnUpdateInformation)
  EVT_UPDATE_UI(XRCID("RCC_RELAXED_COUNT_STATIC"), znRCCDialog::OnUpdateInformation)
  EVT_UPDATE_UI(XRCID("RCC_RELAXED_COUNT_LABEL_STATIC"), znRCCDialog::OnUpdateInformation)
  EVT_UPDATE_UI(XRCID("RCC_ADDED_COLOR_STATIC"), znRCCDialog::OnUpdateInformation)
  EVT_UPDATE_UI(XRCID("RCC_ADDED_STATIC"), znRCCDialog::OnUpdateInformation)
  EVT_UPDATE_UI(wxID_OK, znRCCDialog::OnUpdateOk)
  EVT_BUTTON(wxID_OK, znRCCDialog::OnOk)
  EVT_BUTTON(wxID_CANCEL, znRCCDialog::OnCancel)
  EVT_BUTTON(wxID_HELP, znRCCDialog::OnHelp)
  EVT_INIT_DIALOG(znRCCDialog::OnInitDialog)
  EVT_CLOSE(znRCCDialog::OnClose)
wxEND_EVENT_TABLE()
    // clang-format on

    bool znRCCDialog::FormatTypeLabel(const wxString& format, const wxString& type,
                                      int placeholders, wxString& out) {
  wxString text;
  int found = 0;
  for (auto it = format.begin(); it != format.end(); ++it) {
    if (*it != '%') {
      text += *it;
      continue;
    }
    if (++it == format.end()) return false;
    if (*it == '%') {
      text += '%';
    } else if (*it == 's') {
      ++found;
      text += type;
    } else {
      return false;
    }
  }
  if (found != placeholders) return false;
  out = text;
  return true;
}

bool znRCCDialog::Create(wxWindow* parent, const znItemHandle& handle, int conflicts, int selected,
                         bool planFails) {
  const auto item = handle.lock();
  wxXmlResource* resources = wxXmlResource::Get();
  if (!item || !resources) return false;
  int kind = static_cast<int>(item->GetConstraintKind());
  if (kind == 2 && !item->CanConvertToMeasurement()) kind = 1;
  discardChosen = true;
  resourceName = kind == 2 ? kValuedResource : kPlainResource;
  if (!resources->LoadDialog(this, parent, resourceName)) return false;
  SetLabels(handle);
  // The three radios form one group: the toolkit cannot clear a lone radio button, so the
  // update rules check the chosen one and the group clears the others.
  SetCounts(conflicts, selected, planFails);
  Fit();
  if (parent) {
    const wxRect frame = parent->GetScreenRect();
    const wxSize size = GetSize();
    const int screenWidth = wxSystemSettings::GetMetric(wxSYS_SCREEN_X);
    const int screenHeight = wxSystemSettings::GetMetric(wxSYS_SCREEN_Y);
    int x = frame.GetRight() + 1 - size.x;
    int y = frame.y;
    x = std::max(0, std::min(x, screenWidth - size.x));
    y = std::max(0, std::min(y, screenHeight - size.y));
    Move(x, y);
  }
  Show();
  return true;
}

void znRCCDialog::SetLabels(const znItemHandle& handle) {
  const auto item = handle.lock();
  if (!item) return;
  const wxString type = item->GetTypeName();
  const auto format = [&](const char* name, int placeholders) {
    wxWindow* control = FindWindow(XRCID(name));
    if (!control) return;
    wxString label;
    if (FormatTypeLabel(control->GetLabel(), type, placeholders, label)) control->SetLabel(label);
  };
  format("RCC_STATIC", 2);
  if (auto* intro = dynamic_cast<wxStaticText*>(FindWindow(XRCID("RCC_STATIC")))) intro->Wrap(360);
  for (const char* name : znRCCDialog_cpp::kRadios) format(name, 1);
  format("RCC_ADDED_STATIC", 1);
  SetColourOf("RCC_CONFLICT_COLOR_STATIC",
              znRCCDialog_cpp::DefaultLineColour(znRCCDialog_cpp::kConflictCategory));
  SetColourOf("RCC_RELAXED_COLOR_STATIC",
              znRCCDialog_cpp::DefaultLineColour(znRCCDialog_cpp::kRelaxedCategory));
  SetColourOf("RCC_ADDED_COLOR_STATIC",
              znRCCDialog_cpp::DefaultLineColour(znRCCDialog_cpp::kAddedUnresolvedCategory));
}

void znRCCDialog::SetCounts(int conflicts, int selected, bool planFails) {
  SetStaticText("RCC_CONFLICT_COUNT_STATIC", wxString::Format("%d", conflicts));
  SetStaticText("RCC_RELAXED_COUNT_STATIC", wxString::Format("%d", selected));
  SetAddedColour(znRCCDialog_cpp::DefaultLineColour(planFails || conflicts > 0
                                                        ? znRCCDialog_cpp::kAddedUnresolvedCategory
                                                        : znRCCDialog_cpp::kAddedResolvedCategory));
}

void znRCCDialog::SetAddedColour(const wxColour& colour) {
  SetColourOf("RCC_ADDED_COLOR_STATIC", colour);
}

void znRCCDialog::SetColourOf(const char* name, const wxColour& colour) {
  auto* swatch = dynamic_cast<wxPanel*>(FindWindow(XRCID(name)));
  if (!swatch) return;
  swatch->SetBackgroundColour(colour);
  swatch->SetForegroundColour(colour);
  swatch->Refresh();
}

void znRCCDialog::SetStaticText(const char* name, const wxString& text) {
  if (auto* label = dynamic_cast<wxStaticText*>(FindWindow(XRCID(name)))) label->SetLabel(text);
}

void znRCCDialog::OnDiscardAdded(wxCommandEvent&) {
  discardChosen = true;
  if (mode) mode->RelaxAdded(true);
}

void znRCCDialog::OnRelaxAdded(wxCommandEvent&) {
  discardChosen = false;
  if (mode) mode->RelaxAdded(true);
}

void znRCCDialog::OnRelaxOther(wxCommandEvent&) {
  discardChosen = false;
  if (mode) mode->RelaxAdded(false);
}

void znRCCDialog::OnUpdateDiscardAdded(wxUpdateUIEvent& event) {
  event.Check(discardChosen || !AnyRelaxation());
}

void znRCCDialog::OnUpdateRelaxAdded(wxUpdateUIEvent& event) {
  event.Enable(canRelaxAdded);
  event.Check(!discardChosen && AnyRelaxation() && mode &&
              (mode->IsAddedTrialRelaxed() || !canRelaxOther));
}

void znRCCDialog::OnUpdateRelaxOther(wxUpdateUIEvent& event) {
  event.Enable(canRelaxOther);
  event.Check(!discardChosen && AnyRelaxation() && mode &&
              (!mode->IsAddedTrialRelaxed() || !canRelaxAdded));
}

void znRCCDialog::OnUpdateInformation(wxUpdateUIEvent& event) {
  event.Enable(canRelaxOther);
}

void znRCCDialog::OnUpdateOk(wxUpdateUIEvent& event) {
  if (!mode) return;
  event.Enable((!mode->planFails && mode->conflictCount < 1) || discardChosen || !AnyRelaxation());
}

void znRCCDialog::OnOk(wxCommandEvent&) {
  if (!mode) return;
  mode->Finish(discardChosen || !AnyRelaxation() ? znResolveConstraintConflictMode::kCancel
                                                 : znResolveConstraintConflictMode::kOk);
}

void znRCCDialog::OnCancel(wxCommandEvent&) {
  if (mode) mode->Finish(znResolveConstraintConflictMode::kCancel);
}

void znRCCDialog::OnHelp(wxCommandEvent&) {
  if (mode && mode->view) mode->view->DisplayHelp(kHelpPage);
}

// The focus is placed once, when the dialog opens: it is shown once per conflict, and placing it
// on every activation would take it back whenever the user returns from another window.
void znRCCDialog::OnInitDialog(wxInitDialogEvent& event) {
  event.Skip();
  const char* focused = "RCC_RELAX_OTHER_RADIO";
  if (discardChosen || !AnyRelaxation())
    focused = "RCC_DISCARD_ADDED_RADIO";
  else if (mode && mode->IsAddedTrialRelaxed())
    focused = "RCC_RELAX_ADDED_RADIO";
  if (wxWindow* control = FindWindow(XRCID(focused))) control->SetFocus();
}

void znRCCDialog::OnClose(wxCloseEvent&) {
  if (mode)
    mode->Finish(znResolveConstraintConflictMode::kCancel);
  else
    Destroy();
}
