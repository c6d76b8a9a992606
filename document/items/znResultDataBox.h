// The base of the boxes that show named results over one of the figure's variables, the plot
// and the table: the data they draw from, which the document keeps up to date through them.
#pragma once

#include <memory>

#include "document/items/znPlotData.h"
#include "document/items/znResizeableBox.h"

class znResultDataBox : public znResizeableBox {
 public:
  znItemClass GetItemClass() const override { return znItemClass::other; }

  bool UsesAnyOf(const variable_array& variables) const { return data_->UsesAnyOf(variables); }
  void UpdateForVariables(const variable_array& variables) { data_->UpdateForVariables(variables); }
  void UpdateResult(const znResult& result) { data_->UpdateResult(result); }
  void RenameMeasurement(const wxString& from, const wxString& to) {
    data_->RenameMeasurement(from, to);
  }

 protected:
  // Empty data without any given.
  znResultDataBox(const wxRealRect& box, const std::shared_ptr<znPlotData>& data,
                  const gobject_ptr& object)
      : znResizeableBox(box, object), data_(data ? data : std::make_shared<znPlotData>()) {}

  std::shared_ptr<znPlotData> data_;
};
