// The readers of the property elements.
#include "fileformat/DXH_Properties.h"

#include "document/znDoc.h"
#include "fileformat/xml/znDocXmlVocabulary.h"

namespace {
namespace DXH_PropertiesParts {

// The older packed line style: the width above the low twelve bits.
constexpr int kPackedStyle = 4096;

// The position of the word in the list; -1 when it is none of them.
int WordIndex(const std::wstring& text, std::initializer_list<const wchar_t*> words) {
  // The position is the value the callers store, so the order of the words in their lists matters:
  // moving a word changes what a file's text is read as. An absent attribute reads as empty text,
  // matches no word and gives -1, which callers take as leaving the property alone.
  int index = 0;
  for (const wchar_t* word : words) {
    if (text == word) return index;
    ++index;
  }
  return -1;
}

}  // namespace DXH_PropertiesParts
}  // namespace

using namespace DXH_PropertiesParts;

// Handles every property element the same way; the kinds differ only in the starting record, Read
// and After. Without a document nothing is touched, so Read and After can rely on having one.
void DXH_Properties::StartElement(const std::wstring&, znXMLAttributeMap& attributes) {
  if (!Document()) return;
  // Empty while an element that builds its item at its end is open, because
  // DXH_QuantityItem::StartElement registers no item. The properties then gather in the pending
  // record until that reader's EndElement applies them.
  const std::shared_ptr<znItem> item = Reader().GetLastItem().lock();
  znDisplayProperties properties = StartsFromItem() && item && item->GetDisplayProperties()
                                       ? *item->GetDisplayProperties()
                                       : Reader().CurrentProperties();
  // Read changes a copy, so attributes that set nothing leave the starting record's values in
  // place, and the whole record is then stored, not just the group this element carries.
  Read(attributes, properties);
  // Stored whether or not there is an item, so the next element that starts from the pending
  // record builds on this one.
  Reader().SetCurrentProperties(properties);
  // The mathematics group goes to the item as well, or a point's own angle mode would be lost
  // at the next save.
  if (item) item->SetDisplayProperties(properties);
  // Comes last because a follow-up such as applying a visibility condition works on the item,
  // which must hold the new record by then.
  After(item);
}

void DXH_FillProperties::Read(znXMLAttributeMap& a, znDisplayProperties& p) {
  using e = znDocXml::fill_properties;
  int value = 0;
  if (Present(a[e::color])) p.SetFillColour(ParseColour(a[e::color]));
  if (ReadInt(a[e::style], value)) p.SetFillStyle(value);
}

// The style is read before the width, so an explicit width attribute overrides one packed into the
// style. Style 8195 with width 5 ends as style 3 and width 5.
void DXH_LineProperties::Read(znXMLAttributeMap& a, znDisplayProperties& p) {
  using e = znDocXml::line_properties;
  int value = 0;
  if (Present(a[e::color])) p.SetLineColour(ParseColour(a[e::color]));
  if (ReadInt(a[e::style], value)) {
    // 8195 is 2 * 4096 + 3, so it gives style 3 and width 2. A value in this branch is at least
    // 4096, which makes the packed width at least 1; smaller values, negative ones included, are
    // plain styles and leave the width alone.
    if (value >= kPackedStyle) {
      p.SetLineStyle(value & (kPackedStyle - 1));
      p.SetLineWidth(value >> 12);
    } else {
      p.SetLineStyle(value);
    }
  }
  // Zero and negative widths become 1, while a width that does not read keeps the one set so far.
  if (ReadInt(a[e::width], value)) p.SetLineWidth(value < 1 ? 1 : value);
}

void DXH_ArrowProperties::Read(znXMLAttributeMap& a, znDisplayProperties& p) {
  using e = znDocXml::arrow_properties;
  int value = 0;
  if (ReadInt(a[e::arrow_placement], value)) p.SetArrowPlacement(value);
  if (Present(a[e::show_arrowheads])) p.SetShowArrowheads(ParseBool(a[e::show_arrowheads]));
  if (ReadInt(a[e::arrow_size], value)) p.SetArrowSize(value);
}

void DXH_PointProperties::Read(znXMLAttributeMap& a, znDisplayProperties& p) {
  using e = znDocXml::point_properties;
  int value = 0;
  if (Present(a[e::color])) p.SetPointColour(ParseColour(a[e::color]));
  if (ReadInt(a[e::size], value)) p.SetPointSize(value);
  if (Present(a[e::trace])) p.SetPointTrace(ParseBool(a[e::trace]));
}

void DXH_TextProperties::Read(znXMLAttributeMap& a, znDisplayProperties& p) {
  using e = znDocXml::text_properties;
  if (Present(a[e::color])) p.SetTextColour(ParseColour(a[e::color]));
  // The size decides whether the font is read at all: a family, style or weight given without a
  // size changes nothing.
  if (Present(a[e::size]))
    p.SetTextFont(ParseFont(a[e::size], a[e::family], a[e::style], a[e::weight], a[e::underline],
                            a[e::name]));
}

void DXH_VisibleProperties::Read(znXMLAttributeMap& a, znDisplayProperties& p) {
  using e = znDocXml::visible_properties;
  // Visibility and its condition are independent attributes; either may be given without the
  // other.
  if (Present(a[e::visible])) p.SetVisible(ParseBool(a[e::visible]));
  const std::wstring& condition = a[e::visibility_condition];
  // A condition that does not parse is left out and counted, never asked about per element.
  if (Present(condition) && !p.SetVisibilityCondition(condition, 0).accepted)
    Reader().CountDropped(e::visibility_condition);
}
void DXH_VisibleProperties::After(const std::shared_ptr<znItem>& item) {
  // Runs for each visibility element that has an item, even when this element brought no condition
  // or its condition was refused.
  if (item) Document()->ApplyVisibilityCondition(item);
}

void DXH_MiscProperties::Read(znXMLAttributeMap& a, znDisplayProperties& p) {
  using e = znDocXml::misc_properties;
  int value = 0;
  // Stores 0 for homogeneous and 1 for slope_intercept; other text keeps the current style.
  const int style = WordIndex(a[e::line_eq_style], {L"homogeneous", L"slope_intercept"});
  if (style >= 0) p.SetLineEquationStyle(style);
  if (Present(a[e::pinned])) p.SetPinned(ParseBool(a[e::pinned]));
  if (Present(a[e::permanent])) p.SetPermanent(ParseBool(a[e::permanent]));
  if (ReadInt(a[e::angle_degrees], value)) p.SetAngleDegrees(value);
  // DXH_EnvelopeProperties sets this same property, so when an item has both elements the one read
  // later decides.
  if (ReadInt(a[e::transparency], value)) p.SetTransparency(value);
  if (Present(a[e::smartboard])) p.SetSmartBoardMode(ParseBool(a[e::smartboard]));
  if (ReadInt(a[e::tic_count], value)) p.SetTicCount(value);
  if (Present(a[e::hide_symbol])) p.SetHideSymbol(ParseBool(a[e::hide_symbol]));
  if (ReadInt(a[e::angle_congruence_style], value)) p.SetAngleCongruenceStyle(value);
}

void DXH_EnvelopeProperties::Read(znXMLAttributeMap& a, znDisplayProperties& p) {
  using e = znDocXml::envelope_properties;
  int value = 0;
  if (ReadInt(a[e::transparency], value)) p.SetTransparency(value);
  if (Present(a[e::hide_during_drag])) p.SetHideDuringDrag(ParseBool(a[e::hide_during_drag]));
}

void DXH_MathProperties::Read(znXMLAttributeMap& a, znDisplayProperties& p) {
  using e = znDocXml::math_properties;
  int value = 0;
  // Radians is stored as 0 and degrees as 1. The precision type below works the same way, with
  // significant figures as 0 and decimal places as 1.
  const int mode = WordIndex(a[e::angle_mode], {L"radians", L"degrees"});
  if (mode >= 0) p.SetAngleMode(mode);
  const int precision =
      WordIndex(a[e::precision_type], {L"significant_figures", L"decimal_places"});
  if (precision >= 0) p.SetPrecisionType(precision);
  if (ReadInt(a[e::iv_complexity], value)) p.SetIntVarComplexity(value);
  if (ReadInt(a[e::decimal_digits], value)) p.SetDecimalDigits(value);
}

void DXH_AxisProperties::Read(znXMLAttributeMap& a, znDisplayProperties& p) {
  using e = znDocXml::axis_properties;
  int value = 0;
  const int units = WordIndex(a[e::units], {L"decimal", L"degrees", L"radians", L"radians3"});
  if (units >= 0) p.SetAxisUnits(units);
  if (ReadInt(a[e::subdivisions], value)) p.SetAxisSubdivisions(value);
  // Labels come as an integer rather than through ParseBool: 0 turns them off, any other number
  // turns them on, and text that is no integer leaves them as they were.
  if (ReadInt(a[e::labels], value)) p.SetAxisLabels(value != 0);
}
