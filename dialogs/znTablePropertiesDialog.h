// The table properties dialog: a table's title, fonts, row labels, cell alignment, row count and
// the variable's range in one property grid.
#pragma once

#include <memory>

#include <wx/string.h>

#include "document/items/znTableDisplayProperties.h"
#include "toolkit/wxDialogEx.h"

class wxPropertyGrid;
class znPlotData;

class znTablePropertiesDialog : public wxDialogEx {
 public:
  // Edits the data's row count and range and the record in place, on OK only.
  znTablePropertiesDialog(wxWindow* parent, const std::shared_ptr<znPlotData>& data,
                          znTableDisplayProperties& properties, const wxString& title);
  ~znTablePropertiesDialog() override;

  int ShowModal() override;
  bool Validate() override;
  std::shared_ptr<znPlotData> GetTableData() const { return data_; }
  wxPropertyGrid* GetGrid() const { return grid_; }
  // The rows read back into the data and the record, as OK does.
  void ReadBack();

  // The dialog while it runs, for those who drive it; null otherwise.
  static znTablePropertiesDialog* Shown();

 private:
  void FillGrid();
  // The range and row count as numbers; false when one does not read.
  bool Numbers(double& minimum, double& maximum, long& rows) const;

  wxPropertyGrid* grid_ = nullptr;
  std::shared_ptr<znPlotData> data_;
  znTableDisplayProperties& properties_;
};
