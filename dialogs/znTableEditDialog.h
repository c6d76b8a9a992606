// The table edit dialog: a table box's table in a grid of its own, with edit rows, print
// preview, printing, copies as text and as HTML, and the table's properties.
#pragma once

#include <memory>

#include <wx/menu.h>

#include "dialogs/znTable.h"
#include "document/items/znTableDisplayProperties.h"
#include "toolkit/wxDialogEx.h"

class wxToolBar;
class wxUpdateUIEvent;
class znDoc;
class znPlotData;

class znTableEditDialog : public wxDialogEx {
 public:
  znTableEditDialog(znDoc* document, wxWindow* parent, const std::shared_ptr<znPlotData>& data,
                    const znTableDisplayProperties& properties, wxWindowID id,
                    const wxString& title, const wxPoint& position, const wxSize& size, long style,
                    const wxString& name);
  ~znTableEditDialog() override;

  std::shared_ptr<znPlotData> GetTableData() const { return data_; }
  const znTableDisplayProperties& GetProperties() const { return properties_; }
  znTable* GetTable() const { return grid_; }
  wxToolBar* GetToolBar() const { return toolbar_; }
  wxMenu& GetContextMenu() { return menu_; }
  // On OK the data takes the grid's scroll position and its sizes that differ from the defaults.
  int ShowModal() override;
  void StoreView();

  void OnEditRows(wxCommandEvent& event);
  void OnPrintPreview(wxCommandEvent& event);
  void OnPrint(wxCommandEvent& event);
  void OnCopy(wxCommandEvent& event);
  void OnCopyHtml(wxCommandEvent& event);
  void OnProperties(wxCommandEvent& event);

  void SaveGeometry();
  void RestoreGeometry();

  // The dialog while it runs, for those who drive it; null otherwise.
  static znTableEditDialog* Shown();

 private:
  void OnMenu(wxCommandEvent& event);
  void OnUpdateCopy(wxUpdateUIEvent& event);
  void OnCellRightClick(wxGridEvent& event);
  void Print(bool preview);

  znTable* grid_ = nullptr;
  wxToolBar* toolbar_ = nullptr;
  wxMenu menu_;
  std::shared_ptr<znPlotData> data_;
  znTableDisplayProperties properties_;
  znDoc* document_;
};
