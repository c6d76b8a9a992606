// The "Edit Color List" dialog: one colour row per entry of the custom colour list.
#include "toolkit/wxColorChoiceDialog.h"

#include <wx/intl.h>
#include <wx/propgrid/propgrid.h>
#include <wx/sizer.h>

#include <algorithm>

#include "toolkit/ColorDB.h"
#include "toolkit/znColorProperty.h"

namespace color_choice_detail {

// Fills a property grid with one colour row per ColorDB entry and copies the rows back when the
// user presses OK. The constructor names each row after its one-based position, and OnOK finds the
// rows again by those names. ShowModal settles the column split just before the modal loop starts.
// Cancel does not pass through OnOK, so nothing is copied back then.
constexpr int kGridWidth = 250;
constexpr int kGridHeight = 300;
constexpr int kBorder = 5;
constexpr int kMinColumn = 30;
constexpr int kMaxColumn = 500;

}  // namespace color_choice_detail

wxColorChoiceDialog::wxColorChoiceDialog(wxWindow* parent)
    : wxDialogEx(parent, wxID_ANY, _("Edit Color List"), wxDefaultPosition, wxDefaultSize,
                 wxDEFAULT_DIALOG_STYLE, "dialog") {
  using namespace color_choice_detail;
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  grid_ = new wxPropertyGrid(this, wxID_ANY, wxDefaultPosition, wxSize(kGridWidth, kGridHeight),
                             wxPG_DEFAULT_STYLE, "wxPropertyGrid");
  grid_->SetMinSize(wxSize(kGridWidth, kGridHeight));
  if (ColorDB* list = ColorDB::Get()) {
    for (std::size_t i = 0; i < list->GetCount(); ++i) {
      // Index 0 becomes row "1". OnOK builds the same text to find the row, so the two formats
      // must change together.
      const wxString name = wxString::Format("%zu", i + 1);
      grid_->Append(new znColorProperty(name, name, list->GetColour(i)));
    }
  }
  sizer->Add(grid_, 1, wxALL | wxALIGN_CENTER, kBorder);
  sizer->Add(CreateStdDialogButtonSizer(wxOK | wxCANCEL), 0, wxALL | wxALIGN_CENTER, kBorder);
  SetSizer(sizer);
  sizer->SetSizeHints(this);
  Bind(wxEVT_BUTTON, &wxColorChoiceDialog::OnOK, this, wxID_OK);
}

int wxColorChoiceDialog::ShowModal() {
  using namespace color_choice_detail;
  grid_->FitColumns();
  // The label column stays readable and leaves room for the colours.
  const int labels = grid_->GetState()->GetColumnWidth(0);
  // A fitted label width of 12 moves the splitter to 30 and one of 640 moves it to 500; 30 and 500
  // themselves are left alone.
  if (labels < kMinColumn || labels > kMaxColumn) {
    grid_->SetSplitterPosition(std::clamp(labels, kMinColumn, kMaxColumn));
  }
  return wxDialogEx::ShowModal();
}

void wxColorChoiceDialog::OnOK(wxCommandEvent& event) {
  if (ColorDB* list = ColorDB::Get()) {
    for (std::size_t i = 0; i < list->GetCount() && i < ColorDB::kColourCount; ++i) {
      wxPGProperty* row = grid_->GetPropertyByName(wxString::Format("%zu", i + 1));
      if (!row || !wxDynamicCast(row, wxColourProperty)) continue;
      wxColour colour;
      colour << row->GetValue();
      list->SetColour(i, colour);
    }
  }
  // Passes the click on to the dialog's own OK handling, which closes it; without this the button
  // would only store the colours.
  event.Skip();
}
