// The table window: a grid of a table box's samples, one row per value of its variable and one
// column per result, with the hidden frame that holds it for the box's drawing.
#pragma once

#include <memory>

#include <wx/frame.h>

#include "document/items/znTableDisplayProperties.h"
#include "engine/core/ZQReal.h"
#include "toolkit/wxGridEx.h"

class variable_array;
class znPlotData;

// A sample as its cell shows it: "%f", the infinity sign, or "Indeterminate".
wxString TableCellText(const ZQReal& value);

class znTable : public wxGridEx {
 public:
  znTable(const std::shared_ptr<znPlotData>& data, const znTableDisplayProperties& properties,
          wxWindow* parent, wxWindowID id, const wxPoint& position = wxDefaultPosition,
          const wxSize& size = wxDefaultSize);
  ~znTable() override;

  void SetTableData(const std::shared_ptr<znPlotData>& data);
  void SetProperties(const znTableDisplayProperties& properties);
  std::shared_ptr<znPlotData> GetTableData() const { return data_; }
  const znTableDisplayProperties& GetProperties() const { return properties_; }

  // Sizes, scroll position, alignments, fonts and row labels from the data and record; refills.
  void ApplyProperties();
  // Every cell from the results sampled over the variable's range, drawn once at the end.
  void FillCells();
  void ApplySizes();
  // The row labels' width for the row count in the label font.
  int RowLabelWidth();
  bool UsesVariable(const variable_array& variables) const;
  void UpdateVariables(const variable_array& variables);

  void Render(wxDC& dc, int x, int y, int w, int h) override;

  // How many fills ran, for those who check that one change fills once.
  int fills = 0;

 private:
  // The row and column counts of the data, without filling.
  void Shape();
  void OnCellRightClick(wxGridEvent& event);

  std::shared_ptr<znPlotData> data_;
  znTableDisplayProperties properties_;
};

// Never shown: the table box draws its grid from here.
class znTableFrame : public wxFrame {
 public:
  znTableFrame() = default;
  bool Create(const std::shared_ptr<znPlotData>& data, const znTableDisplayProperties& properties,
              wxWindowID id, const wxPoint& position, const wxSize& size);
  znTable* GetTable() const { return table_; }

 private:
  znTable* table_ = nullptr;
};
