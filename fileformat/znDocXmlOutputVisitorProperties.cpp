// The writer's property elements: the set display properties of an item, group by group.
#include <wx/colour.h>
#include <wx/font.h>
#include <wx/gdicmn.h>
#include <wx/string.h>

#include "fileformat/xml/znDocXmlVocabulary.h"
#include "fileformat/znDocXmlFontCodes.h"
#include "fileformat/znDocXmlOutputVisitor.h"
#include "toolkit/wxXmlOutputStream.h"

namespace {
namespace znDocXmlOutputVisitorPropertiesParts {

// The document-wide number format keeps the precision type and the decimal digits.
constexpr int kNumberFormatCategory = 16;

// Gives null for a number outside 0 to 3, and WriteAxisProperties then leaves the units attribute
// out: 2 gives radians, 4 gives no attribute. The numbering is not that of the angle mode in
// WriteDisplayProperties, where 0 is radians and 1 is degrees.
const wchar_t* AxisUnitsWord(int units) {
  switch (units) {
    case 0: return L"decimal";
    case 1: return L"degrees";
    case 2: return L"radians";
    case 3: return L"radians3";
    default: return nullptr;
  }
}

}  // namespace znDocXmlOutputVisitorPropertiesParts
}  // namespace

using namespace znDocXmlOutputVisitorPropertiesParts;

// A property set on the item itself passes whatever the category, so one outside the category's
// applicable set is still kept. With writeAllProperties_ on, an unset property passes too,
// provided the category's applicable set holds it.
bool znDocXmlOutputVisitor::Writes(const znDisplayProperties& properties, int position,
                                   int category) const {
  if (properties.SetMask().Test(position)) return true;
  return writeAllProperties_ &&
         znDisplayProperties::GetApplicableProperties(category).Test(position);
}

// Packs red, green and blue into eight bits each and writes them as bare lowercase hex: red 255,
// green 128, blue 0 gives ff8000. Alpha is not written. Validity is not tested here; the plot and
// table writers ask IsOk before they pass a colour that may be unset.
void znDocXmlOutputVisitor::WriteColour(const wxColour& colour, const wxString& name) {
  const unsigned value = static_cast<unsigned>(colour.Red()) << 16 |
                         static_cast<unsigned>(colour.Green()) << 8 | colour.Blue();
  // Zero padding keeps the width at six digits: pure blue is 255 and goes out as 0000ff, not as
  // ff.
  stream_.WriteAttribute(name, wxString::Format(L"%06x", value));
}

// Writes one font as a run of attributes on the element that is open now. The prefix goes before
// each attribute name, so that one element can hold two fonts without using a name twice, which
// XML forbids.
void znDocXmlOutputVisitor::WriteFont(const wxFont& font, const wxString& prefix) {
  using t = znDocXml::text_properties;
  // The getters of wxFont must not be asked on an invalid font, so each attribute below has its
  // own fallback: size 10, default family, normal style and weight, no underline and an empty face
  // name. An unset font therefore still yields the full run of attributes.
  const bool ok = font.IsOk();
  stream_.WriteAttribute(prefix + t::size, ok ? font.GetPointSize() : 10);
  stream_.WriteAttribute(prefix + t::family, znDocXmlFontCodes::FileFamily(
                                                 ok ? font.GetFamily() : wxFONTFAMILY_DEFAULT));
  stream_.WriteAttribute(prefix + t::style,
                         znDocXmlFontCodes::FileStyle(ok ? font.GetStyle() : wxFONTSTYLE_NORMAL));
  stream_.WriteAttribute(
      prefix + t::weight,
      znDocXmlFontCodes::FileWeight(ok ? font.GetNumericWeight() : wxFONTWEIGHT_NORMAL));
  stream_.WriteAttribute(prefix + t::underline, ok && font.GetUnderlined() ? 1 : 0);
  stream_.WriteAttribute(prefix + t::name, ok ? font.GetFaceName() : wxString());
}

// Each group becomes a child of the item's open element, so the caller has to finish that
// element's own attributes first. The outer test of a group decides whether its element opens, the
// inner ones which attributes it gets. A new property belongs in both: with the inner test alone
// it would be lost whenever nothing else opens the group.
void znDocXmlOutputVisitor::WriteDisplayProperties(const znDisplayProperties& p, int category) {
  // With an empty set mask and writeAllProperties_ off, each test below would fail anyway; leaving
  // here just saves the work.
  if (!writeAllProperties_ && p.SetMask().None()) return;
  const auto has = [&](int position) { return Writes(p, position, category); };

  // Transparency can open this element although it has no attribute here; its value goes out in
  // the misc and envelope elements below.
  if (has(DP_FILL_COLOUR) || has(DP_FILL_STYLE) || has(DP_TRANSPARENCY)) {
    stream_.BeginElement(znDocXml::fill_properties::tag);
    if (has(DP_FILL_COLOUR))
      WriteColour(p.GetFillColour(category), znDocXml::fill_properties::color);
    if (has(DP_FILL_STYLE))
      stream_.WriteAttribute(znDocXml::fill_properties::style, p.GetFillStyle(category));
    stream_.EndElement();
  }
  if (has(DP_LINE_COLOUR) || has(DP_LINE_STYLE) || has(DP_LINE_WIDTH)) {
    stream_.BeginElement(znDocXml::line_properties::tag);
    if (has(DP_LINE_COLOUR))
      WriteColour(p.GetLineColour(category), znDocXml::line_properties::color);
    if (has(DP_LINE_STYLE))
      stream_.WriteAttribute(znDocXml::line_properties::style, p.GetLineStyle(category));
    if (has(DP_LINE_WIDTH))
      stream_.WriteAttribute(znDocXml::line_properties::width, p.GetLineWidth(category));
    stream_.EndElement();
  }
  if (has(DP_ARROW_PLACEMENT) || has(DP_ARROW_STYLE) || has(DP_SHOW_ARROWHEADS) ||
      has(DP_ARROW_SIZE)) {
    stream_.BeginElement(znDocXml::arrow_properties::tag);
    if (has(DP_ARROW_PLACEMENT))
      stream_.WriteAttribute(znDocXml::arrow_properties::arrow_placement,
                             p.GetArrowPlacement(category));
    if (has(DP_SHOW_ARROWHEADS))
      stream_.WriteAttribute(znDocXml::arrow_properties::show_arrowheads,
                             p.GetShowArrowheads(category) ? 1 : 0);
    if (has(DP_ARROW_SIZE))
      stream_.WriteAttribute(znDocXml::arrow_properties::arrow_size, p.GetArrowSize(category));
    stream_.EndElement();
  }
  if (has(DP_POINT_COLOUR) || has(DP_POINT_SIZE) || has(DP_POINT_TRACE)) {
    stream_.BeginElement(znDocXml::point_properties::tag);
    if (has(DP_POINT_COLOUR))
      WriteColour(p.GetPointColour(category), znDocXml::point_properties::color);
    if (has(DP_POINT_SIZE))
      stream_.WriteAttribute(znDocXml::point_properties::size, p.GetPointSize(category));
    if (has(DP_POINT_TRACE))
      stream_.WriteAttribute(znDocXml::point_properties::trace, p.GetPointTrace(category) ? 1 : 0);
    stream_.EndElement();
  }
  if (has(DP_TEXT_COLOUR) || has(DP_TEXT_FONT)) {
    stream_.BeginElement(znDocXml::text_properties::tag);
    if (has(DP_TEXT_COLOUR))
      WriteColour(p.GetTextColour(category), znDocXml::text_properties::color);
    if (has(DP_TEXT_FONT)) WriteFont(p.GetTextFont(category), wxString());
    stream_.EndElement();
  }
  // Read before the element opens, because an empty condition counts as none and must not open the
  // element by itself.
  const wxString condition = p.GetVisibilityCondition(category, 0);
  const bool writesCondition = has(DP_VISIBILITY_CONDITION) && !condition.empty();
  if (has(DP_VISIBLE) || writesCondition) {
    stream_.BeginElement(znDocXml::visible_properties::tag);
    if (has(DP_VISIBLE))
      stream_.WriteAttribute(znDocXml::visible_properties::visible, p.GetVisible(category) ? 1 : 0);
    if (writesCondition)
      stream_.WriteAttribute(znDocXml::visible_properties::visibility_condition, condition);
    stream_.EndElement();
  }
  if (has(DP_LINE_EQUATION_STYLE) || has(DP_PINNED) || has(DP_ANGLE_DEGREES) ||
      has(DP_TRANSPARENCY) || has(DP_PERMANENT) || has(DP_SMARTBOARD_MODE) || has(DP_TIC_COUNT) ||
      has(DP_HIDE_SYMBOL) || has(DP_ANGLE_CONGRUENCE_STYLE)) {
    using m = znDocXml::misc_properties;
    stream_.BeginElement(m::tag);
    if (has(DP_LINE_EQUATION_STYLE)) {
      const int style = p.GetLineEquationStyle(category);
      // A style other than 0 or 1 has no word, so the attribute is left out while the element
      // stays.
      if (style == 0 || style == 1)
        stream_.WriteAttribute(m::line_eq_style, style == 0 ? L"homogeneous" : L"slope_intercept");
    }
    if (has(DP_PINNED)) stream_.WriteAttribute(m::pinned, p.GetPinned(category) ? 1 : 0);
    if (has(DP_PERMANENT)) stream_.WriteAttribute(m::permanent, p.GetPermanent(category) ? 1 : 0);
    if (has(DP_ANGLE_DEGREES))
      stream_.WriteAttribute(m::angle_degrees, p.GetAngleDegrees(category));
    if (has(DP_TRANSPARENCY)) stream_.WriteAttribute(m::transparency, p.GetTransparency(category));
    if (has(DP_SMARTBOARD_MODE))
      stream_.WriteAttribute(m::smartboard, p.GetSmartBoardMode(category) ? 1 : 0);
    if (has(DP_TIC_COUNT)) stream_.WriteAttribute(m::tic_count, p.GetTicCount(category));
    if (has(DP_HIDE_SYMBOL))
      stream_.WriteAttribute(m::hide_symbol, p.GetHideSymbol(category) ? 1 : 0);
    if (has(DP_ANGLE_CONGRUENCE_STYLE))
      stream_.WriteAttribute(m::angle_congruence_style, p.GetAngleCongruenceStyle(category));
    stream_.EndElement();
  }
  // Transparency is written a second time here, with the same value as in the misc element. A
  // change to how it is written has to be made in both places.
  if (has(DP_TRANSPARENCY) || has(DP_HIDE_DURING_DRAG)) {
    using v = znDocXml::envelope_properties;
    stream_.BeginElement(v::tag);
    if (has(DP_TRANSPARENCY)) stream_.WriteAttribute(v::transparency, p.GetTransparency(category));
    if (has(DP_HIDE_DURING_DRAG))
      stream_.WriteAttribute(v::hide_during_drag, p.GetHideDuringDrag(category) ? 1 : 0);
    stream_.EndElement();
  }
  // The two number properties are tested against the number format category rather than the item's
  // own. With writeAllProperties_ on, it is that category's applicable set that lets them through,
  // whatever kind of item is being written.
  const auto hasNumber = [&](int position) {
    return Writes(p, position, kNumberFormatCategory) || p.SetMask().Test(position);
  };
  if (has(DP_ANGLE_MODE) || has(DP_INT_VAR_COMPLEXITY) || hasNumber(DP_DECIMAL_DIGITS) ||
      hasNumber(DP_PRECISION_TYPE)) {
    using m = znDocXml::math_properties;
    stream_.BeginElement(m::tag);
    if (has(DP_ANGLE_MODE)) {
      const int mode = p.GetAngleMode(category);
      // Mode 0 goes out as radians and 1 as degrees; another mode writes no attribute.
      if (mode == 0 || mode == 1)
        stream_.WriteAttribute(m::angle_mode, mode == 0 ? L"radians" : L"degrees");
    }
    if (hasNumber(DP_PRECISION_TYPE)) {
      // Read with the same category that hasNumber tested, not with the item's. The decimal digits
      // below follow the same rule.
      const int type = p.GetPrecisionType(kNumberFormatCategory);
      if (type == 0 || type == 1)
        stream_.WriteAttribute(m::precision_type,
                               type == 0 ? L"significant_figures" : L"decimal_places");
    }
    if (has(DP_INT_VAR_COMPLEXITY))
      stream_.WriteAttribute(m::iv_complexity, p.GetIntVarComplexity(category));
    if (hasNumber(DP_DECIMAL_DIGITS))
      stream_.WriteAttribute(m::decimal_digits, p.GetDecimalDigits(kNumberFormatCategory));
    stream_.EndElement();
  }
  // Both are called without a test because each asks the set mask itself and returns without
  // output when its record is not set.
  WritePlotProperties(p, category);
  WriteTableProperties(p, category);
}

void znDocXmlOutputVisitor::WritePlotProperties(const znDisplayProperties& p, int category) {
  // Switch f does not force them: a box without its own record takes its category's.
  if (!p.SetMask().Test(DP_PLOT_PROPERTIES)) return;
  using e = znDocXml::plot_properties;
  using l = znDocXml::plot_layer_properties;
  const znPlotDisplayProperties plot = p.GetPlotProperties(category);
  stream_.BeginElement(e::tag);
  // The axes colours are optional: an unset one leaves its attribute out, where a layer's unset
  // colour below is replaced by black.
  if (plot.axesColour.IsOk()) WriteColour(plot.axesColour, e::axes_color);
  if (plot.axesFontColour.IsOk()) WriteColour(plot.axesFontColour, e::axes_font_color);
  stream_.WriteAttribute(e::axes_style, plot.axesPenStyle);
  stream_.WriteAttribute(e::axes_width, plot.axesPenWidth);
  stream_.WriteAttribute(e::title, plot.titleText);
  // An unset colour is the plot's own choice and stays unset.
  if (plot.titleColour.IsOk()) WriteColour(plot.titleColour, e::title_color);
  // The prefix keeps the title's font apart from the axes font, which is written without one on
  // the same element.
  if (plot.titleFont.IsOk()) WriteFont(plot.titleFont, L"title_font_");
  // Written even when the axes font is unset; WriteFont then supplies its fallback values.
  WriteFont(plot.axesFont, wxString());
  // All slots go out, used or not, each with its slot number as id, counted from 0. These are
  // child elements, so the plot element's own attributes have to be complete before the loop
  // starts.
  for (int slot = 0; slot < znPlotDisplayProperties::kLayers; ++slot) {
    stream_.BeginElement(l::tag);
    stream_.WriteAttribute(l::id, slot);
    const wxColour colour = plot.GetColour(slot);
    // WriteColour needs real channels, so a layer without a colour is stored as 000000.
    WriteColour(colour.IsOk() ? colour : *wxBLACK, l::layer_color);
    stream_.WriteAttribute(l::layer_style, plot.GetStyle(slot));
    stream_.WriteAttribute(l::layer_width, plot.GetWidth(slot));
    stream_.EndElement();
  }
  stream_.EndElement();
}

// Works like the plot record: one element, written when the item has its own table record and not
// merely because writeAllProperties_ is on.
void znDocXmlOutputVisitor::WriteTableProperties(const znDisplayProperties& p, int category) {
  if (!p.SetMask().Test(DP_TABLE_PROPERTIES)) return;
  using e = znDocXml::table_properties;
  const znTableDisplayProperties table = p.GetTableProperties(category);
  stream_.BeginElement(e::tag);
  // The cell font takes the plain names and the title font the prefixed ones, so the two do not
  // collide on this element.
  WriteFont(table.font, wxString());
  if (table.fontColour.IsOk()) WriteColour(table.fontColour, e::table_font_color);
  stream_.WriteAttribute(e::show_labels, table.showRowLabels ? 1 : 0);
  stream_.WriteAttribute(e::horz_alignment, table.horizontalAlignment);
  stream_.WriteAttribute(e::vert_alignment, table.verticalAlignment);
  stream_.WriteAttribute(e::title, table.title);
  if (table.titleColour.IsOk()) WriteColour(table.titleColour, e::title_color);
  if (table.titleFont.IsOk()) WriteFont(table.titleFont, L"title_font_");
  stream_.EndElement();
}

// Kept apart from WriteDisplayProperties, which does not write the axis properties; an item that
// has them needs a call to each.
void znDocXmlOutputVisitor::WriteAxisProperties(const znDisplayProperties& p, int category) {
  if (!writeAllProperties_ && p.SetMask().None()) return;
  const auto has = [&](int position) { return Writes(p, position, category); };
  // Without this test an item with other properties set, say just a fill colour, would get an
  // empty axis element.
  if (!has(DP_AXIS_UNITS) && !has(DP_AXIS_LABELS) && !has(DP_AXIS_SUBDIVISIONS)) return;
  using a = znDocXml::axis_properties;
  stream_.BeginElement(a::tag);
  // Two conditions have to hold: the property passes, and its number has a word. Units 3 writes
  // radians3, units 9 writes nothing.
  if (has(DP_AXIS_UNITS))
    if (const wchar_t* word = AxisUnitsWord(p.GetAxisUnits(category)))
      stream_.WriteAttribute(a::units, word);
  // Asks the set mask directly instead of has, so writeAllProperties_ does not bring out
  // subdivisions that the item has not set, as it can with units and labels.
  if (p.SetMask().Test(DP_AXIS_SUBDIVISIONS))
    stream_.WriteAttribute(a::subdivisions, p.GetAxisSubdivisions(category));
  if (has(DP_AXIS_LABELS)) stream_.WriteAttribute(a::labels, p.GetAxisLabels(category) ? 1 : 0);
  stream_.EndElement();
}
