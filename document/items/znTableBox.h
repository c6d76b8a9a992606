// The table box: a box tabulating named results over one of the figure's variables.
#pragma once

#include "document/items/znResultDataBox.h"

class znTableBox : public znResultDataBox {
 public:
  znTableBox(const wxRealRect& box, const std::shared_ptr<znPlotData>& data,
             const gobject_ptr& object);

  void Accept(znItemVisitor& visitor, const znItemHandle& self) override;
  // The "Table" category.
  int GetDisplayCategory() const override { return 31; }
  wxString GetTypeName() const override;

  std::shared_ptr<znPlotData> GetTableData() const { return data_; }
  void SetTableData(const std::shared_ptr<znPlotData>& data) {
    if (data) data_ = data;
  }

  // The reader's and the table mode's code, kept for the table window.
  std::int32_t tableKind = 0;
  // Fonts, rows and columns are scaled by it when the table is drawn on another device.
  double scale = 1.0;
};
