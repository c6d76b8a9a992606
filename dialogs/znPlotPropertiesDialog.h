// The plot properties dialog: a plot's title, axes, curve pens and visible bounds in one
// property grid.
#pragma once

#include <memory>

#include <wx/string.h>

#include "document/items/znPlotDisplayProperties.h"
#include "toolkit/wxDialogEx.h"

class wxPropertyGrid;
class znPlotData;

class znPlotPropertiesDialog : public wxDialogEx {
 public:
  // Edits the data's view region and the record in place, on OK only.
  znPlotPropertiesDialog(wxWindow* parent, const std::shared_ptr<znPlotData>& data,
                         znPlotDisplayProperties& properties, const wxString& title);
  ~znPlotPropertiesDialog() override;

  int ShowModal() override;
  bool Validate() override;
  std::shared_ptr<znPlotData> GetPlotData() const { return data_; }
  wxPropertyGrid* GetGrid() const { return grid_; }
  // The rows read back into the data and the record, as OK does.
  void ReadBack();

  // The dialog while it runs, for those who drive it; null otherwise.
  static znPlotPropertiesDialog* Shown();

 private:
  void FillGrid();
  // The four bounds as numbers; false when one is not a number.
  bool Bounds(double& minX, double& maxX, double& minY, double& maxY) const;

  wxPropertyGrid* grid_ = nullptr;
  std::shared_ptr<znPlotData> data_;
  znPlotDisplayProperties& properties_;
};
