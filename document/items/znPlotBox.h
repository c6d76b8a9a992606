// The plot box: a box showing named results plotted over one of the figure's variables.
#pragma once

#include "document/items/znResultDataBox.h"

class znPlotBox : public znResultDataBox {
 public:
  znPlotBox(const wxRealRect& box, const std::shared_ptr<znPlotData>& data,
            const gobject_ptr& object);

  void Accept(znItemVisitor& visitor, const znItemHandle& self) override;
  // The "Plot" category.
  int GetDisplayCategory() const override { return 30; }
  wxString GetTypeName() const override;

  void RemoveResult(const znResult& result) { data_->RemoveResult(result); }
  // Whether nothing plottable is left.
  bool DropUnplottable() { return data_->DropUnplottable(); }
  std::shared_ptr<znPlotData> GetPlotData() const { return data_; }
  void SetPlotData(const std::shared_ptr<znPlotData>& data) {
    if (data) data_ = data;
  }

  // The reader's and the plot mode's two codes, kept for the plot window.
  std::int32_t plotKind = 0;
  std::int32_t plotOptions = 0;
};
