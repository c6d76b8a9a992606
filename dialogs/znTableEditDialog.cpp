// The table edit dialog's layout, its commands and its kept geometry.
#include "dialogs/znTableEditDialog.h"

#include <wx/clipbrd.h>
#include <wx/config.h>
#include <wx/dataobj.h>
#include <wx/sizer.h>
#include <wx/toolbar.h>
#include <wx/xrc/xmlres.h>

#include "dialogs/znDialogGeometry.h"
#include "dialogs/znPlotEditDialog.h"
#include "dialogs/znTableDialog.h"
#include "dialogs/znTablePropertiesDialog.h"
#include "document/items/znPlotData.h"
#include "document/znDoc.h"

namespace znTableEditDialog_cpp {

// Puts a table grid between a toolbar and the OK and Cancel buttons, and routes toolbar and
// context menu commands to row editing, properties, printing and copying. The grid and the dialog
// share one data object: row edits are written into it at once, before OK, so a caller who wants
// Cancel to discard them must pass a copy. Scroll position and cell sizes go back into the data
// only on OK, while the window's geometry is saved whenever the dialog is destroyed. This pointer
// names the dialog while it runs modally.
znTableEditDialog* shown = nullptr;

// Position first, then size; restoring and saving pass this same array, so a changed key affects
// both.
constexpr const wchar_t* kKeys[] = {L"TableEdit.PosX", L"TableEdit.PosY", L"TableEdit.Width",
                                    L"TableEdit.Height"};

}  // namespace znTableEditDialog_cpp

znTableEditDialog* znTableEditDialog::Shown() {
  return znTableEditDialog_cpp::shown;
}

znTableEditDialog::znTableEditDialog(znDoc* document, wxWindow* parent,
                                     const std::shared_ptr<znPlotData>& data,
                                     const znTableDisplayProperties& properties, wxWindowID id,
                                     const wxString& title, const wxPoint& position,
                                     const wxSize& size, long style, const wxString& name)
    : wxDialogEx(parent, id, title, position, size, style, name),
      data_(data),
      properties_(properties),
      document_(document) {
  auto* main = new wxBoxSizer(wxVERTICAL);
  toolbar_ = wxXmlResource::Get()->LoadToolBar(this, "TABLE_EDIT_TOOLBAR");
  if (toolbar_) {
    toolbar_->Realize();
    main->Add(toolbar_, 0, 0, 0);
  }
  // Starts at one pixel: the sizer's proportion of 1 stretches it over the room the toolbar and
  // buttons leave.
  grid_ = new znTable(data_, properties_, this, wxID_ANY, wxDefaultPosition, wxSize(1, 1));
  main->Add(grid_, 1, wxEXPAND, 0);
  main->Add(CreateStdDialogButtonSizer(wxOK | wxCANCEL), 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 4);
  SetSizer(main);

  menu_.Append(XRCID("TE_PRINT_PREVIEW"), wxGetTranslation("Print Preview"),
               wxGetTranslation("Print Preview"));
  menu_.Append(XRCID("TE_PRINT"), wxGetTranslation("Print"), wxGetTranslation("Print"));
  menu_.AppendSeparator();
  menu_.Append(XRCID("TE_COPY"), wxGetTranslation("Copy"), wxGetTranslation("Copy"));
  menu_.Append(XRCID("TE_COPY_HTML"), wxGetTranslation("Copy as HTML"),
               wxGetTranslation("Copy as HTML"));
  menu_.AppendSeparator();
  // This item gets a fresh id that is not kept; OnMenu knows it by its matching no other, so a new
  // command needs its own branch there.
  menu_.Append(wxWindow::NewControlId(), wxGetTranslation("Properties..."),
               wxGetTranslation("Set Table Properties"));

  // The toolbar's tools and the context menu's items alike.
  Bind(wxEVT_MENU, &znTableEditDialog::OnMenu, this);
  Bind(wxEVT_UPDATE_UI, &znTableEditDialog::OnUpdateCopy, this, XRCID("TE_COPY"));
  Bind(wxEVT_UPDATE_UI, &znTableEditDialog::OnUpdateCopy, this, XRCID("TE_COPY_HTML"));
  Bind(wxEVT_GRID_CELL_RIGHT_CLICK, &znTableEditDialog::OnCellRightClick, this);

  RestoreGeometry();
  // The grid already scrolled in its constructor, while one pixel in size; the scroll is repeated
  // now that the sizer and the kept geometry are in place.
  if (data_) grid_->Scroll(data_->scrollX, data_->scrollY);
}

znTableEditDialog::~znTableEditDialog() {
  SaveGeometry();
}

void znTableEditDialog::OnMenu(wxCommandEvent& event) {
  const int id = event.GetId();
  if (id == XRCID("TE_EDIT_ROWS"))
    OnEditRows(event);
  else if (id == XRCID("TE_PRINT_PREVIEW"))
    OnPrintPreview(event);
  else if (id == XRCID("TE_PRINT"))
    OnPrint(event);
  else if (id == XRCID("TE_COPY"))
    OnCopy(event);
  else if (id == XRCID("TE_COPY_HTML"))
    OnCopyHtml(event);
  else
    OnProperties(event);
}

void znTableEditDialog::OnUpdateCopy(wxUpdateUIEvent& event) {
  // Both copy commands are greyed until cells are selected.
  event.Enable(grid_ && grid_->IsSelection());
}

void znTableEditDialog::OnCellRightClick(wxGridEvent& event) {
  // The event's position counts from the grid's corner, so the grid opens the menu; the chosen
  // command then climbs to the dialog and reaches OnMenu.
  grid_->PopupMenu(&menu_, event.GetPosition());
}

void znTableEditDialog::OnEditRows(wxCommandEvent&) {
  if (!data_) return;
  znTableDialog dialog(document_, this);
  // RunEdit changes the shared object in place, so the grid must be handed it again to reshape and
  // refill.
  dialog.RunEdit(*data_);
  SetTitle(data_->TableTitle(properties_.title));
  grid_->SetTableData(data_);
}

void znTableEditDialog::Print(bool preview) {
  // The print settings belong to the document, so without one nothing is printed.
  if (!document_) return;
  grid_->Print(preview, document_->pageSetup.GetPrintData());
}

void znTableEditDialog::OnPrintPreview(wxCommandEvent&) {
  Print(true);
}

void znTableEditDialog::OnPrint(wxCommandEvent&) {
  Print(false);
}

void znTableEditDialog::OnCopy(wxCommandEvent&) {
  grid_->CopyTextToClipboard();
}

void znTableEditDialog::OnCopyHtml(wxCommandEvent&) {
  const wxString html = grid_->GetHTML();
  if (html.empty() || !wxTheClipboard->Open()) return;
  // As HTML for the programs that take it, as its text for the others. The toolkit's own HTML
  // object writes past its buffer on this platform: the UTF-8 bytes go as they are.
  const wxScopedCharBuffer bytes = html.utf8_str();
  // Ownership passes along: the composite takes both parts and the clipboard takes the composite,
  // so nothing is deleted here. Flush lets the copy outlive the program, and Close must match the
  // Open above.
  auto* markup = new wxCustomDataObject(wxDataFormat("text/html"));
  markup->SetData(bytes.length(), bytes.data());
  auto* both = new wxDataObjectComposite;
  both->Add(markup, true);
  both->Add(new wxTextDataObject(html));
  wxTheClipboard->SetData(both);
  wxTheClipboard->Flush();
  wxTheClipboard->Close();
}

void znTableEditDialog::OnProperties(wxCommandEvent&) {
  if (!data_) return;
  // The dialog is given a copy, so Cancel leaves the record alone. On OK the data is taken from
  // the dialog as well, hence the grid gets both.
  znTableDisplayProperties edited = properties_;
  znTablePropertiesDialog dialog(this, data_, edited, wxGetTranslation("Table Properties"));
  if (dialog.ShowModal() != wxID_OK) return;
  data_ = dialog.GetTableData();
  properties_ = edited;
  SetTitle(data_->TableTitle(properties_.title));
  grid_->SetProperties(properties_);
  grid_->SetTableData(data_);
}

// The counterpart of the grid's ApplySizes: both go by grid index, with column 0 the variable's.
void znTableEditDialog::StoreView() {
  if (!data_) return;
  grid_->GetViewStart(&data_->scrollX, &data_->scrollY);
  // A size back at its default leaves the map.
  for (int k = 0; k < grid_->GetNumberCols(); ++k) data_->SetColumnWidth(k, grid_->GetColSize(k));
  for (int j = 0; j < grid_->GetNumberRows(); ++j) data_->SetRowHeight(j, grid_->GetRowSize(j));
}

int znTableEditDialog::ShowModal() {
  znTableEditDialog* const before = znTableEditDialog_cpp::shown;
  znTableEditDialog_cpp::shown = this;
  const int answer = wxDialogEx::ShowModal();
  znTableEditDialog_cpp::shown = before;
  // Runs before the caller can fetch the data, so the stored view travels with it; Cancel skips
  // it.
  if (answer == wxID_OK) StoreView();
  return answer;
}

void znTableEditDialog::RestoreGeometry() {
  znDialogGeometry::Restore(*this, znTableEditDialog_cpp::kKeys);
}

void znTableEditDialog::SaveGeometry() {
  znDialogGeometry::Save(*this, znTableEditDialog_cpp::kKeys);
}
