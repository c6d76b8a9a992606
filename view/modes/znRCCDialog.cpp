// The conflict resolution's dialog: its forms, labels, counts, update rules and buttons.
#include "view/modes/znRCCDialog.h"

#include <algorithm>
#include <iterator>

#include <wx/display.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/xrc/xmlres.h>

#include "document/items/znDisplayProperties.h"
#include "view/modes/znModeHost.h"
#include "view/modes/znResolveConstraintConflictMode.h"

namespace znRCCDialog_cpp {

// Runs the dialog in which the user discards the added constraint, relaxes it or relaxes others.
// `Create` loads the form, fills in labels and counts, then places and shows it. The radio
// handlers record the choice in `discardChosen` and have the mode try it out, while the update
// rules derive the checked and enabled states from that flag, the two `canRelax` flags and the
// mode. OK, Cancel and closing all end in the mode's `Finish`, so the handlers test `mode` before
// using it.
constexpr const char* kRadios[] = {"RCC_DISCARD_ADDED_RADIO", "RCC_RELAX_ADDED_RADIO",
                                   "RCC_RELAX_OTHER_RADIO"};
// The display categories of the swatches: conflicting, relaxed (the selection), the added
// constraint still in conflict and resolved.
constexpr int kConflictCategory = 13;
constexpr int kRelaxedCategory = 7;
constexpr int kAddedUnresolvedCategory = 15;
constexpr int kAddedResolvedCategory = 14;

// The colour comes from a newly constructed properties object, so the swatches show default
// colours and consult no document.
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
  // Expands only `%s` and `%%`, and builds the text aside so that `out` changes on success alone.
  // With type "Distance" and one placeholder, "Relax %s" gives "Relax Distance"; with two expected
  // it fails.
  wxString text;
  int found = 0;
  for (auto it = format.begin(); it != format.end(); ++it) {
    if (*it != '%') {
      text += *it;
      continue;
    }
    // A percent sign at the very end has no letter after it; stopping here also keeps the iterator
    // from being read past the end.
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
  // A label whose placeholder count differs from what the caller expects is refused, not half
  // filled.
  if (found != placeholders) return false;
  out = text;
  return true;
}

bool znRCCDialog::Create(wxWindow* parent, const znItemHandle& handle, int conflicts, int selected,
                         bool planFails, const wxRect& canvas, const wxRect& figure) {
  const auto item = handle.lock();
  wxXmlResource* resources = wxXmlResource::Get();
  if (!item || !resources) return false;
  int kind = static_cast<int>(item->GetConstraintKind());
  // A constraint of kind 2 that cannot become a measurement is treated as kind 1 and so gets the
  // plain form.
  if (kind == 2 && !item->CanConvertToMeasurement()) kind = 1;
  // Set before the dialog is shown, because the init handler reads it to place the focus and the
  // update rules read it to check a radio.
  discardChosen = true;
  resourceName = kind == 2 ? kValuedResource : kPlainResource;
  if (!resources->LoadDialog(this, parent, resourceName)) return false;
  SetLabels(handle);
  // The three radios form one group: the toolkit cannot clear a lone radio button, so the
  // update rules check the chosen one and the group clears the others.
  SetCounts(conflicts, selected, planFails);
  // Loading fixed the size hints while the labels were still one long line each: as wide as the
  // screen, with the buttons squeezed to a few pixels. The wrapped labels set them now.
  SetMinSize(wxDefaultSize);
  SetMaxSize(wxDefaultSize);
  // The sizer recomputes the minimum size from the labels as they now stand and fits the window to
  // it, so this must follow `SetLabels` and precede `GetSize` below.
  if (wxSizer* sizer = GetSizer())
    sizer->SetSizeHints(this);
  else
    Fit();
  const wxRect screen = wxDisplay(parent ? wxDisplay::GetFromWindow(parent) : 0).GetClientArea();
  // With no canvas rectangle the dialog is placed against the parent window, and with no parent
  // against the whole screen.
  const wxRect beside = !canvas.IsEmpty() ? canvas : parent ? parent->GetScreenRect() : screen;
  const wxPoint at = Place(GetSize(), beside, figure, screen);
  Move(at);
  Show();
  // A window manager may place a new window itself: it is moved once more when shown.
  Move(at);
  return true;
}

// Tries six spots in order of preference and returns the one that hides the least of the figure.
// With a canvas spanning x 200 to 1199, a 400 wide dialog goes to x 1200 on a 1920 wide screen; on
// a 1400 wide one it is pulled back to 1000 and covers the canvas's last 200 pixels.
wxPoint znRCCDialog::Place(const wxSize& size, const wxRect& canvas, const wxRect& figure,
                           const wxRect& screen) {
  const auto clamp = [&](wxPoint at) {
    // The lower bound is applied last, so a dialog larger than the screen keeps its top left
    // corner visible.
    at.x = std::max(screen.x, std::min(at.x, screen.GetRight() + 1 - size.x));
    at.y = std::max(screen.y, std::min(at.y, screen.GetBottom() + 1 - size.y));
    return at;
  };
  const auto covered = [&](const wxPoint& at) {
    // An empty figure rectangle gives an overlap of 0, so the first usable spot is then taken.
    const wxRect both = wxRect(at, size).Intersect(figure);
    return both.IsEmpty() ? 0L : long(both.width) * both.height;
  };
  const int right = canvas.GetRight() + 1 - size.x;
  const int bottom = canvas.GetBottom() + 1 - size.y;
  // Beside the canvas first (over the side panels, and over the canvas's edge where the screen
  // ends), then its corners, top first: the first that leaves the figure clear.
  const wxPoint spots[] = {{canvas.GetRight() + 1, canvas.y},
                           {canvas.x - size.x, canvas.y},
                           {right, canvas.y},
                           {canvas.x, canvas.y},
                           {right, bottom},
                           {canvas.x, bottom}};
  // The canvas's top right corner is the answer when the loop rejects every spot.
  wxPoint best = clamp(spots[2]);
  long least = -1;
  for (const wxPoint& spot : spots) {
    const wxPoint at = clamp(spot);
    // Clamping may push a spot above the canvas's top edge. With the canvas at y 700, a 500 high
    // dialog and a screen ending at 1080, y becomes 580 and the spot is passed over.
    if (at.y < canvas.y) continue;
    const long area = covered(at);
    // The strict comparison lets the earlier, preferred spot win a tie; -1 means no spot has been
    // measured yet.
    if (least < 0 || area < least) {
      least = area;
      best = at;
    }
    if (area == 0) break;
  }
  return best;
}

void znRCCDialog::SetLabels(const znItemHandle& handle) {
  const auto item = handle.lock();
  if (!item) return;
  const wxString type = item->GetTypeName();
  const auto format = [&](const char* name, int placeholders) {
    wxWindow* control = FindWindow(XRCID(name));
    if (!control) return;
    wxString label;
    // The control's own label is the format, so filling it in uses up the placeholders. A label
    // that does not fit the expected count stays as loaded.
    if (FormatTypeLabel(control->GetLabel(), type, placeholders, label)) control->SetLabel(label);
  };
  format("RCC_STATIC", 2);
  // Wrapping follows the substitution because the line breaks depend on the length of the type
  // name.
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

// The added constraint counts as resolved only when the plan succeeds and no conflict is left: 0
// conflicts with a failing plan still show the unresolved colour.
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
  // Changing the colours need not repaint a window already on screen, so a redraw is requested.
  swatch->Refresh();
}

void znRCCDialog::SetStaticText(const char* name, const wxString& text) {
  if (auto* label = dynamic_cast<wxStaticText*>(FindWindow(XRCID(name)))) label->SetLabel(text);
}

void znRCCDialog::OnDiscardAdded(wxCommandEvent&) {
  discardChosen = true;
  // Discarding is previewed with the added constraint relaxed, the same trial as `OnRelaxAdded`;
  // only `discardChosen` tells the two choices apart.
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
  // Discarding is also shown as chosen when no relaxation is possible, whatever the flag says.
  event.Check(discardChosen || !AnyRelaxation());
}

void znRCCDialog::OnUpdateRelaxAdded(wxUpdateUIEvent& event) {
  event.Enable(canRelaxAdded);
  // When both relaxations are offered, the mode's trial state decides between them; when relaxing
  // others is not, this one is checked regardless of the trial.
  event.Check(!discardChosen && AnyRelaxation() && mode &&
              (mode->IsAddedTrialRelaxed() || !canRelaxOther));
}

void znRCCDialog::OnUpdateRelaxOther(wxUpdateUIEvent& event) {
  event.Enable(canRelaxOther);
  // Mirrors the rule for the added constraint, with the trial state negated.
  event.Check(!discardChosen && AnyRelaxation() && mode &&
              (!mode->IsAddedTrialRelaxed() || !canRelaxAdded));
}

void znRCCDialog::OnUpdateInformation(wxUpdateUIEvent& event) {
  // The counts and swatches only guide the choice of other constraints, so they are greyed out
  // together with that radio.
  event.Enable(canRelaxOther);
}

void znRCCDialog::OnUpdateOk(wxUpdateUIEvent& event) {
  if (!mode) return;
  // Discarding needs no resolved figure, so OK waits for `IsResolved` only while a relaxation is
  // chosen.
  event.Enable(mode->IsResolved() || discardChosen || !AnyRelaxation());
}

void znRCCDialog::OnOk(wxCommandEvent&) {
  if (!mode) return;
  // OK on the discard choice ends the mode with `kCancel`, exactly as the Cancel button does;
  // `kOk` is reserved for a relaxation.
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
  // Skipping lets the toolkit's own dialog initialisation run as well.
  event.Skip();
  const char* focused = "RCC_RELAX_OTHER_RADIO";
  // The tests follow the update rules' order, so discarding takes precedence over the trial state.
  if (discardChosen || !AnyRelaxation())
    focused = "RCC_DISCARD_ADDED_RADIO";
  else if (mode && mode->IsAddedTrialRelaxed())
    focused = "RCC_RELAX_ADDED_RADIO";
  if (wxWindow* control = FindWindow(XRCID(focused))) control->SetFocus();
}

void znRCCDialog::OnClose(wxCloseEvent&) {
  // Closing the window counts as cancelling. With no mode to finish, the dialog destroys itself.
  if (mode)
    mode->Finish(znResolveConstraintConflictMode::kCancel);
  else
    Destroy();
}
