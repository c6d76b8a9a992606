// The display record every item holds and every display category keeps as its default: 35
// properties, each marked in the set mask when the record holds a value of its own.
#include "document/items/znDisplayProperties.h"

#include <algorithm>

#include <wx/intl.h>

#include "document/items/znDisplayDefaults.h"
#include "engine/core/QuirelleAssert.h"
#include "engine/parser/AlgebraParser.h"
#include "engine/simplify/SymExpression.h"
#include "toolkit/ScreenServices.h"

namespace {

// The pen keeps a pointer to its dashes, so they live as long as the program.
const wxDash kDotDashes[] = {3, 3};
// Dash and gap lengths in turn: 18 on, 7 off.
const wxDash kLongDashes[] = {18, 7};
// 10 on, 3 off.
const wxDash kShortDashes[] = {10, 3};
// Four entries, a dash and a dot with a gap after each; the count passed to SetUserDashes has to
// be 4 to match.
const wxDash kDotDashDashes[] = {10, 7, 3, 7};

// Both calls are needed: the pen uses its dash list only under the user-dash style. The array must
// outlive the pen, so pass static arrays only.
void SetUserDashes(wxPen& pen, int n, const wxDash* dashes) {
  pen.SetDashes(n, dashes);
  pen.SetStyle(wxPENSTYLE_USER_DASH);
}

// Made once: a new font asks the toolkit's font list for its family, which costs more than the
// rest of a new item; every record shares this one until it sets its own.
wxFont ProgramTextFont() {
  // Created on the first call rather than at program start, when the toolkit may not be ready to
  // make fonts. Copies of a wxFont share its data, so returning one is cheap.
  static const wxFont font(wxFontInfo(10).Family(wxFONTFAMILY_SWISS));
  return font;
}

// Parses the text of a condition; an empty holder when it does not parse.
SymExpression ParseCondition(const wxString& text) {
  // A new parser for each text, so no error state carries over from an earlier one.
  AlgebraParser parser(1);
  SymExpression value = parser.Parse(text.ToStdWstring(), true);
  // Either sign of failure is enough: an error number, or no error but nothing parsed.
  if (parser.ErrorNumber() != 0 || value.IsEmpty()) return SymExpression();
  return value;
}

// Digits written when a condition is turned back into text, used alike for reading and for setting
// so that both directions keep the same precision.
constexpr int kConditionDigits = 15;

}  // namespace

// Leaves the set mask empty, so although the fields hold usable values a new record still shows
// its category's defaults. The same field values become the built-in ones in BuiltIns.
znDisplayProperties::znDisplayProperties()
    : linePen_(wxColour(0, 0, 0), 1, wxPENSTYLE_SOLID),
      fillBrush_(wxColour(255, 255, 255), wxBRUSHSTYLE_SOLID),
      pointColour_(0, 0, 0),
      textFont_(ProgramTextFont()),
      textColour_(0, 0, 0) {}

// Copies first, then replaces what the copy leaves unset by effective values, giving a record that
// no longer follows later changes of the defaults.
znDisplayProperties::znDisplayProperties(const znDisplayProperties& source, int category)
    : znDisplayProperties(source) {
  Resolve(category);
}

// Made on first use and never deleted, so it can be read until the program ends and no toolkit
// object in it is destroyed after the toolkit has shut down.
const znDisplayProperties& znDisplayProperties::BuiltIns() {
  static const znDisplayProperties* const builtIns = [] {
    auto* r = new znDisplayProperties();
    // The fields start at the built-in values; only the mask is missing.
    for (int p = 0; p < znDisplayPropertyMask::kFirstResultSetting; ++p) r->mask_.Set(p);
    return r;
  }();
  return *builtIns;
}

// Null without a table or for a category out of range; callers test for it.
znDisplayProperties* znDisplayProperties::DefaultsFor(int category) {
  return znDisplayDefaults::Entry(category);
}

// The lookup behind the getters: this record, then the category's default, then the built-in
// value. It is made per property, so one record can take its line colour from itself and its line
// width from the default. The reference lasts only as long as the record it names.
const znDisplayProperties& znDisplayProperties::Source(int position, int category) const {
  if (mask_.Test(position)) return *this;
  // The entry's own bit is tested too, because a table fresh from Create has records with nothing
  // set.
  if (const znDisplayProperties* d = DefaultsFor(category); d && d->mask_.Test(position)) return *d;
  return BuiltIns();
}

// Decides which getter, setter, reader and writer a position goes through. A new property needs a
// case here as well as in the matching getter and setter; without one it is of kind none and
// TakeProperty passes over it.
znDisplayValueKind znDisplayProperties::KindOf(int position) {
  switch (position) {
    case DP_FILL_COLOUR:
    case DP_LINE_COLOUR:
    case DP_POINT_COLOUR:
    case DP_TEXT_COLOUR: return znDisplayValueKind::colour;
    case DP_FILL_STYLE:
    case DP_LINE_STYLE:
    case DP_LINE_WIDTH:
    case DP_ARROW_PLACEMENT:
    case DP_ARROW_STYLE:
    case DP_ARROW_SIZE:
    case DP_POINT_SIZE:
    case DP_AXIS_SUBDIVISIONS:
    case DP_ANGLE_MODE:
    case DP_LINE_EQUATION_STYLE:
    case DP_INT_VAR_COMPLEXITY:
    case DP_DECIMAL_DIGITS:
    case DP_ANGLE_DEGREES:
    case DP_TRANSPARENCY:
    case DP_TIC_COUNT:
    case DP_ANGLE_CONGRUENCE_STYLE:
    case DP_AXIS_UNITS:
    case DP_PRECISION_TYPE: return znDisplayValueKind::integer;
    case DP_POINT_TRACE:
    case DP_VISIBLE:
    case DP_PINNED:
    case DP_HIDE_DURING_DRAG:
    case DP_PERMANENT:
    case DP_SMARTBOARD_MODE:
    case DP_HIDE_SYMBOL:
    case DP_SHOW_ARROWHEADS:
    case DP_AXIS_LABELS: return znDisplayValueKind::boolean;
    case DP_TEXT_FONT: return znDisplayValueKind::font;
    case DP_VISIBILITY_CONDITION: return znDisplayValueKind::text;
    case DP_PLOT_PROPERTIES: return znDisplayValueKind::plot;
    case DP_TABLE_PROPERTIES: return znDisplayValueKind::table;
    // Includes positions from kFirstResultSetting up, unless they are listed above.
    default: return znDisplayValueKind::none;
  }
}

// The text colour is the default branch, so the assertion is what tells a wrong position from a
// request for it.
wxColour znDisplayProperties::Colour(int position, int category) const {
  QUIRELLE_ASSERT(KindOf(position) == znDisplayValueKind::colour);
  const znDisplayProperties& r = Source(position, category);
  switch (position) {
    // Fill and line colours live inside the brush and the pen, not in fields of their own.
    case DP_FILL_COLOUR: return r.fillBrush_.GetColour();
    case DP_LINE_COLOUR: return r.linePen_.GetColour();
    case DP_POINT_COLOUR: return r.pointColour_;
    default: return r.textColour_;
  }
}

// Changes this record only; a category's default is changed through the SetDefault functions or
// StoreAsCategoryDefaults.
void znDisplayProperties::SetColour(int position, const wxColour& v) {
  QUIRELLE_ASSERT(KindOf(position) == znDisplayValueKind::colour);
  switch (position) {
    case DP_FILL_COLOUR: fillBrush_.SetColour(v); break;
    case DP_LINE_COLOUR: linePen_.SetColour(v); break;
    case DP_POINT_COLOUR: pointColour_ = v; break;
    default: textColour_ = v; break;
  }
  // The bit makes the value count. Without it the getters would go on showing the category's
  // default.
  mask_.Set(position);
}

// Precision type is the default branch, here and in SetInteger, so a new integer property must get
// its own case in both.
int znDisplayProperties::Integer(int position, int category) const {
  QUIRELLE_ASSERT(KindOf(position) == znDisplayValueKind::integer);
  const znDisplayProperties& r = Source(position, category);
  switch (position) {
    case DP_FILL_STYLE: return r.fillBrush_.GetStyle();
    // Taken from the field and not from the pen: a long dash makes the pen report the user-dash
    // style instead of the one that was set.
    case DP_LINE_STYLE: return r.lineStyle_;
    case DP_LINE_WIDTH: return r.linePen_.GetWidth();
    case DP_ARROW_PLACEMENT: return r.arrowPlacement_;
    case DP_ARROW_STYLE: return r.arrowStyle_;
    case DP_ARROW_SIZE: return r.arrowSize_;
    case DP_POINT_SIZE: return r.pointSize_;
    case DP_AXIS_SUBDIVISIONS: return r.axisSubdivisions_;
    case DP_ANGLE_MODE: return r.angleMode_;
    case DP_LINE_EQUATION_STYLE: return r.lineEquationStyle_;
    case DP_INT_VAR_COMPLEXITY: return r.intVarComplexity_;
    case DP_DECIMAL_DIGITS: return r.decimalDigits_;
    case DP_ANGLE_DEGREES: return r.angleDegrees_;
    case DP_TRANSPARENCY: return r.transparency_;
    case DP_TIC_COUNT: return r.ticCount_;
    case DP_ANGLE_CONGRUENCE_STYLE: return r.angleCongruenceStyle_;
    case DP_AXIS_UNITS: return r.axisUnits_;
    default: return r.precisionType_;
  }
}

// Stores values as given, apart from the angle; range tests for values from a settings file are
// made before the call.
void znDisplayProperties::SetInteger(int position, int v) {
  QUIRELLE_ASSERT(KindOf(position) == znDisplayValueKind::integer);
  switch (position) {
    case DP_FILL_STYLE: fillBrush_.SetStyle(static_cast<wxBrushStyle>(v)); break;
    case DP_LINE_STYLE:
      // Keeps the requested number, since the pen cannot give it back for a long dash.
      lineStyle_ = v;
      // Not a style the pen knows, so it is drawn with a dash list.
      if (v == kLongDash) {
        SetUserDashes(linePen_, 2, kLongDashes);
      } else {
        linePen_.SetStyle(static_cast<wxPenStyle>(v));
      }
      break;
    case DP_LINE_WIDTH: linePen_.SetWidth(v); break;
    case DP_ARROW_PLACEMENT: arrowPlacement_ = v; break;
    case DP_ARROW_STYLE: arrowStyle_ = v; break;
    case DP_ARROW_SIZE: arrowSize_ = v; break;
    case DP_POINT_SIZE: pointSize_ = v; break;
    case DP_AXIS_SUBDIVISIONS: axisSubdivisions_ = v; break;
    case DP_ANGLE_MODE: angleMode_ = v; break;
    case DP_LINE_EQUATION_STYLE: lineEquationStyle_ = v; break;
    case DP_INT_VAR_COMPLEXITY: intVarComplexity_ = v; break;
    case DP_DECIMAL_DIGITS: decimalDigits_ = v; break;
    case DP_ANGLE_DEGREES:
      // Leaves before the mask is touched, so a refused angle such as 360 neither changes the
      // value nor marks the property as set; -359 and 359 are accepted.
      if (v < -359 || v > 359) return;
      angleDegrees_ = v;
      break;
    case DP_TRANSPARENCY: transparency_ = v; break;
    case DP_TIC_COUNT: ticCount_ = v; break;
    case DP_ANGLE_CONGRUENCE_STYLE: angleCongruenceStyle_ = v; break;
    case DP_AXIS_UNITS: axisUnits_ = v; break;
    default: precisionType_ = v; break;
  }
  mask_.Set(position);
}

// Axis labels are the default branch, as in SetBoolean.
bool znDisplayProperties::Boolean(int position, int category) const {
  QUIRELLE_ASSERT(KindOf(position) == znDisplayValueKind::boolean);
  const znDisplayProperties& r = Source(position, category);
  switch (position) {
    case DP_POINT_TRACE: return r.pointTrace_;
    case DP_VISIBLE: return r.visible_;
    case DP_PINNED: return r.pinned_;
    case DP_HIDE_DURING_DRAG: return r.hideDuringDrag_;
    case DP_PERMANENT: return r.permanent_;
    case DP_SMARTBOARD_MODE: return r.smartBoardMode_;
    case DP_HIDE_SYMBOL: return r.hideSymbol_;
    case DP_SHOW_ARROWHEADS: return r.showArrowheads_;
    default: return r.axisLabels_;
  }
}

// Setting false is a value like any other: the bit is set, and it overrides a default of true.
void znDisplayProperties::SetBoolean(int position, bool v) {
  QUIRELLE_ASSERT(KindOf(position) == znDisplayValueKind::boolean);
  switch (position) {
    case DP_POINT_TRACE: pointTrace_ = v; break;
    case DP_VISIBLE: visible_ = v; break;
    case DP_PINNED: pinned_ = v; break;
    case DP_HIDE_DURING_DRAG: hideDuringDrag_ = v; break;
    case DP_PERMANENT: permanent_ = v; break;
    case DP_SMARTBOARD_MODE: smartBoardMode_ = v; break;
    case DP_HIDE_SYMBOL: hideSymbol_ = v; break;
    case DP_SHOW_ARROWHEADS: showArrowheads_ = v; break;
    default: axisLabels_ = v; break;
  }
  mask_.Set(position);
}

// Returned by value, so changing the result does not change the record.
wxFont znDisplayProperties::GetTextFont(int category) const {
  return Source(DP_TEXT_FONT, category).textFont_;
}

void znDisplayProperties::SetTextFont(const wxFont& v) {
  textFont_ = v;
  mask_.Set(DP_TEXT_FONT);
}

// The plot settings are one property: a record either has the whole group of its own or takes the
// whole group from the default.
znPlotDisplayProperties znDisplayProperties::GetPlotProperties(int category) const {
  return Source(DP_PLOT_PROPERTIES, category).plotProperties_;
}

// Replaces the whole group; to change one member, get a copy, alter it and set it back.
void znDisplayProperties::SetPlotProperties(const znPlotDisplayProperties& v) {
  plotProperties_ = v;
  mask_.Set(DP_PLOT_PROPERTIES);
}

// One property as a whole, like the plot settings.
znTableDisplayProperties znDisplayProperties::GetTableProperties(int category) const {
  return Source(DP_TABLE_PROPERTIES, category).tableProperties_;
}

void znDisplayProperties::SetTableProperties(const znTableDisplayProperties& v) {
  tableProperties_ = v;
  mask_.Set(DP_TABLE_PROPERTIES);
}

// Form 0 gives the stored text as it is. Another form gives it with the trigonometric functions
// rewritten from radians to degrees, the reverse of what SetVisibilityCondition does.
wxString znDisplayProperties::GetVisibilityCondition(int category, int form) const {
  const wxString& text = Source(DP_VISIBILITY_CONDITION, category).visibilityCondition_;
  if (form == 0 || text.empty()) return text;
  const SymExpression value = ParseCondition(text);
  // A stored text that does not parse is shown unchanged rather than lost.
  if (value.IsEmpty()) return text;
  return wxString(value.Object()->RadianTrigsToDegreeTrigs().AsString(kConditionDigits));
}

// Takes the text only if it parses, and otherwise leaves record and mask alone and returns the
// text with a false status. Telling the user is a separate step, ReportRejectedCondition.
znVisibilityConditionStatus znDisplayProperties::SetVisibilityCondition(const wxString& text,
                                                                        int form) {
  // An empty text is valid and is marked as set, so it overrides a condition in the category's
  // default.
  if (text.empty()) {
    visibilityCondition_ = text;
    mask_.Set(DP_VISIBILITY_CONDITION);
    return {};
  }
  // The text alone must parse too: a text with brackets of its own could otherwise close the
  // piecewise definition early and pass as another condition.
  const SymExpression alone = ParseCondition(text);
  // Second test, on the form with the text as a branch condition: x>0 becomes piecewise({1
  // ,x>0},{0 , otherwise }). It runs only if the text parsed alone.
  if (alone.IsEmpty() || ParseCondition("piecewise({1 ," + text + "},{0 , otherwise })").IsEmpty())
    return {false, text};
  // Form 0 keeps the text exactly as typed. Otherwise the parsed expression is converted to
  // radians and written out again, so spacing and notation may differ from the input.
  visibilityCondition_ =
      form == 0 ? text
                : wxString(alone.Object()->DegreeTrigsToRadianTrigs().AsString(kConditionDigits));
  mask_.Set(DP_VISIBILITY_CONDITION);
  return {};
}

void znDisplayProperties::ReportRejectedCondition() {
  ScreenServices::Get().ShowMessage(_("There was a syntax error with your input."),
                                    _("Input Error"), wxOK | wxCANCEL | wxICON_ERROR);
}

// Copies the effective value, looked up through the other record, its category's default and the
// built-in one. The property is therefore set here afterwards even if it was unset there.
void znDisplayProperties::TakeProperty(int position, const znDisplayProperties& from,
                                       int category) {
  switch (KindOf(position)) {
    case znDisplayValueKind::colour: SetColour(position, from.Colour(position, category)); break;
    case znDisplayValueKind::integer: SetInteger(position, from.Integer(position, category)); break;
    case znDisplayValueKind::boolean: SetBoolean(position, from.Boolean(position, category)); break;
    case znDisplayValueKind::font: SetTextFont(from.GetTextFont(category)); break;
    case znDisplayValueKind::text:
      // Copied directly, without parsing again, since it is already in stored form.
      visibilityCondition_ = from.Source(position, category).visibilityCondition_;
      mask_.Set(position);
      break;
    case znDisplayValueKind::plot: SetPlotProperties(from.GetPlotProperties(category)); break;
    case znDisplayValueKind::table: SetTableProperties(from.GetTableProperties(category)); break;
    // An unknown position changes neither a value nor the mask.
    case znDisplayValueKind::none: break;
  }
}

// Says which properties mean something for a category. Resolve cuts a record down to this set, so
// a property missing here is lost from resolved records.
znDisplayPropertyMask znDisplayProperties::GetApplicableProperties(int category) {
  const znDisplayPropertyMask line = DP_LINE_GROUP;
  const znDisplayPropertyMask text = DP_TEXT_GROUP;
  const znDisplayPropertyMask condition = MaskOf(DP_VISIBILITY_CONDITION);
  // The common set for shapes with an interior: fill, outline and visibility condition.
  const znDisplayPropertyMask filled = DP_FILL_GROUP | line | condition;
  switch (category) {
    case 0: return DP_POINT_GROUP | condition;
    case 1: return line | DP_ARROW_GROUP | condition;
    case 2: return filled;
    case 3: return line | text;
    case 4: return line | text | MaskOf(DP_LINE_EQUATION_STYLE);
    case 5:
    case 6: return text | condition | MaskOf(DP_PINNED);
    case 7: return line | condition | znDisplayPropertyMask{DP_TRANSPARENCY, DP_SMARTBOARD_MODE};
    case 8: return text;
    case 9: return line | znDisplayPropertyMask{DP_VISIBLE, DP_VISIBILITY_CONDITION};
    case 10: return line | znDisplayPropertyMask{DP_VISIBILITY_CONDITION, DP_AXIS_SUBDIVISIONS};
    case 11:
      return line | text | DP_AXIS_GROUP |
             znDisplayPropertyMask{DP_ARROW_PLACEMENT, DP_VISIBLE, DP_VISIBILITY_CONDITION};
    case 12: return line | MaskOf(DP_VISIBLE);
    case 13:
    case 14:
    case 15:
    case 20: return line | MaskOf(DP_TRANSPARENCY);
    case 16: return DP_MATH_GROUP;
    case 18:
    case 19:
    case 23:
    case 27:
    case 28: return line | condition;
    case 21: return DP_ENVELOPE_GROUP | condition;
    case 22:
      return znDisplayPropertyMask{DP_VISIBILITY_CONDITION, DP_PINNED, DP_ANGLE_DEGREES,
                                   DP_TRANSPARENCY};
    case 25:
    case 34: return line | text;
    case 26:
    case 29: return filled;
    case 30: return MaskOf(DP_PLOT_PROPERTIES);
    case 31: return MaskOf(DP_TABLE_PROPERTIES);
    case 32: return line | condition | MaskOf(DP_ARROW_SIZE);
    case 33: return filled | text | MaskOf(DP_POINT_SIZE);
    case 35: return znDisplayPropertyMask{DP_FILL_COLOUR, DP_TRANSPARENCY};
    case 36: return line | text | condition;
    default: return {};  // 17, 24 and categories outside 0 to 36
  }
}

// Fixes a record to its present look: each applicable property gets its effective value, and the
// mask becomes exactly the applicable set.
void znDisplayProperties::Resolve(int category) {
  const znDisplayPropertyMask applicable = GetApplicableProperties(category);
  // A copy to read from, so the lookups see the record as it was before the first write.
  const znDisplayProperties source = *this;
  for (int p = 0; p < znDisplayPropertyMask::kFirstResultSetting; ++p)
    if (applicable.Test(p)) TakeProperty(p, source, category);
  // Also clears bits of properties that do not apply. Category 35, for example, keeps only fill
  // colour and transparency, and an own line width set earlier no longer counts.
  mask_ = applicable;
}

// Makes the effective look of this record the category's default. The list is fixed and does not
// depend on what applies to the category. Without a table nothing happens.
void znDisplayProperties::StoreAsCategoryDefaults(int category) const {
  znDisplayProperties* defaults = DefaultsFor(category);
  if (!defaults) return;
  static constexpr int kStored[] = {DP_FILL_COLOUR,
                                    DP_FILL_STYLE,
                                    DP_LINE_COLOUR,
                                    DP_LINE_STYLE,
                                    DP_LINE_WIDTH,
                                    DP_ARROW_PLACEMENT,
                                    DP_ARROW_STYLE,
                                    DP_ARROW_SIZE,
                                    DP_POINT_COLOUR,
                                    DP_POINT_SIZE,
                                    DP_POINT_TRACE,
                                    DP_TEXT_COLOUR,
                                    DP_TEXT_FONT,
                                    DP_VISIBLE,
                                    DP_AXIS_LABELS,
                                    DP_AXIS_UNITS,
                                    DP_AXIS_SUBDIVISIONS,
                                    DP_ANGLE_DEGREES,
                                    DP_ANGLE_MODE,
                                    DP_LINE_EQUATION_STYLE,
                                    DP_PINNED,
                                    DP_INT_VAR_COMPLEXITY,
                                    DP_DECIMAL_DIGITS,
                                    DP_TRANSPARENCY,
                                    DP_HIDE_DURING_DRAG,
                                    DP_PLOT_PROPERTIES,
                                    DP_PRECISION_TYPE,
                                    DP_TABLE_PROPERTIES,
                                    DP_SMARTBOARD_MODE};
  const znDisplayProperties self = *this;  // this record may be the defaults entry itself
  // A property unset in this record is read from the category's default, so storing it back leaves
  // that value as it was.
  for (int p : kStored) defaults->TakeProperty(p, self, category);
  // Needed here because TakeProperty uses the record's own setters, which do not report changes.
  // Once after the loop is enough.
  znDisplayDefaults::NoteChanged();
}

// Builds a new pen from effective values, because the stored pen may lack some of them and has a
// dash list only for the long dash.
wxPen znDisplayProperties::MakePen(int category) const {
  const int style = GetLineStyle(category);
  wxPen pen(GetLineColour(category), GetLineWidth(category), static_cast<wxPenStyle>(style));
  // Replaces the plain style given above where the style is drawn with a dash list.
  ApplyPenStyle(pen, style);
  return pen;
}

// The stored fill colour and the transparency are separate properties and may come from different
// records; they meet here as one colour with alpha.
wxBrush znDisplayProperties::MakeBrush(int category) const {
  const wxColour fill = GetFillColour(category);
  const int alpha = TransparencyToAlpha(GetTransparency(category));
  return wxBrush(wxColour(fill.Red(), fill.Green(), fill.Blue(), static_cast<unsigned char>(alpha)),
                 static_cast<wxBrushStyle>(GetFillStyle(category)));
}

// Can be used on any pen. The dash arrays it hands over are static, so the pen may be kept or
// copied freely.
void znDisplayProperties::ApplyPenStyle(wxPen& pen, int style) {
  switch (style) {
    case kDot: SetUserDashes(pen, 2, kDotDashes); break;
    case kLongDash: SetUserDashes(pen, 2, kLongDashes); break;
    case kShortDash: SetUserDashes(pen, 2, kShortDashes); break;
    case kDotDash: SetUserDashes(pen, 4, kDotDashDashes); break;
    // Solid, transparent and other styles without a dash list here go to the toolkit as they are.
    default: pen.SetStyle(static_cast<wxPenStyle>(style)); break;
  }
}

int znDisplayProperties::TransparencyToAlpha(int percent) {
  // A percentage from a file may lie outside 0 to 100; the alpha must stay a byte.
  percent = std::clamp(percent, 0, 100);
  // Multiplies before dividing to keep the fraction: 40 gives 60 * 255 / 100 = 153, while 60 / 100
  // first would give 0. The ends map to 255 for 0 and 0 for 100.
  return (100 - percent) * 255 / 100;
}

int znDisplayProperties::AlphaToTransparency(int alpha) {
  // The cast cuts off the fraction, so 153 gives 40 but 128 gives 49.8 and thus 49.
  return static_cast<int>(100.0 - alpha / 255.0 * 100.0);
}

// Packs digits and precision type into one number: 5 digits with precision type 1 give 5 + 32 =
// 37. The two parts stay apart only while the digits are below 32.
int znDisplayProperties::GetNumberFormatFlags(int category) const {
  return GetDecimalDigits(category) + (GetPrecisionType(category) == 1 ? 0x20 : 0);
}

// Compares effective values for category 4, whose applicable set includes this style. Two records
// that both leave it unset count as equal.
bool znDisplayProperties::LineEquationStyleDiffers(const znDisplayProperties& other) const {
  return GetLineEquationStyle(4) != other.GetLineEquationStyle(4);
}

// The same comparison for category 21.
bool znDisplayProperties::TransparencyDiffers(const znDisplayProperties& other) const {
  return GetTransparency(21) != other.GetTransparency(21);
}

// Writes the category in two digits, a dot, then the mask as 12 hexadecimal digits with the lowest
// first. Category 4 with mask bits 0x21 gives "04.120000000000".
wxString znDisplayProperties::PropertyKey(int category, const znDisplayPropertyMask& mask) {
  wxString key = wxString::Format("%02d.", category);
  const std::uint64_t bits = mask.Bits();
  // Twelve digits of four bits cover positions 0 to 47. The lowest-first order is part of the key,
  // so changing it would make existing keys unfindable.
  for (int digit = 0; digit < 12; ++digit)
    key << wxString::Format("%x", unsigned((bits >> (4 * digit)) & 15));
  return key;
}

// Adds a dot and the suffix, giving several keys for one mask.
wxString znDisplayProperties::PropertyKey(int category, const znDisplayPropertyMask& mask,
                                          const wxString& suffix) {
  return PropertyKey(category, mask) + "." + suffix;
}

// These five pass straight on to znDisplayDefaults. The usual order is create, init, load, save,
// free.
void znDisplayProperties::CreateDefaultsTable() {
  znDisplayDefaults::Create();
}
// Creates the table itself if needed and resets each entry, so it belongs before LoadDefaults.
void znDisplayProperties::InitDefaultsTable() {
  znDisplayDefaults::Init();
}
void znDisplayProperties::LoadDefaults() {
  znDisplayDefaults::Load();
}
// Has to run before FreeDefaultsTable; without a table there is nothing to write.
void znDisplayProperties::SaveDefaults() {
  znDisplayDefaults::Save();
}
// Getters still work afterwards, on own and built-in values.
void znDisplayProperties::FreeDefaultsTable() {
  znDisplayDefaults::Free();
}

// The default setters: each applies the own setter to the category's defaults, while the table
// exists.
#define QUIRELLE_DEFAULT_SETTER(name, type)                          \
  void znDisplayProperties::SetDefault##name(type v, int category) { \
    if (znDisplayProperties* d = DefaultsFor(category)) {            \
      d->Set##name(v);                                               \
      znDisplayDefaults::NoteChanged();                              \
    }                                                                \
  }
// Each line defines one SetDefault function whose name must match an own setter. Without a table
// or with a category out of range the call is dropped silently. Existing items follow the new
// default wherever they have no value of their own.
QUIRELLE_DEFAULT_SETTER(FillColour, const wxColour&)
QUIRELLE_DEFAULT_SETTER(FillStyle, int)
QUIRELLE_DEFAULT_SETTER(LineColour, const wxColour&)
QUIRELLE_DEFAULT_SETTER(LineStyle, int)
QUIRELLE_DEFAULT_SETTER(LineWidth, int)
QUIRELLE_DEFAULT_SETTER(ArrowPlacement, int)
QUIRELLE_DEFAULT_SETTER(ArrowStyle, int)
QUIRELLE_DEFAULT_SETTER(ArrowSize, int)
QUIRELLE_DEFAULT_SETTER(ShowArrowheads, bool)
QUIRELLE_DEFAULT_SETTER(PointColour, const wxColour&)
QUIRELLE_DEFAULT_SETTER(PointSize, int)
QUIRELLE_DEFAULT_SETTER(PointTrace, bool)
QUIRELLE_DEFAULT_SETTER(TextColour, const wxColour&)
QUIRELLE_DEFAULT_SETTER(TextFont, const wxFont&)
QUIRELLE_DEFAULT_SETTER(Visible, bool)
QUIRELLE_DEFAULT_SETTER(AxisSubdivisions, int)
QUIRELLE_DEFAULT_SETTER(AxisUnits, int)
QUIRELLE_DEFAULT_SETTER(AxisLabels, bool)
QUIRELLE_DEFAULT_SETTER(AngleMode, int)
QUIRELLE_DEFAULT_SETTER(LineEquationStyle, int)
QUIRELLE_DEFAULT_SETTER(IntVarComplexity, int)
QUIRELLE_DEFAULT_SETTER(DecimalDigits, int)
QUIRELLE_DEFAULT_SETTER(PrecisionType, int)
QUIRELLE_DEFAULT_SETTER(Pinned, bool)
QUIRELLE_DEFAULT_SETTER(AngleDegrees, int)
QUIRELLE_DEFAULT_SETTER(Transparency, int)
QUIRELLE_DEFAULT_SETTER(HideDuringDrag, bool)
QUIRELLE_DEFAULT_SETTER(SmartBoardMode, bool)
QUIRELLE_DEFAULT_SETTER(TicCount, int)
QUIRELLE_DEFAULT_SETTER(HideSymbol, bool)
QUIRELLE_DEFAULT_SETTER(AngleCongruenceStyle, int)
QUIRELLE_DEFAULT_SETTER(PlotProperties, const znPlotDisplayProperties&)
QUIRELLE_DEFAULT_SETTER(TableProperties, const znTableDisplayProperties&)
#undef QUIRELLE_DEFAULT_SETTER
