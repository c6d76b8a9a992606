// The plot properties dialog's rows, its check of the bounds and their reading back.
#include "dialogs/znPlotPropertiesDialog.h"

#include <algorithm>
#include <cmath>

#include <wx/fontdata.h>
#include <wx/msgdlg.h>
#include <wx/propgrid/propgrid.h>
#include <wx/sizer.h>

#include "dialogs/znPropertyEditors.h"
#include "dialogs/znPropertyRows.h"
#include "document/items/znPlotData.h"

namespace znPlotPropertiesDialog_cpp {

// Edits a plot's title, axes, curve styles and visible bounds in a property grid. FillGrid gives
// each row a name, and Bounds and ReadBack find the values again by those names, so both sides
// must spell them alike. Validate holds the dialog open until the bounds make sense, and ShowModal
// calls ReadBack only after OK. The bounds go into the shared plot data and the rest into the
// properties record, for which callers pass a copy of their own.
znPlotPropertiesDialog* shown = nullptr;

// A number as the bounds show it, with a decimal point whatever the language.
wxString Text(double v) {
  // 2.5 is shown as "2.5" even where the language writes a comma, which is the form Bounds reads
  // back.
  return wxString::FromCDouble(v);
}

}  // namespace znPlotPropertiesDialog_cpp

znPlotPropertiesDialog* znPlotPropertiesDialog::Shown() {
  return znPlotPropertiesDialog_cpp::shown;
}

znPlotPropertiesDialog::znPlotPropertiesDialog(wxWindow* parent,
                                               const std::shared_ptr<znPlotData>& data,
                                               znPlotDisplayProperties& properties,
                                               const wxString& title)
    : wxDialogEx(parent, wxID_ANY, title, wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE,
                 "dialogBox"),
      data_(data),
      properties_(properties) {
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  grid_ = znPropertyRows::AddGrid(*this, *sizer);
  // Needs the grid made just above; the dialog is fitted after the rows are in.
  FillGrid();
  SetSizerAndFit(sizer);
}

znPlotPropertiesDialog::~znPlotPropertiesDialog() = default;

// Rows appended after a category belong to it, so the order of the calls is the layout. Without
// data the grid stays empty.
void znPlotPropertiesDialog::FillGrid() {
  using namespace znPlotPropertiesDialog_cpp;
  if (!data_) return;
  const znPlotDisplayProperties& p = properties_;
  grid_->Append(new wxPropertyCategory(wxGetTranslation("Graph Title")));
  grid_->Append(new wxStringProperty(wxGetTranslation("Title"), "GraphTitle", p.titleText));
  // Font and colour travel together in one wxFontData and are taken apart again in ReadBack.
  grid_->Append(new znFontDataProperty(wxGetTranslation("Title Font"), "GraphTitleFont",
                                       znPropertyRows::FontData(p.titleFont, p.titleColour)));
  grid_->Append(new wxPropertyCategory(wxGetTranslation("Axes")));
  grid_->Append(new znColorProperty(wxGetTranslation("Line Color"), "AxesColor", p.axesColour));
  grid_->Append(
      new znLineStyleProperty(wxGetTranslation("Line Style"), "AxesStyle", p.axesPenStyle));
  grid_->Append(new znLineThicknessProperty(wxGetTranslation("Line Thickness"), "AxesThickness",
                                            p.axesPenWidth));
  grid_->Append(new znFontDataProperty(wxGetTranslation("Font"), "AxesFont",
                                       znPropertyRows::FontData(p.axesFont, p.axesFontColour)));
  // Row names end in the entry's position: the second curve has GraphColor1, GraphStyle1 and
  // GraphThickness1. ReadBack counts the same way, so the entries must not be added, removed or
  // reordered while the dialog is open.
  for (std::size_t i = 0; i < data_->entries.size(); ++i) {
    const int index = static_cast<int>(i);
    grid_->Append(new wxPropertyCategory(
        wxString::Format(wxGetTranslation("Graph of %s"), data_->GetResultName(i))));
    grid_->Append(new znColorProperty(wxGetTranslation("Color"),
                                      wxString::Format("%s%d", "GraphColor", index),
                                      p.GetColour(index)));
    grid_->Append(new znLineStyleProperty(wxGetTranslation("Line Style"),
                                          wxString::Format("%s%d", "GraphStyle", index),
                                          p.GetStyle(index)));
    grid_->Append(new znLineThicknessProperty(wxGetTranslation("Line Thickness"),
                                              wxString::Format("%s%d", "GraphThickness", index),
                                              p.GetWidth(index)));
  }
  const znPlotViewRegion& r = data_->viewRegion;
  grid_->Append(new wxPropertyCategory(wxGetTranslation("Bounds")));
  grid_->Append(new wxStringProperty(wxGetTranslation("X-Min"), "MinX", Text(r.x)));
  // The region holds a corner and extents, while the rows show limits: x = -2 with width 5 appears
  // as -2 and 3. ReadBack turns them back.
  grid_->Append(new wxStringProperty(wxGetTranslation("X-Max"), "MaxX", Text(r.x + r.width)));
  grid_->Append(new wxStringProperty(wxGetTranslation("Y-Min"), "MinY", Text(r.y)));
  grid_->Append(new wxStringProperty(wxGetTranslation("Y-Max"), "MaxY", Text(r.y + r.height)));
}

// Reads in the order MinX, MaxX, MinY, MaxY and stops at the first failure, leaving the remaining
// arguments as the caller set them. True means all four are finite numbers, not that they are in
// order.
bool znPlotPropertiesDialog::Bounds(double& minX, double& maxX, double& minY, double& maxY) const {
  // Typed with a decimal point whatever the language.
  const auto read = [&](const char* name, double& out) {
    // The finite test is separate because texts such as "inf" and "nan" can parse as numbers.
    return grid_->GetPropertyValueAsString(name).Strip(wxString::both).ToCDouble(&out) &&
           std::isfinite(out);
  };
  return read("MinX", minX) && read("MaxX", maxX) && read("MinY", minY) && read("MaxY", maxY);
}

bool znPlotPropertiesDialog::Validate() {
  double minX = 0, maxX = 0, minY = 0, maxY = 0;
  // The comparison is strict, so 3 to 3 is refused: a region without width or height can't be
  // scaled to a window. Text that isn't a number ends in the same message.
  if (Bounds(minX, maxX, minY, maxY) && minX < maxX && minY < maxY) return true;
  wxMessageBox(wxGetTranslation("There is an error with the graph bounds.  Please make sure all "
                                "min values are less than the max values."),
               wxGetTranslation("Error in bounds"), wxOK | wxICON_ERROR, this);
  return false;
}

int znPlotPropertiesDialog::ShowModal() {
  // Kept so that Shown() returns to an outer dialog of this kind when this one closes.
  znPlotPropertiesDialog* const before = znPlotPropertiesDialog_cpp::shown;
  znPlotPropertiesDialog_cpp::shown = this;
  const int answer = wxDialogEx::ShowModal();
  znPlotPropertiesDialog_cpp::shown = before;
  // The grid still exists once the modal loop has ended, so its values can be read here. Any other
  // answer leaves data and properties untouched.
  if (answer == wxID_OK) ReadBack();
  return answer;
}

void znPlotPropertiesDialog::ReadBack() {
  if (!data_) return;
  double minX = 0, maxX = 0, minY = 0, maxY = 0;
  // If the bounds can't be read, the region stays as it is and the other rows are still taken.
  if (Bounds(minX, maxX, minY, maxY)) {
    // Gives a corner at the smaller values and extents that are never negative, whichever way
    // round the limits are: 3 and -2 give x = -2 and width 5.
    data_->viewRegion = {std::min(minX, maxX), std::min(minY, maxY), std::abs(maxX - minX),
                         std::abs(maxY - minY)};
  }
  znPlotDisplayProperties& p = properties_;
  p.titleText = grid_->GetPropertyValueAsString("GraphTitle");
  wxColour axes;
  axes << grid_->GetPropertyValue("AxesColor");
  // A value that yields no valid colour keeps the old one.
  if (axes.IsOk()) p.axesColour = axes;
  p.axesPenStyle = static_cast<std::int32_t>(grid_->GetPropertyValueAsLong("AxesStyle"));
  p.axesPenWidth = static_cast<std::int32_t>(grid_->GetPropertyValueAsLong("AxesThickness"));
  wxFontData font;
  // Fonts differ from colours here: when the row holds no font data, the font and colour of a
  // default wxFontData replace the old ones.
  if (!wxFontDataVariantData::From(grid_->GetPropertyValue("AxesFont"), font)) font = wxFontData();
  p.axesFont = font.GetChosenFont();
  p.axesFontColour = font.GetColour();
  wxFontData title;
  if (!wxFontDataVariantData::From(grid_->GetPropertyValue("GraphTitleFont"), title))
    title = wxFontData();
  p.titleFont = title.GetChosenFont();
  p.titleColour = title.GetColour();
  for (std::size_t i = 0; i < data_->entries.size(); ++i) {
    const int index = static_cast<int>(i);
    const wxVariant value = grid_->GetPropertyValue(wxString::Format("%s%d", "GraphColor", index));
    wxColour colour;
    colour << value;
    // SetSeries takes colour, width and style together, so a curve without a usable colour keeps
    // all three. The null test covers a row that isn't in the grid.
    if (value.IsNull() || !colour.IsOk()) continue;
    // Width goes before style, the reverse of the rows' order in the grid. Both are 32-bit
    // integers, so exchanging them would still compile.
    p.SetSeries(index, colour,
                static_cast<std::int32_t>(grid_->GetPropertyValueAsLong(
                    wxString::Format("%s%d", "GraphThickness", index))),
                static_cast<std::int32_t>(
                    grid_->GetPropertyValueAsLong(wxString::Format("%s%d", "GraphStyle", index))));
  }
}
