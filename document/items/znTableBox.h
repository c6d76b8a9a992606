// The table box: a box tabulating named results over one of the figure's variables.
#pragma once

#include <memory>

#include "document/items/znPlotData.h"
#include "document/items/znResizeableBox.h"

class znTableBox : public znResizeableBox {
 public:
  znTableBox(const wxRealRect& box, const std::shared_ptr<znPlotData>& data,
             const gobject_ptr& object);

  void Accept(znItemVisitor& visitor, const znItemHandle& self) override;
  // The "Table" category.
  int GetDisplayCategory() const override { return 31; }
  znItemClass GetItemClass() const override { return znItemClass::other; }
  wxString GetTypeName() const override;

  bool UsesAnyOf(const variable_array& variables) const { return data_->UsesAnyOf(variables); }
  void UpdateForVariables(const variable_array& variables) { data_->UpdateForVariables(variables); }
  void UpdateResult(const znResult& result) { data_->UpdateResult(result); }
  void RenameMeasurement(const wxString& from, const wxString& to) {
    data_->RenameMeasurement(from, to);
  }
  std::shared_ptr<znPlotData> GetTableData() const { return data_; }

  // The reader's and the table mode's code, kept for the table window.
  std::int32_t tableKind = 0;
  // Fonts, rows and columns are scaled by it when the table is drawn on another device.
  double scale = 1.0;

 private:
  std::shared_ptr<znPlotData> data_;
};
