// The property-grid rows of display properties: a check box, choice rows that draw a sample of
// each choice, a font row that carries its colour, and the integer range validator.
#include "dialogs/znPropertyEditors.h"

#include <cmath>
#include <limits>
#include <memory>

#include <wx/dcgraph.h>
#include <wx/dcmemory.h>
#include <wx/fontdlg.h>
#include <wx/intl.h>
#include <wx/msgdlg.h>
#include <wx/propgrid/propgrid.h>
#include <wx/settings.h>
#include <wx/textctrl.h>

namespace znPropertyEditors_cpp {

// A table of translated labels that lives from start-up to shut-down.
struct LabelTable {
  const char* const* english;
  std::size_t count;
  std::vector<wxString> labels;

  void Build() {
    if (!labels.empty()) return;
    for (std::size_t i = 0; i < count; ++i) labels.push_back(wxGetTranslation(english[i]));
  }
};

constexpr const char* kFillStyles[] = {"Solid",
                                       "None",
                                       "Backward diagonal hatch",
                                       "Cross-diagonal hatch",
                                       "Forward diagonal hatch",
                                       "Cross hatch",
                                       "Horizontal hatch",
                                       "Vertical hatch"};
constexpr const char* kLineWidths[] = {"1", "2", "3", "4", "5"};
constexpr const char* kLineStyles[] = {"Solid", "Dot", "Long dash", "Short dash", "Dot dash"};

LabelTable& FillStyleLabels() {
  static LabelTable table{kFillStyles, std::size(kFillStyles), {}};
  return table;
}
LabelTable& LineWidthLabels() {
  static LabelTable table{kLineWidths, std::size(kLineWidths), {}};
  return table;
}
LabelTable& LineStyleLabels() {
  static LabelTable table{kLineStyles, std::size(kLineStyles), {}};
  return table;
}

// The entries a table offers now: none while its labels are not built. Kept for the call, which
// takes them by reference.
wxPGChoices& ChoicesOf(const std::vector<wxString>& labels, const std::vector<int>& values) {
  static wxPGChoices choices;
  choices = wxPGChoices();
  if (labels.size() != values.size()) return choices;
  for (std::size_t i = 0; i < labels.size(); ++i) choices.Add(labels[i], values[i]);
  return choices;
}

wxColour Face() {
  return wxSystemSettings::GetColour(wxSYS_COLOUR_3DFACE);
}

}  // namespace znPropertyEditors_cpp

using namespace znPropertyEditors_cpp;

znBoolProperty::znBoolProperty(const wxString& label, const wxString& name, bool value)
    : wxBoolProperty(label, name, value) {
  SetAttribute(wxPG_BOOL_USE_CHECKBOX, true);
}

znSampleChoiceProperty::znSampleChoiceProperty(const wxString& label, const wxString& name,
                                               const std::vector<wxString>& labels,
                                               const std::vector<int>& values, int value)
    : wxEnumProperty(label, name, ChoicesOf(labels, values), value) {
  // Asks the grid to let the row paint its list entries.
  SetFlag(wxPG_PROP_CUSTOMIMAGE);
}

wxSize znSampleChoiceProperty::OnMeasureImage(int item) const {
  const wxSize sample = GetSampleSize();
  if (item < 0) return wxSize(0, sample.y);
  return sample;
}

void znSampleChoiceProperty::OnCustomPaint(wxDC& dc, const wxRect& rect, wxPGPaintData& paint) {
  const int index = paint.m_choiceItem;
  if (index < 0 || index >= static_cast<int>(GetChoices().GetCount())) {
    paint.m_drawnWidth = 0;
    return;
  }
  PaintSample(dc, rect, GetChoices().GetValue(static_cast<unsigned>(index)));
}

znFillStyleProperty::znFillStyleProperty(const wxString& label, const wxString& name, int value)
    : znSampleChoiceProperty(label, name, Labels(), Values(), value) {}

const std::vector<int>& znFillStyleProperty::Values() {
  static const std::vector<int> values{100, 106, 111, 112, 113, 114, 115, 116};
  return values;
}
const std::vector<wxString>& znFillStyleProperty::Labels() {
  return FillStyleLabels().labels;
}
void znFillStyleProperty::BuildChoices() {
  FillStyleLabels().Build();
}
void znFillStyleProperty::ClearChoices() {
  FillStyleLabels().labels.clear();
}

void znFillStyleProperty::PaintSample(wxDC& dc, const wxRect& rect, int value) {
  dc.DrawRectangle(rect);
  dc.SetBrush(wxBrush(*wxBLACK, static_cast<wxBrushStyle>(value)));
  dc.SetPen(wxPen(*wxBLACK, 1, wxPENSTYLE_SOLID));
  dc.DrawRectangle(rect);
  dc.SetBrush(wxNullBrush);
  dc.SetPen(wxNullPen);
}

znLineThicknessProperty::znLineThicknessProperty(const wxString& label, const wxString& name,
                                                 int value)
    : znSampleChoiceProperty(label, name, Labels(), Values(), value) {}

const std::vector<int>& znLineThicknessProperty::Values() {
  static const std::vector<int> values{1, 2, 3, 4, 5};
  return values;
}
const std::vector<wxString>& znLineThicknessProperty::Labels() {
  return LineWidthLabels().labels;
}
void znLineThicknessProperty::BuildChoices() {
  LineWidthLabels().Build();
}
void znLineThicknessProperty::ClearChoices() {
  LineWidthLabels().labels.clear();
}

int znLineThicknessProperty::SampleLineY(const wxRect& rect, int width) {
  return (2 * rect.y + rect.height - 1) / 2 + width / 2;
}

void znLineThicknessProperty::PaintSample(wxDC& dc, const wxRect& rect, int value) {
  dc.SetBrush(wxBrush(Face(), wxBRUSHSTYLE_SOLID));
  dc.DrawRectangle(rect);
  dc.SetPen(wxPen(*wxBLACK, value, wxPENSTYLE_SOLID));
  const int y = SampleLineY(rect, value);
  dc.DrawLine(rect.x, y, rect.x + rect.width - 1, y);
  dc.SetPen(wxNullPen);
}

znLineStyleProperty::znLineStyleProperty(const wxString& label, const wxString& name, int value)
    : znSampleChoiceProperty(label, name, Labels(), Values(), value) {}

const std::vector<int>& znLineStyleProperty::Values() {
  static const std::vector<int> values{100, 101, 102, 103, 104};
  return values;
}
const std::vector<wxString>& znLineStyleProperty::Labels() {
  return LineStyleLabels().labels;
}
void znLineStyleProperty::BuildChoices() {
  LineStyleLabels().Build();
}
void znLineStyleProperty::ClearChoices() {
  LineStyleLabels().labels.clear();
}

void znLineStyleProperty::PaintSample(wxDC& dc, const wxRect& rect, int value) {
  dc.SetBrush(wxBrush(Face(), wxBRUSHSTYLE_SOLID));
  dc.DrawRectangle(rect);
  dc.SetPen(wxPen(*wxBLACK, 1, static_cast<wxPenStyle>(value)));
  const int y = (2 * rect.y + rect.height - 1) / 2;
  dc.DrawLine(rect.x, y, rect.x + rect.width - 1, y);
  dc.SetPen(wxNullPen);
}

znPointSizeProperty::znPointSizeProperty(const wxString& label, const wxString& name, int value)
    : znSampleChoiceProperty(label, name, Labels(), Values(), value) {}

const std::vector<int>& znPointSizeProperty::Values() {
  static const std::vector<int> values{1, 2, 3, 4, 5, 6};
  return values;
}
const std::vector<wxString>& znPointSizeProperty::Labels() {
  static const std::vector<wxString> labels{"1", "2", "3", "4", "5", "6"};
  return labels;
}

void znPointSizeProperty::PaintSample(wxDC& dc, const wxRect& rect, int value) {
  // Dots are drawn anti-aliased where the context allows it.
  std::unique_ptr<wxGCDC> smooth;
  if (auto* memory = wxDynamicCast(&dc, wxMemoryDC)) smooth = std::make_unique<wxGCDC>(*memory);
  wxDC& target = smooth ? static_cast<wxDC&>(*smooth) : dc;
  target.SetBrush(wxBrush(Face(), wxBRUSHSTYLE_SOLID));
  target.DrawRectangle(rect);
  target.SetPen(*wxBLACK_PEN);
  target.SetBrush(*wxBLACK_BRUSH);
  const int cx = (2 * rect.x + rect.width - 1) / 2;
  const int cy = (2 * rect.y + rect.height - 1) / 2;
  target.DrawEllipse(cx - value, cy - value, 2 * value, 2 * value);
  target.SetPen(wxNullPen);
  target.SetBrush(wxNullBrush);
}

wxVariant wxFontDataVariantData::Make(const wxFontData& data) {
  return wxVariant(new wxFontDataVariantData(data));
}

bool wxFontDataVariantData::From(const wxVariant& value, wxFontData& out) {
  if (value.IsNull() || value.GetType() != "wxFontData") return false;
  auto* payload = dynamic_cast<wxFontDataVariantData*>(value.GetData());
  if (!payload) return false;
  out = payload->GetData();
  return true;
}

znFontDataProperty::znFontDataProperty(const wxString& label, const wxString& name,
                                       const wxFontData& data)
    : wxFontProperty(label, name, data.GetChosenFont()), data_(data) {
  if (!data_.GetColour().IsOk()) data_.SetColour(*wxBLACK);
  AddPrivateChild(new znColorProperty(wxGetTranslation("Colour"), wxGetTranslation("Colour"),
                                      data_.GetColour()));
  if (GetChildCount() > 5) Item(5)->SetAttribute(wxPG_BOOL_USE_CHECKBOX, true);
}

void znFontDataProperty::OnSetValue() {
  if (wxFontData data; wxFontDataVariantData::From(m_value, data)) {
    data_ = data;
    wxVariant font;
    font << data_.GetChosenFont();
    m_value = font;
  }
  wxFontProperty::OnSetValue();
}

wxVariant znFontDataProperty::DoGetValue() const {
  return wxFontDataVariantData::Make(data_);
}

wxVariant znFontDataProperty::ChildChanged(wxVariant& thisValue, int childIndex,
                                           wxVariant& childValue) const {
  wxFontData data = data_;
  wxFontDataVariantData::From(thisValue, data);
  if (childIndex == kColourChild) {
    wxColour colour;
    colour << childValue;
    if (colour.IsOk()) data.SetColour(colour);
  } else {
    wxVariant font;
    font << data.GetChosenFont();
    const wxVariant changed = wxFontProperty::ChildChanged(font, childIndex, childValue);
    wxFont result;
    result << changed;
    if (result.IsOk()) data.SetChosenFont(result);
  }
  return wxFontDataVariantData::Make(data);
}

void znFontDataProperty::RefreshChildren() {
  wxVariant font;
  font << data_.GetChosenFont();
  m_value = font;
  wxFontProperty::RefreshChildren();
  if (GetChildCount() > kColourChild) {
    wxVariant colour;
    colour << data_.GetColour();
    Item(kColourChild)->SetValue(colour);
  }
}

bool znFontDataProperty::DisplayEditorDialog(wxPropertyGrid* grid, wxVariant& value) {
  wxFontData shown = data_;
  shown.SetInitialFont(shown.GetChosenFont());
  wxFontDialog dialog(grid, shown);
  if (dialog.ShowModal() != wxID_OK) return false;
  value = wxFontDataVariantData::Make(dialog.GetFontData());
  return true;
}

wxIntPropertyValidator::wxIntPropertyValidator(int a, int b)
    : wxTextValidator(wxFILTER_NUMERIC), minimum_(std::min(a, b)), maximum_(std::max(a, b)) {}

int wxIntPropertyValidator::ParseValue(const wxString& text) {
  long whole = 0;
  if (text.ToLong(&whole, 10)) {
    if (whole < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    if (whole > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    return static_cast<int>(whole);
  }
  double real = 0;
  if (text.ToCDouble(&real) && std::isfinite(real)) {
    const double cut = std::trunc(real);
    if (cut < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    if (cut > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    return static_cast<int>(cut);
  }
  return 0;
}

bool wxIntPropertyValidator::Validate(wxWindow* parent) {
  auto* text = dynamic_cast<wxTextEntry*>(GetWindow());
  if (wxTextValidator::Validate(parent) && text) {
    const int value = ParseValue(text->GetValue());
    if (minimum_ <= value && value <= maximum_) {
      text->ChangeValue(wxString::Format("%d", value));
      return true;
    }
  }
  if (GetWindow()) GetWindow()->SetFocus();
  wxMessageBox(wxGetTranslation("Value out of range"), wxGetTranslation("Validation conflict"),
               wxOK | wxICON_EXCLAMATION, parent);
  return false;
}
