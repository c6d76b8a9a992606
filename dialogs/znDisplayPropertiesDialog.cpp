// The modal "Display Properties" dialog: one record of a category, its output options and the
// further records shown with it, of which only the changed rows are written back.
#include "dialogs/znDisplayPropertiesDialog.h"

#include <wx/intl.h>
#include <wx/sizer.h>

namespace znDisplayPropertiesDialog_cpp {
// The least distance of the splitter from the grid's left edge.
constexpr int kLeastSplitter = 120;
}  // namespace znDisplayPropertiesDialog_cpp

znDisplayPropertiesDialog::znDisplayPropertiesDialog(
    wxWindow* parent, const znDisplayProperties& record_, int category_,
    const znDisplayPropertyMask& mask_, const znResultSettings& options, unsigned outputOptionFlags,
    bool ticCountFromZero)
    : wxDialogEx(parent, wxID_ANY, wxGetTranslation("Display Properties"), wxDefaultPosition,
                 wxDefaultSize, wxDEFAULT_DIALOG_STYLE, "dialog"),
      record(record_),
      category(category_),
      outputOptions(options),
      mask(mask_) {
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  grid = new znDisplayPropertiesGrid(this);
  grid->ticCountFromZero = ticCountFromZero;
  grid->SetMinSize(wxSize(400, 250));
  // Lays out the columns before any row exists.
  wxSizeEvent size(wxSize(400, 250), grid->GetId());
  size.SetEventObject(grid);
  grid->GetEventHandler()->ProcessEvent(size);
  grid->AddCategoryRows(record, category, mask);
  if (outputOptionFlags != 0) grid->AddOutputOptionRows(outputOptions, outputOptionFlags);
  sizer->Add(grid, 1, wxALL | wxALIGN_CENTER_HORIZONTAL, 5);
  sizer->Add(CreateStdDialogButtonSizer(wxOK | wxCANCEL), 0, wxALL | wxALIGN_CENTER_HORIZONTAL, 5);
  SetSizerAndFit(sizer);
}

int znDisplayPropertiesDialog::ShowModal() {
  using namespace znDisplayPropertiesDialog_cpp;
  grid->FitColumns();
  if (grid->GetSplitterPosition() < kLeastSplitter) grid->SetSplitterPosition(kLeastSplitter);
  return wxDialogEx::ShowModal();
}

znDisplayProperties znDisplayPropertiesDialog::GetDisplayProperties() {
  grid->ReadChangedRows(record, category, mask);
  return record;
}

znResultSettings znDisplayPropertiesDialog::GetOutputOptions() {
  grid->ReadOutputOptionRows(outputOptions);
  return outputOptions;
}
