// The property sheet of one display record under its category rows, with the output options of
// a result: it records which rows the user changed and writes back only those.
#include "dialogs/znDisplayPropertiesGrid.h"

#include <map>

#include <wx/intl.h>

#include "dialogs/znPropertyEditors.h"
#include "document/znAngleMode.h"

namespace znDisplayPropertiesGrid_cpp {

// How a row shows its property.
enum class Editor {
  colour,
  pointSize,
  boolean,
  lineStyle,
  lineWidth,
  fillStyle,
  font,
  // A drop-down list whose entries come from Choices(), so a position that uses this editor needs
  // a case there; without one its list is empty.
  choice,
  condition,
  integer
};

struct RowSpec {
  // The DP_ position of the property. It is tested in the mask, passed to the record's getters and
  // made part of the row's name.
  int position;
  Editor editor;
  const char* label;
  // The bounds of an integer row, which its label states.
  int low = 0;
  // Bounds count only when high is greater than low. The label is then used as a format and must
  // hold two %d places, so that 2 and 100 give "(2 to 100)". Rows without bounds leave both at 0.
  int high = 0;
};

// The rows in the order they are built.
constexpr RowSpec kRows[] = {
    {DP_POINT_COLOUR, Editor::colour, "Point Color"},
    {DP_POINT_SIZE, Editor::pointSize, "Point Size"},
    {DP_POINT_TRACE, Editor::boolean, "Point Trace"},
    {DP_LINE_COLOUR, Editor::colour, "Line Color"},
    {DP_LINE_STYLE, Editor::lineStyle, "Line Style"},
    {DP_LINE_WIDTH, Editor::lineWidth, "Line Thickness"},
    {DP_FILL_COLOUR, Editor::colour, "Fill Color"},
    {DP_FILL_STYLE, Editor::fillStyle, "Fill Style"},
    {DP_TEXT_FONT, Editor::font, "Font"},
    {DP_AXIS_LABELS, Editor::boolean, "Show Labels"},
    {DP_AXIS_UNITS, Editor::choice, "Units"},
    {DP_AXIS_SUBDIVISIONS, Editor::choice, "Subdivisions"},
    {DP_VISIBLE, Editor::boolean, "Visible"},
    {DP_VISIBILITY_CONDITION, Editor::condition, "Visibility Condition"},
    {DP_ANGLE_MODE, Editor::choice, "Angle Mode"},
    {DP_ARROW_PLACEMENT, Editor::choice, "Segment Arrow Heads"},
    {DP_ARROW_SIZE, Editor::pointSize, "Arrow Size"},
    {DP_LINE_EQUATION_STYLE, Editor::choice, "Line Equation Style"},
    {DP_PINNED, Editor::boolean, "Pinned"},
    {DP_HIDE_SYMBOL, Editor::boolean, "Hide Symbol"},
    {DP_INT_VAR_COMPLEXITY, Editor::integer, "Intermediate Variable Complexity (%d to %d)", 2, 100},
    {DP_PRECISION_TYPE, Editor::choice, "Precision Type"},
    {DP_DECIMAL_DIGITS, Editor::choice, "Decimal Digits (%d to %d)", 0, 8},
    {DP_ANGLE_DEGREES, Editor::integer, "Angle In Degrees (%d to %d)", -359, 359},
    {DP_TRANSPARENCY, Editor::integer, "Transparency (%d%% to %d%%)", 0, 100},
    {DP_HIDE_DURING_DRAG, Editor::boolean, "Hide during drag"},
    {DP_SMARTBOARD_MODE, Editor::boolean, "Smartboard mode"},
    {DP_TIC_COUNT, Editor::choice, "Tic/Arc Count"},
    {DP_ANGLE_CONGRUENCE_STYLE, Editor::choice, "Congruence Style"},
    {DP_SHOW_ARROWHEADS, Editor::boolean, "Angle Arrow Heads"},
};

// The order in which changed rows are written back.
constexpr int kReadOrder[] = {
    DP_ANGLE_DEGREES,
    DP_ANGLE_MODE,
    DP_ARROW_PLACEMENT,
    DP_ARROW_SIZE,
    DP_SHOW_ARROWHEADS,
    DP_AXIS_LABELS,
    DP_AXIS_UNITS,
    DP_FILL_COLOUR,
    DP_FILL_STYLE,
    DP_PRECISION_TYPE,
    DP_DECIMAL_DIGITS,
    DP_HIDE_DURING_DRAG,
    DP_INT_VAR_COMPLEXITY,
    DP_LINE_COLOUR,
    DP_LINE_STYLE,
    DP_LINE_WIDTH,
    DP_LINE_EQUATION_STYLE,
    DP_PINNED,
    DP_POINT_COLOUR,
    DP_POINT_SIZE,
    DP_POINT_TRACE,
    DP_SMARTBOARD_MODE,
    DP_TIC_COUNT,
    DP_HIDE_SYMBOL,
    DP_ANGLE_CONGRUENCE_STYLE,
    DP_AXIS_SUBDIVISIONS,
    DP_TEXT_FONT,
    DP_TRANSPARENCY,
    DP_VISIBLE,
    DP_VISIBILITY_CONDITION,
};

// The category that holds the number-format defaults.
constexpr int kMathCategory = 16;

struct Choice {
  const char* label;
  int value;
};
using ChoiceList = std::vector<Choice>;

// Translated once and kept for the run.
const wxPGChoices& Kept(const ChoiceList& list) {
  // Keyed by the address of the list, so callers must pass one of the namespace-level lists and
  // not a temporary, whose address could be used again. References into a std::map survive later
  // insertions, which keeps the returned choices valid.
  static std::map<const ChoiceList*, wxPGChoices> kept;
  auto found = kept.find(&list);
  if (found != kept.end()) return found->second;
  wxPGChoices choices;
  for (const Choice& c : list) choices.Add(wxGetTranslation(c.label), c.value);
  return kept.emplace(&list, choices).first->second;
}

// The numbers are the stored values, not list positions, and the "Units" menu of
// znDisplayPropertiesMenuManager sends the same 0 to 3. Renumbering one without the other would
// make sheet and menu disagree.
const ChoiceList kUnits{{"Decimal", 0}, {"Degrees", 1}, {"Radians", 2}, {"Radians/3", 3}};
const ChoiceList kAngleModes{{"Radians", 0}, {"Degrees", 1}};
// Used for category 11, the axes. Here 1 and 2 mean something else than in kSegmentArrows, so a
// stored number can be read only together with its category.
const ChoiceList kAxisArrows{{"No", 0}, {"Arrow", 1}, {"Arrow And Label", 2}};
const ChoiceList kSegmentArrows{{"None", 0},
                                {"Start Point", 1},
                                {"End Point", 2},
                                {"Mid Point", 3},
                                {"Start And End Points", 4}};
const ChoiceList kEquationStyles{{"ax+by+c=0", 0}, {"y=mx+b", 1}};
const ChoiceList kPrecisionTypes{{"Significant Figures", 0}, {"Decimal Places", 1}};
const ChoiceList kSizeLevels{{"0 (Small)", 0}, {"1", 1}, {"2", 2},        {"3", 3},
                             {"4", 4},         {"5", 5}, {"6 (Large)", 6}};

// Auto is stored as 999 and None as 0; the other entries store the number they show. The
// "Subdivisions" menu sends the same 999 and 0.
wxPGChoices Subdivisions() {
  wxPGChoices choices;
  choices.Add(wxGetTranslation("Auto"), 999);
  choices.Add(wxGetTranslation("None"), 0);
  for (int n : {2, 4, 5, 8, 10}) choices.Add(wxString::Format("%d", n), n);
  return choices;
}

// Both ends are included: the bounds 0 and 8 of the DP_DECIMAL_DIGITS row give nine entries. The
// number of digits is itself the stored value.
wxPGChoices DecimalDigits(int low, int high) {
  wxPGChoices choices;
  for (int n = low; n <= high; ++n) {
    const char* text = n == 0 ? "0 Digits" : n == 1 ? "1 Digit " : "%d Digits";
    choices.Add(wxString::Format(wxGetTranslation(text), n), n);
  }
  return choices;
}

wxPGChoices Choices(int position, int category, const RowSpec& row, bool ticFromZero) {
  switch (position) {
    case DP_AXIS_UNITS: return Kept(kUnits);
    case DP_AXIS_SUBDIVISIONS: return Subdivisions();
    case DP_ANGLE_MODE: return Kept(kAngleModes);
    case DP_ARROW_PLACEMENT: return Kept(category == 11 ? kAxisArrows : kSegmentArrows);
    case DP_LINE_EQUATION_STYLE: return Kept(kEquationStyles);
    case DP_PRECISION_TYPE: return Kept(kPrecisionTypes);
    case DP_DECIMAL_DIGITS: return DecimalDigits(row.low, row.high);
    case DP_TIC_COUNT: {
      wxPGChoices choices;
      for (int n = ticFromZero ? 0 : 1; n <= 5; ++n) choices.Add(wxString::Format("%d", n), n);
      return choices;
    }
    case DP_ANGLE_CONGRUENCE_STYLE: {
      wxPGChoices choices;
      // Entries are matched by value, not by place, so None can stand first although its value is
      // 2.
      choices.Add(wxGetTranslation("None"), 2);
      choices.Add(wxGetTranslation("Tics"), 1);
      choices.Add(wxGetTranslation("Arcs"), 0);
      return choices;
    }
    default: return wxPGChoices();
  }
}

// The label with the category's own wording, before its bounds are filled in.
const char* LabelOf(const RowSpec& row, int category, const znDisplayPropertyMask& mask) {
  // Categories 33, 11 and 5 are the mechanics input, the axes and the expression in
  // GetCategoryName. The returned text is also the translation key, so a new wording is shown
  // untranslated until the catalogue has it.
  switch (row.position) {
    case DP_POINT_SIZE: return category == 33 ? "Symbol Size" : row.label;
    case DP_ARROW_PLACEMENT: return category == 11 ? "Axis Arrow" : row.label;
    case DP_HIDE_SYMBOL: return category == 5 ? "Hide Expression" : row.label;
    case DP_TRANSPARENCY:
      // Both wordings keep the two %d places and the doubled percent signs, because
      // AddCategoryRows passes the result to wxString::Format with 0 and 100.
      return mask.Test(DP_FILL_STYLE) ? "Fill Transparency (%d%% to %d%%)" : row.label;
    default: return row.label;
  }
}

// The font row covers a group of properties, so one bit of DP_TEXT_GROUP in the mask is enough to
// show it. The other rows need their own bit.
bool InMask(const RowSpec& row, const znDisplayPropertyMask& mask) {
  if (row.editor == Editor::font) return mask.Intersects(DP_TEXT_GROUP);
  return mask.Test(row.position);
}

// One output-option row: its flag, position and label, in the order rows are built, refreshed
// and matched.
struct OutputRow {
  unsigned flag;
  int position;
  const char* label;
};
constexpr OutputRow kOutputRows[] = {
    {znDisplayPropertiesGrid::kUseAssumptions, DP_USE_ASSUMPTIONS, "Use Assumptions"},
    {znDisplayPropertiesGrid::kUseIntermediates, DP_USE_INTERMEDIATE_VARIABLES,
     "Use Intermediate Variables"},
    {znDisplayPropertiesGrid::kShowIntermediates, DP_SHOW_INTERMEDIATE_VARIABLES,
     "Show Intermediate Variables"},
    {znDisplayPropertiesGrid::kShowName, DP_SHOW_NAME, "Show Name"},
    {znDisplayPropertiesGrid::kShowOnDiagram, DP_SHOW_ON_DIAGRAM, "Show On Diagram"},
    {znDisplayPropertiesGrid::kShowInOutput, DP_SHOW_IN_OUTPUT_WINDOW, "Show In Output Window"},
    {znDisplayPropertiesGrid::kShowSystem, DP_SHOW_SYSTEM_VARIABLES, "Show System Variables"},
    {znDisplayPropertiesGrid::kTooBig, DP_TOO_BIG_FOR_DIAGRAM, "Too Big for Diagram"},
    {znDisplayPropertiesGrid::kSizeLimit, DP_MAX_SIZE_ON_DIAGRAM,
     "Maximum Size Allowed On Diagram"},
};

// What an output-option row shows for the options, and whether it can be edited.
bool ShownValue(const OutputRow& row, const znResultSettings& o) {
  switch (row.flag) {
    case znDisplayPropertiesGrid::kUseAssumptions: return o.assumptions != 0;
    case znDisplayPropertiesGrid::kUseIntermediates: return o.substitute == 0;
    case znDisplayPropertiesGrid::kShowIntermediates: return o.intermediate != 0;
    case znDisplayPropertiesGrid::kShowName: return o.IsShowName();
    // A result marked too big shows as not on the diagram whatever the other flag says: tooBig 1
    // with diagram 1 shows off. The stored diagram flag is untouched, so clearing tooBig brings
    // the old answer back.
    case znDisplayPropertiesGrid::kShowOnDiagram: return !o.tooBig && o.diagram;
    case znDisplayPropertiesGrid::kShowInOutput: return o.IsShownInOutput();
    case znDisplayPropertiesGrid::kTooBig: return o.tooBig != 0;
    case znDisplayPropertiesGrid::kShowSystem: return o.system != 0;
    // kSizeLimit would end here, but RefreshOutputOptionRows handles that row itself because it
    // holds a level and not a yes or no.
    default: return false;
  }
}

bool Enabled(const OutputRow& row, const znResultSettings& o) {
  // Rows that depend on another option are disabled while it does not apply. Intermediate
  // variables can be shown only while they are used, which is substitute 0, and a result that is
  // too big cannot be put on the diagram.
  switch (row.flag) {
    case znDisplayPropertiesGrid::kShowIntermediates: return o.substitute == 0;
    case znDisplayPropertiesGrid::kShowName: return o.IsDiagramOnly();
    case znDisplayPropertiesGrid::kShowOnDiagram: return !o.tooBig;
    default: return true;
  }
}

// The reverse of ShownValue; the two must be kept in step. Switching "Use Intermediate Variables"
// on writes substitute 0, which ShownValue reads back as on, so the inversion has to stay in both
// places.
void Store(const OutputRow& row, bool on, znResultSettings& o) {
  const std::uint8_t flag = on ? 1 : 0;
  switch (row.flag) {
    case znDisplayPropertiesGrid::kUseAssumptions: o.assumptions = flag; break;
    case znDisplayPropertiesGrid::kUseIntermediates: o.substitute = on ? 0 : 1; break;
    case znDisplayPropertiesGrid::kShowIntermediates: o.intermediate = flag; break;
    case znDisplayPropertiesGrid::kShowName: o.name = flag; break;
    case znDisplayPropertiesGrid::kShowOnDiagram: o.diagram = flag; break;
    case znDisplayPropertiesGrid::kShowInOutput: o.SetDisplayFlag(on); break;
    case znDisplayPropertiesGrid::kTooBig: o.tooBig = flag; break;
    case znDisplayPropertiesGrid::kShowSystem: o.system = flag; break;
    default: break;
  }
}

}  // namespace znDisplayPropertiesGrid_cpp

using namespace znDisplayPropertiesGrid_cpp;

znDisplayPropertiesGrid::znDisplayPropertiesGrid(wxWindow* parent, wxWindowID id,
                                                 const wxPoint& pos, const wxSize& size, long style,
                                                 const wxString& name)
    : wxPropertyGrid(parent, id, pos, size, style, name) {
  // The read methods go by changedNames, which this handler fills. An edit that did not pass
  // through it would not be written back.
  Bind(wxEVT_PG_CHANGING, &znDisplayPropertiesGrid::OnPropertyChanging, this);
  // The range validator says why it refused; the grid's own message would say it twice.
  SetValidationFailureBehavior(wxPG_VFB_STAY_IN_PROPERTY | wxPG_VFB_MARK_CELL);
}

wxString znDisplayPropertiesGrid::CategoryRowName(int category) {
  return wxString::Format("%02d", category);
}

wxString znDisplayPropertiesGrid::RowName(int category, int position) {
  // Rows are added under this name and looked up by it again when they are read, so both sides
  // must come here. The mask holds just the one position.
  return znDisplayProperties::PropertyKey(category, MaskOf(position));
}

wxString znDisplayPropertiesGrid::GetCategoryName(int category) {
  static const std::map<int, const char*> names{
      {0, "Point"},
      {1, "Line"},
      {2, "Polygon"},
      {3, "Constrain (Input)"},
      {4, "Calculation (Output)"},
      {5, "Expression"},
      {6, "Text"},
      {7, "Selection"},
      {8, "Label"},
      {9, "Major Grid"},
      {10, "Minor Grid"},
      {11, "Axes"},
      {12, "Page Boundary"},
      {13, "Error Highlight"},
      {14, "Found Highlight"},
      {15, "Search Highlight"},
      {16, "Math"},
      {18, "Curve"},
      {20, "Secondary Selection"},
      {21, "Trace"},
      {22, "Picture"},
      {25, "Annotation"},
      {26, "Conic"},
      {27, "Conic"},
      {28, "Conic"},
      {29, "Circle"},
      {30, "Plots"},
      {31, "Table"},
      {32, "Vector"},
      {33, "Mechanics Input"},
      {34, "Mechanics Output"},
      {35, "Background"},
  };
  // Numbers missing from the table, such as 17 or 19, give "Unknown".
  const auto found = names.find(category);
  return wxGetTranslation(found == names.end() ? "Unknown" : found->second);
}

bool znDisplayPropertiesGrid::AddCategoryRows(const znDisplayProperties& record, int category,
                                              const znDisplayPropertyMask& mask) {
  // Goes in first because wxPropertyGrid places the rows appended after it under the latest
  // category. It is deleted again at the end if no property row followed, so no empty heading
  // stays behind.
  wxPGProperty* categoryRow =
      Append(new wxPropertyCategory(GetCategoryName(category), CategoryRowName(category)));
  bool added = false;
  for (const RowSpec& row : kRows) {
    if (!InMask(row, mask)) continue;
    // The grid's owner can leave this row out even when the mask allows it. The flag is read here,
    // so it must be set before the rows are added.
    if (row.editor == Editor::condition && !showVisibilityCondition) continue;
    const int p = row.position;
    const wxString name = RowName(category, p);
    wxString label = wxGetTranslation(LabelOf(row, category, mask));
    // Labels without bounds must not be used as a format. With -359 and 359 the label becomes
    // "Angle In Degrees (-359 to 359)", and the doubled percent signs of the transparency label
    // become single ones.
    if (row.high > row.low) label = wxString::Format(label, row.low, row.high);
    // The number format is read where its defaults are kept.
    const int from = (p == DP_PRECISION_TYPE || p == DP_DECIMAL_DIGITS) ? kMathCategory : category;
    wxPGProperty* made = nullptr;
    switch (row.editor) {
      case Editor::colour: made = new znColorProperty(label, name, record.Colour(p, from)); break;
      case Editor::pointSize:
        made = new znPointSizeProperty(label, name, record.Integer(p, from));
        break;
      case Editor::boolean: made = new znBoolProperty(label, name, record.Boolean(p, from)); break;
      case Editor::lineStyle:
        made = new znLineStyleProperty(label, name, record.Integer(p, from));
        break;
      case Editor::lineWidth:
        made = new znLineThicknessProperty(label, name, record.Integer(p, from));
        break;
      case Editor::fillStyle:
        made = new znFillStyleProperty(label, name, record.Integer(p, from));
        break;
      // Font and colour of the text travel in one wxFontData value, which ReadFontData takes apart
      // again.
      case Editor::font: {
        wxFontData data;
        data.SetChosenFont(record.GetTextFont(from));
        data.SetColour(record.GetTextColour(from));
        made = new znFontDataProperty(label, name, data);
        break;
      }
      case Editor::choice: {
        wxPGChoices choices = Choices(p, category, row, ticCountFromZero);
        made = new wxEnumProperty(label, name, choices, record.Integer(p, from));
        break;
      }
      case Editor::condition:
        made =
            new wxStringProperty(label, name, record.GetVisibilityCondition(from, GetAngleMode()));
        break;
      case Editor::integer:
        made = new wxIntProperty(label, name, record.Integer(p, from));
        made->SetValidator(wxIntPropertyValidator(row.low, row.high));
        break;
    }
    Append(made);
    added = true;
  }
  if (!added) DeleteProperty(categoryRow);
  return added;
}

bool znDisplayPropertiesGrid::AddApplicableRows(const znDisplayProperties& record, int category) {
  return AddCategoryRows(record, category, znDisplayProperties::GetApplicableProperties(category));
}

bool znDisplayPropertiesGrid::AddCategoriesRows(const znDisplayProperties& record,
                                                const std::vector<int>& categories) {
  // The map sorts by translated name and holds one category per name, so of several with equal
  // names the last in the list is shown: 26 and 27 are both "Conic" and give the rows of 27.
  std::map<wxString, int> byName;
  for (int category : categories) byName[GetCategoryName(category)] = category;
  // Turns false once a category had nothing to show; the categories after it are still added.
  bool all = true;
  for (const auto& [name, category] : byName)
    if (!AddApplicableRows(record, category)) all = false;
  return all;
}

// Names are put into changedNames and not taken out again, so a row that the user set back to its
// first value still counts as changed.
bool znDisplayPropertiesGrid::IsChanged(const wxString& rowName) const {
  return changedNames.count(rowName) != 0;
}

bool znDisplayPropertiesGrid::IsChanged(const wxPGProperty* row) const {
  return row && IsChanged(row->GetName());
}

void znDisplayPropertiesGrid::OnPropertyChanging(wxPropertyGridEvent& event) {
  // A change inside a row of sub-rows is a change of the whole row.
  if (wxPGProperty* row = event.GetProperty()) {
    // GetMainParent climbs to the outermost row below the category heading, the one that was named
    // by RowName. The read methods look for that name and would not find the name of a sub-row.
    wxPGProperty* top = row->GetMainParent();
    changedNames.insert((top ? top : row)->GetName());
  }
  event.Skip();
}

wxPGProperty* znDisplayPropertiesGrid::ChangedRow(int category, int position) const {
  const wxString name = RowName(category, position);
  if (!IsChanged(name)) return nullptr;
  return GetPropertyByName(name);
}

bool znDisplayPropertiesGrid::ReadFontData(const wxString& rowName, wxFont& font,
                                           wxColour& colour) const {
  if (!IsChanged(rowName)) return false;
  wxPGProperty* row = GetPropertyByName(rowName);
  if (!row) return false;
  wxFontData data;
  // The two output arguments are written only after this test, so on false the caller's values
  // stay as they were. The colour is not checked here and may be invalid.
  if (!wxFontDataVariantData::From(row->GetValue(), data) || !data.GetChosenFont().IsOk())
    return false;
  font = data.GetChosenFont();
  colour = data.GetColour();
  return true;
}

bool znDisplayPropertiesGrid::ReadTextFont(znDisplayProperties& record, int category) {
  wxFont font;
  wxColour colour;
  if (!ReadFontData(RowName(category, DP_TEXT_FONT), font, colour)) return false;
  record.SetTextFont(font);
  // Without a valid colour the font is still stored and the record keeps its old text colour.
  if (colour.IsOk()) record.SetTextColour(colour);
  return true;
}

bool znDisplayPropertiesGrid::ReadChangedRows(znDisplayProperties& record, int category,
                                              const znDisplayPropertyMask& mask) {
  bool read = false;
  // Goes by kReadOrder, not by the order on screen. A position missing from that table is not
  // written back even if its row was changed, so a new row needs an entry in both tables.
  for (int p : kReadOrder) {
    if (p == DP_TEXT_FONT) {
      // The font row has one name for the whole text group, so it is tested against the group and
      // read by its own method.
      if (mask.Intersects(DP_TEXT_GROUP) && ReadTextFont(record, category)) read = true;
      continue;
    }
    if (!mask.Test(p)) continue;
    wxPGProperty* row = ChangedRow(category, p);
    if (!row) continue;
    const wxVariant value = row->GetValue();
    if (p == DP_VISIBILITY_CONDITION) {
      if (!record.SetVisibilityCondition(value.GetString(), GetAngleMode()).accepted)
        znDisplayProperties::ReportRejectedCondition();
      read = true;
      continue;
    }
    // The kind of the property, not the editor of its row, chooses the setter. A kind without a
    // case here is passed over and does not count as read.
    switch (znDisplayProperties::KindOf(p)) {
      case znDisplayValueKind::colour: {
        // A value that is no colour keeps the old one.
        if (value.GetType() != "wxColour") continue;
        wxColour colour;
        colour << value;
        if (!colour.IsOk()) continue;
        record.SetColour(p, colour);
        break;
      }
      case znDisplayValueKind::boolean: record.SetBoolean(p, value.GetBool()); break;
      case znDisplayValueKind::integer:
        record.SetInteger(p, static_cast<int>(value.GetLong()));
        break;
      default: continue;
    }
    read = true;
  }
  return read;
}

bool znDisplayPropertiesGrid::ReadCategoryRows(znDisplayProperties& record, int category) {
  // Uses the same mask as AddApplicableRows, so the rows which that method added are the ones
  // looked at.
  return ReadChangedRows(record, category, znDisplayProperties::GetApplicableProperties(category));
}

bool znDisplayPropertiesGrid::AddOutputOptionRows(const znResultSettings& options, unsigned flags,
                                                  std::int32_t level) {
  // These three are the state behind the rows. RefreshOutputOptionRows fills the rows from them
  // and OnOutputOptionChanged stores edits in them, so they have to be set before the refresh
  // below.
  outputOptionFlags = flags;
  outputOptions = options;
  sizeLevel = level;
  wxPGProperty* categoryRow =
      Append(new wxPropertyCategory(wxGetTranslation("Output"), CategoryRowName(kOutputCategory)));
  bool added = false;
  for (const OutputRow& row : kOutputRows) {
    if (!(flags & row.flag)) continue;
    const wxString label = wxGetTranslation(row.label);
    const wxString name = RowName(kOutputCategory, row.position);
    if (row.flag == kSizeLimit) {
      wxPGChoices levels = Kept(kSizeLevels);
      // The 0 here and the false below are placeholders, which RefreshOutputOptionRows replaces
      // before this method returns.
      Append(new wxEnumProperty(label, name, levels, 0));
    } else {
      Append(new znBoolProperty(label, name, false));
    }
    added = true;
  }
  if (!added) {
    DeleteProperty(categoryRow);
    return false;
  }
  Bind(wxEVT_PG_CHANGED, &znDisplayPropertiesGrid::OnOutputOptionChanged, this);
  RefreshOutputOptionRows();
  return true;
}

void znDisplayPropertiesGrid::RefreshOutputOptionRows() {
  // Setting a value from code raises no change event in wxPropertyGrid, so this loop neither marks
  // a row as changed nor calls OnOutputOptionChanged again.
  for (const OutputRow& row : kOutputRows) {
    if (!(outputOptionFlags & row.flag)) continue;
    wxPGProperty* shown = GetPropertyByName(RowName(kOutputCategory, row.position));
    if (!shown) continue;
    if (row.flag == kSizeLimit)
      shown->SetValue(wxVariant(long(sizeLevel)));
    else
      shown->SetValue(wxVariant(ShownValue(row, outputOptions)));
    EnableProperty(shown, Enabled(row, outputOptions));
  }
  RefreshGrid();
}

void znDisplayPropertiesGrid::OnOutputOptionChanged(wxPropertyGridEvent& event) {
  event.Skip();
  wxPGProperty* changed = event.GetProperty();
  if (!changed) return;
  // The option is found by its row name. A change in the row of a display property matches none
  // and has no effect here.
  for (const OutputRow& row : kOutputRows) {
    if (!(outputOptionFlags & row.flag)) continue;
    if (changed->GetName() != RowName(kOutputCategory, row.position)) continue;
    if (row.flag == kSizeLimit)
      sizeLevel = static_cast<std::int32_t>(changed->GetValue().GetLong());
    else
      Store(row, changed->GetValue().GetBool(), outputOptions);
    // One option can alter how others look: switching "Too Big for Diagram" on clears and disables
    // "Show On Diagram". The rows are therefore refreshed together.
    RefreshOutputOptionRows();
    return;
  }
}

bool znDisplayPropertiesGrid::ReadOutputOptionRows(znResultSettings& out) {
  bool read = false;
  for (const OutputRow& row : kOutputRows) {
    if (!(outputOptionFlags & row.flag)) continue;
    const wxString name = RowName(kOutputCategory, row.position);
    wxPGProperty* shown = GetPropertyByName(name);
    // Options that were not edited keep the value the caller passed in.
    if (!shown || !IsChanged(name)) continue;
    if (row.flag == kSizeLimit)
      sizeLevel = static_cast<std::int32_t>(shown->GetValue().GetLong());
    else
      Store(row, shown->GetValue().GetBool(), out);
    read = true;
  }
  return read;
}
