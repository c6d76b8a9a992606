// The page-setup dialog of imperial mode: the four margins in thousandths of an inch.
#include "toolkit/wxInchMarginsDialog.h"

#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

// Builds one spin control per margin in a two-column grid above OK and Cancel, and passes the four
// values in and out as plain arrays.
wxInchMarginsDialog::wxInchMarginsDialog(wxWindow* parent, const int thousandths[4],
                                         const int minimum[4])
    : wxDialogEx(parent, wxID_ANY, _("Page Setup")) {
  // The order left, top, right, bottom is that of every array here, the minimums included; callers
  // must keep to it.
  const wxString labels[4] = {_("Left (1/1000 in):"), _("Top (1/1000 in):"),
                              _("Right (1/1000 in):"), _("Bottom (1/1000 in):")};
  auto* grid = new wxFlexGridSizer(2, wxSize(8, 8));
  for (int i = 0; i < 4; ++i) {
    grid->Add(new wxStaticText(this, wxID_ANY, labels[i]), 0, wxALIGN_CENTER_VERTICAL);
    // The control holds its value between the margin's minimum and 100000, that is 100 inches. The
    // dialog, as parent, destroys it.
    fields_[i] = new wxSpinCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                                wxSP_ARROW_KEYS, minimum[i], 100000, thousandths[i]);
    grid->Add(fields_[i]);
  }
  auto* top = new wxBoxSizer(wxVERTICAL);
  top->Add(grid, 0, wxALL, 12);
  top->Add(CreateStdDialogButtonSizer(wxOK | wxCANCEL), 0, wxEXPAND | wxALL, 12);
  SetSizerAndFit(top);
}

void wxInchMarginsDialog::GetThousandths(int thousandths[4]) const {
  for (int i = 0; i < 4; ++i) thousandths[i] = fields_[i]->GetValue();
}

void wxInchMarginsDialog::SetThousandths(const int thousandths[4]) {
  for (int i = 0; i < 4; ++i) fields_[i]->SetValue(thousandths[i]);
}
