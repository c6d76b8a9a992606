// The plot box: a box showing named results plotted over one of the figure's variables.
#pragma once

#include <memory>

#include "document/items/znPlotData.h"
#include "document/items/znResizeableBox.h"

class znPlotBox : public znResizeableBox {
 public:
  znPlotBox(const wxRealRect& box, const std::shared_ptr<znPlotData>& data,
            const gobject_ptr& object);

  void Accept(znItemVisitor& visitor, const znItemHandle& self) override;
  // The "Plot" category.
  int GetDisplayCategory() const override { return 30; }
  znItemClass GetItemClass() const override { return znItemClass::other; }
  wxString GetTypeName() const override;

  bool UsesAnyOf(const variable_array& variables) const { return data_->UsesAnyOf(variables); }
  void UpdateForVariables(const variable_array& variables) { data_->UpdateForVariables(variables); }
  void UpdateResult(const znResult& result) { data_->UpdateResult(result); }
  void RenameMeasurement(const wxString& from, const wxString& to) {
    data_->RenameMeasurement(from, to);
  }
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

 private:
  std::shared_ptr<znPlotData> data_;
};
