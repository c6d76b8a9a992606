// The table window's fill from its data and record, and the hidden frame that holds it.
#include "dialogs/znTable.h"

#include <algorithm>
#include <cmath>

#include <wx/dcclient.h>
#include <wx/intl.h>

#include "document/items/znPlotData.h"
#include "document/results/znValueObject.h"
#include "engine/simplify/SymExpressionObject.h"

// Samples each result of a table's data at evenly spaced values of one variable and writes the
// numbers as text into a grid. New data or a new display record goes through ApplyProperties,
// which shapes the grid, sets sizes, scroll position and fonts, then calls FillCells; a change of
// variables refills the cells alone. The grid shares its data object with whoever passed it in, so
// sizes, range and results are read from it afresh on each pass.
wxString TableCellText(const ZQReal& value) {
  switch (value.kind) {
    case ZQReal::PlusInfinity: return wxString(L"\u221E");
    case ZQReal::MinusInfinity: return wxString(L"-\u221E");
    case ZQReal::Indeterminate: return wxGetTranslation("Indeterminate");
    default:
      if (std::isnan(value.value)) return wxGetTranslation("Indeterminate");
      if (std::isinf(value.value)) return value.value > 0 ? L"\u221E" : L"-\u221E";
      // Copies go into other programs: a decimal point whatever the language.
      return wxString::FromCDouble(value.value, 6);
  }
}

znTable::znTable(const std::shared_ptr<znPlotData>& data,
                 const znTableDisplayProperties& properties, wxWindow* parent, wxWindowID id,
                 const wxPoint& position, const wxSize& size)
    : wxGridEx(parent, id, position, size), data_(data), properties_(properties) {
  CreateGrid(0, 1, wxGridSelectCells);
  ApplyProperties();
  Bind(wxEVT_GRID_CELL_RIGHT_CLICK, &znTable::OnCellRightClick, this);
}

znTable::~znTable() = default;

void znTable::SetTableData(const std::shared_ptr<znPlotData>& data) {
  data_ = data;
  ApplyProperties();
}

void znTable::SetProperties(const znTableDisplayProperties& properties) {
  properties_ = properties;
  ApplyProperties();
}

// Sizes are looked up by grid index, so Shape must have run first; column 0 is the variable's and
// the results begin at 1.
void znTable::ApplySizes() {
  if (!data_) return;
  BeginBatch();
  for (int k = 0; k < GetNumberCols(); ++k) SetColSize(k, data_->GetColumnWidth(k));
  for (int j = 0; j < GetNumberRows(); ++j) SetRowSize(j, data_->GetRowHeight(j));
  EndBatch();
}

// No row number has more digits than the row count, so its width serves all the labels. The label
// font must be set before this is called.
int znTable::RowLabelWidth() {
  wxClientDC dc(this);
  dc.SetFont(GetLabelFont());
  return dc.GetTextExtent(wxString::Format(" %d ", data_ ? data_->rows : 0)).x;
}

void znTable::ApplyProperties() {
  BeginBatch();
  // The rows and columns first: the sizes and the scroll position are the shaped grid's.
  Shape();
  ApplySizes();
  if (data_) Scroll(data_->scrollX, data_->scrollY);
  SetDefaultCellAlignment(properties_.horizontalAlignment, properties_.verticalAlignment);
  SetDefaultCellFont(properties_.font);
  SetDefaultCellTextColour(properties_.fontColour);
  wxFont label = properties_.font;
  label.SetWeight(wxFONTWEIGHT_BOLD);
  SetLabelFont(label);
  SetLabelTextColour(properties_.fontColour);
  SetRowLabelSize(properties_.showRowLabels ? RowLabelWidth() : 0);
  FillCells();
  EndBatch();
}

// Rows and columns are added and removed at the front, which shifts what is left, so the cells
// must be written again afterwards. Three results give four columns; no data gives one column and
// no rows.
void znTable::Shape() {
  const int rows = data_ ? std::clamp(data_->rows, 0, znPlotData::kMaxTableRows) : 0;
  const int columns = data_ ? static_cast<int>(data_->entries.size()) + 1 : 1;
  if (GetNumberRows() > rows) DeleteRows(0, GetNumberRows() - rows);
  if (GetNumberRows() < rows) InsertRows(0, rows - GetNumberRows());
  if (GetNumberCols() > columns) DeleteCols(0, GetNumberCols() - columns);
  if (GetNumberCols() < columns) InsertCols(0, columns - GetNumberCols());
}

void znTable::FillCells() {
  ++fills;
  BeginBatch();
  ClearGrid();
  Shape();
  const int rows = GetNumberRows();
  if (!data_) {
    EndBatch();
    return;
  }
  SetColLabelValue(0, data_->variable);
  for (std::size_t m = 0; m < data_->entries.size(); ++m)
    SetColLabelValue(static_cast<int>(m) + 1, data_->GetResultName(m));
  // Both ends of the range are sampled: 0 to 10 over 11 rows gives a step of 1, and row 10 shows
  // 10. A single row has step 0 and shows the minimum.
  const double step = rows > 1 ? (data_->maximum - data_->minimum) / (rows - 1) : 0;
  for (std::size_t m = 0; m < data_->entries.size(); ++m) {
    const SymExpression value = GetValueExpression(data_->GetResultValue(m), 0);
    // A result that is no scalar, before or after normalising, is skipped: its column keeps the
    // heading and stays blank.
    if (!value.HoldsScalar() || !value.Object()) continue;
    const SymExpression normalised = value.Object()->NormalizeDeep();
    if (!normalised.HoldsScalar() || !normalised.Object()) continue;
    const SymScalar scalar = normalised.Object()->AsScalar();
    if (!scalar.Node()) continue;
    // If the variable does not occur in the expression its node stays null, and the result is
    // evaluated below without a substitution.
    SymScalar variable;
    FindNamedVariable(scalar, data_->variable, variable);
    const int column = static_cast<int>(m) + 1;
    for (int j = 0; j < rows; ++j) {
      const double x = j * step + data_->minimum;
      SetCellValue(j, 0, wxString::FromCDouble(x, 6));
      SetReadOnly(j, 0);
      // A temporary value: the figure's variable keeps its own.
      const ZQReal y = variable.Node() ? scalar.ValueAt(variable, ZQReal(x))
                                       : scalar.ValueAtMany(nullptr, nullptr, 0);
      SetCellValue(j, column, TableCellText(y));
      SetReadOnly(j, column);
    }
  }
  EndBatch();
}

bool znTable::UsesVariable(const variable_array& variables) const {
  return data_ && data_->UsesAnyOf(variables);
}

void znTable::UpdateVariables(const variable_array& variables) {
  if (!data_) return;
  // The data's results are brought up to date first, since FillCells reads them.
  data_->UpdateForVariables(variables);
  FillCells();
}

void znTable::Render(wxDC& dc, int x, int y, int w, int h) {
  wxGridEx::Render(dc, x, y, w, h);
}

void znTable::OnCellRightClick(wxGridEvent& event) {
  // The edit dialog shows its context menu from there.
  if (wxWindow* parent = GetParent()) parent->GetEventHandler()->ProcessEvent(event);
}

bool znTableFrame::Create(const std::shared_ptr<znPlotData>& data,
                          const znTableDisplayProperties& properties, wxWindowID id,
                          const wxPoint& position, const wxSize& size) {
  if (!wxFrame::Create(nullptr, id, wxString(), position, size, 0, "frame")) return false;
  // The frame must exist before it can be the grid's parent; as the parent it destroys the grid,
  // so table_ is not deleted here.
  table_ = new znTable(data, properties, this, wxID_ANY);
  return true;
}
