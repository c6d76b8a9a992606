// The table properties dialog's rows, its checks and their reading back.
#include "dialogs/znTablePropertiesDialog.h"

#include <cmath>

#include <wx/fontdata.h>
#include <wx/msgdlg.h>
#include <wx/propgrid/propgrid.h>
#include <wx/propgrid/props.h>
#include <wx/sizer.h>

#include "dialogs/znPropertyEditors.h"
#include "dialogs/znPropertyRows.h"
#include "document/items/znPlotData.h"

namespace znTablePropertiesDialog_cpp {

// Shows a table's title, fonts, alignment, row count and range as rows of a property grid and
// writes them back on OK. The constructor fills the grid from the shared data and the caller's
// record. Validate and ReadBack both parse the number rows through Numbers, so what is checked is
// what is stored. Nothing is written while the dialog runs: ShowModal calls ReadBack after an OK
// answer, and any other answer leaves data and record as they were. The pointer below is what
// Shown hands out during that run.
znTablePropertiesDialog* shown = nullptr;

// Built at their first use, when the message catalogs are loaded.
const wxPGChoices& HorizontalChoices() {
  static const wxPGChoices choices = [] {
    wxPGChoices c;
    c.Add(wxGetTranslation("Left"), znTableDisplayProperties::kLeft);
    c.Add(wxGetTranslation("Center"), znTableDisplayProperties::kCentre);
    c.Add("Right", znTableDisplayProperties::kRight);
    return c;
  }();
  return choices;
}

const wxPGChoices& VerticalChoices() {
  static const wxPGChoices choices = [] {
    wxPGChoices c;
    c.Add(wxGetTranslation("Top"), znTableDisplayProperties::kTop);
    c.Add(wxGetTranslation("Center"), znTableDisplayProperties::kCentre);
    c.Add("Bottom", znTableDisplayProperties::kBottom);
    return c;
  }();
  return choices;
}

// Reads a font row's variant into the caller's font and colour. A variant of another type returns
// false and changes nothing; a font or colour that is not valid leaves its old value, so one can
// change without the other.
bool ReadFont(const wxVariant& value, wxFont& font, wxColour& colour) {
  wxFontData data;
  if (!wxFontDataVariantData::From(value, data)) return false;
  if (data.GetChosenFont().IsOk()) font = data.GetChosenFont();
  if (data.GetColour().IsOk()) colour = data.GetColour();
  return true;
}

}  // namespace znTablePropertiesDialog_cpp

znTablePropertiesDialog* znTablePropertiesDialog::Shown() {
  return znTablePropertiesDialog_cpp::shown;
}

// The record is kept by reference, so the caller's object must outlive the dialog; the data is
// shared. The grid is filled before the sizer is fitted, because the fit measures what is already
// there.
znTablePropertiesDialog::znTablePropertiesDialog(wxWindow* parent,
                                                 const std::shared_ptr<znPlotData>& data,
                                                 znTableDisplayProperties& properties,
                                                 const wxString& title)
    : wxDialogEx(parent, wxID_ANY, title, wxDefaultPosition, wxDefaultSize,
                 wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX, "dialogBox"),
      data_(data),
      properties_(properties) {
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  grid_ = znPropertyRows::AddGrid(*this, *sizer);
  FillGrid();
  SetSizerAndFit(sizer);
}

znTablePropertiesDialog::~znTablePropertiesDialog() = default;

// The short names given to the rows ("title", "horz", "min" and so on) are the keys by which
// Numbers and ReadBack find them again, so a renamed row must be renamed there too. Without data
// the grid stays empty.
void znTablePropertiesDialog::FillGrid() {
  using namespace znTablePropertiesDialog_cpp;
  if (!data_) return;
  const znTableDisplayProperties& p = properties_;
  grid_->Append(new wxPropertyCategory(wxGetTranslation("Table Title")));
  grid_->Append(new wxStringProperty(wxGetTranslation("Title"), "title", p.title));
  grid_->Append(new znFontDataProperty(wxGetTranslation("Title Font"), "titlefont",
                                       znPropertyRows::FontData(p.titleFont, p.titleColour)));
  grid_->Append(new wxPropertyCategory(wxGetTranslation("Display")));
  grid_->Append(new znFontDataProperty(wxGetTranslation("Font"), "font",
                                       znPropertyRows::FontData(p.font, p.fontColour)));
  grid_->Append(new znBoolProperty(wxGetTranslation("Show Row Labels"), "labels", p.showRowLabels));
  // The property's constructor takes its choices by non-const reference, so it gets a local copy
  // rather than the shared constant.
  wxPGChoices horizontal = HorizontalChoices();
  grid_->Append(new wxEnumProperty(wxGetTranslation("Horizontal Alignment"), "horz", horizontal,
                                   p.horizontalAlignment));
  wxPGChoices vertical = VerticalChoices();
  grid_->Append(new wxEnumProperty(wxGetTranslation("Vertical Alignment"), "vert", vertical,
                                   p.verticalAlignment));
  grid_->Append(new wxPropertyCategory(wxGetTranslation("Data")));
  grid_->Append(new wxIntProperty(wxGetTranslation("Row Count"), "rows", data_->rows));
  // Text rows: the number is read with a decimal point whatever the language.
  grid_->Append(new wxStringProperty(wxString::Format(wxGetTranslation("%s Min"), data_->variable),
                                     "min", wxString::FromCDouble(data_->minimum)));
  grid_->Append(new wxStringProperty(wxString::Format(wxGetTranslation("%s Max"), data_->variable),
                                     "max", wxString::FromCDouble(data_->maximum)));
}

// Evaluation stops at the first row that does not read, so on false the later outputs keep the
// caller's values. Spaces around a number are accepted.
bool znTablePropertiesDialog::Numbers(double& minimum, double& maximum, long& rows) const {
  const auto number = [&](const char* name, double& out) {
    // The finite check refuses text such as "inf" or "nan", which the conversion itself may
    // accept.
    return grid_->GetPropertyValueAsString(name).Strip(wxString::both).ToCDouble(&out) &&
           std::isfinite(out);
  };
  // Base 10 is given so that "010" reads as ten and not as octal; "12.5" is refused because the
  // whole text must be an integer.
  return number("min", minimum) && number("max", maximum) &&
         grid_->GetPropertyValueAsString("rows").Strip(wxString::both).ToLong(&rows, 10);
}

// Runs when OK is pressed; false keeps the dialog open with the entries as typed. The first failed
// check shows its message and ends the method, so the user sees one message at a time.
bool znTablePropertiesDialog::Validate() {
  const wxString caption = wxGetTranslation("Validation Error");
  double minimum = 0, maximum = 0;
  long rows = 0;
  if (!Numbers(minimum, maximum, rows)) {
    wxMessageBox(wxGetTranslation("There is an error with your input.  Please make sure all "
                                  "values are valid numbers."),
                 caption, wxOK | wxICON_ERROR, this);
    return false;
  }
  // Equal bounds fail as well: a range from 2 to 2 is refused.
  if (!(maximum > minimum)) {
    wxMessageBox(wxGetTranslation("There is an error with the table bounds.  Please make sure the "
                                  "min value is less than the max value."),
                 caption, wxOK | wxICON_ERROR, this);
    return false;
  }
  // The largest count itself is allowed, which is why the message names one more than it: with a
  // limit of 100 it would say "less than 101".
  if (rows < 1 || rows > znPlotData::kMaxTableRows) {
    wxMessageBox(wxString::Format(wxGetTranslation("The number of rows in a table must be an "
                                                   "integer greater than zero and less than %d."),
                                  znPlotData::kMaxTableRows + 1),
                 caption, wxOK | wxICON_ERROR, this);
    return false;
  }
  return true;
}

int znTablePropertiesDialog::ShowModal() {
  // The previous pointer is put back after the run rather than null, so a dialog opened inside
  // another's run does not hide the outer one from Shown.
  znTablePropertiesDialog* const before = znTablePropertiesDialog_cpp::shown;
  znTablePropertiesDialog_cpp::shown = this;
  const int answer = wxDialogEx::ShowModal();
  znTablePropertiesDialog_cpp::shown = before;
  if (answer == wxID_OK) ReadBack();
  return answer;
}

// Can also be called without OK, so it repeats the checks of Validate. If they fail, the row count
// and both bounds all keep their old values, while the title, fonts, labels and alignments are
// still taken.
void znTablePropertiesDialog::ReadBack() {
  using znTablePropertiesDialog_cpp::ReadFont;
  if (!data_) return;
  double minimum = 0, maximum = 0;
  long rows = 0;
  // The row count and range are the data's; the rest is the box's record.
  if (Numbers(minimum, maximum, rows) && maximum > minimum && rows >= 1 &&
      rows <= znPlotData::kMaxTableRows) {
    data_->minimum = minimum;
    data_->maximum = maximum;
    data_->rows = static_cast<std::int32_t>(rows);
  }
  znTableDisplayProperties& p = properties_;
  p.title = grid_->GetPropertyValueAsString("title");
  ReadFont(grid_->GetPropertyValue("titlefont"), p.titleFont, p.titleColour);
  ReadFont(grid_->GetPropertyValue("font"), p.font, p.fontColour);
  p.showRowLabels = grid_->GetPropertyValueAsBool("labels");
  // The choice values are the alignment constants themselves; a value that is none of them leaves
  // the old alignment standing.
  const long horizontal = grid_->GetPropertyValueAsLong("horz");
  if (znTableDisplayProperties::IsHorizontalAlignment(static_cast<std::int32_t>(horizontal)))
    p.horizontalAlignment = static_cast<std::int32_t>(horizontal);
  const long vertical = grid_->GetPropertyValueAsLong("vert");
  if (znTableDisplayProperties::IsVerticalAlignment(static_cast<std::int32_t>(vertical)))
    p.verticalAlignment = static_cast<std::int32_t>(vertical);
}
