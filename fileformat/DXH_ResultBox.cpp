// What the readers of plot and table boxes share.
#include "fileformat/DXH_ResultBox.h"

#include <cmath>
#include <cwctype>

#include "document/edit/znBoxSettings.h"
#include "document/items/znPlotBox.h"
#include "document/items/znTableBox.h"
#include "document/znDoc.h"
#include "engine/nodes/variable_array.h"
#include "fileformat/znDocXmlOutputIndex.h"

// The NaN default makes text that ParseReal cannot read fail the finite test and end as reset.
// Both the kind and the double are tested, so no infinity or NaN gets out.
double DXH_ResultBox::ReadReal(const std::wstring& text, double reset) {
  const ZQReal v = ParseReal(text, ZQReal(std::nan("")));
  return v.IsFinite() && std::isfinite(v.value) ? v.value : reset;
}

// A scale is always positive: "2.5" is kept, while "0", "-2" and unreadable text all give 1.
double DXH_ResultBox::ReadScale(const std::wstring& text) {
  const double v = ReadReal(text, 1);
  return v > 0 ? v : 1;
}

// Returns an optional because every number, -1 included, is a valid answer. Leading blanks and one
// sign are accepted and the rest must be digits: "  -12" gives -12, while "", "+", "12 " and "1.5"
// give nothing.
std::optional<std::int64_t> DXH_ResultBox::ReadWhole(const std::wstring& text) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == L' ' || text[i] == L'\t')) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == L'+' || text[i] == L'-')) negative = text[i++] == L'-';
  if (i == text.size()) return std::nullopt;
  // Saturates far beyond every bound the callers apply.
  constexpr std::int64_t kCeiling = std::int64_t{1} << 40;
  std::int64_t value = 0;
  for (; i < text.size(); ++i) {
    if (text[i] < L'0' || text[i] > L'9') return std::nullopt;
    // Capping at each step, not at the end, keeps the product within 64 bits: at most ten times
    // 2^40 plus 9.
    value = std::min(kCeiling, value * 10 + (text[i] - L'0'));
  }
  return negative ? -value : value;
}

// Exactly six hexadecimal digits and no prefix: "ff8000" passes, "#ff800" does not.
bool DXH_ResultBox::IsColour(const std::wstring& text) {
  if (text.size() != 6) return false;
  for (const wchar_t c : text)
    if (!std::iswxdigit(static_cast<wint_t>(c))) return false;
  return true;
}

// The title is always replaced, by an empty one when absent, while colour and font keep the
// caller's values unless given. The font needs its size attribute; the other font attributes alone
// do nothing.
void DXH_ResultBox::ReadTitle(znXMLAttributeMap& a, wxString& title, wxColour& colour,
                              wxFont& font) {
  if (!a[L"title_color"].empty()) colour = ParseColour(a[L"title_color"]);
  title = a[L"title"];
  if (!a[L"title_font_size"].empty())
    font = ParseFont(a[L"title_font_size"], a[L"title_font_family"], a[L"title_font_style"],
                     a[L"title_font_weight"], a[L"title_font_underline"], a[L"title_font_name"]);
}

bool DXH_ResultBox::IsVariable(const wxString& name) {
  // The engine's variables, which the document's mirror follows only after a solve.
  variable_array variables;
  // Needs a document, as StartBox does; neither checks for one.
  Document()->GetVariableValues(variables);
  for (std::int32_t i = 0; i < variables.count(); ++i)
    if (wxString(variables.name_at(i).ToString()) == name) return true;
  return false;
}

// The caller must pass data with its variable already filled in. The variable is looked up only
// once the rectangle has read, and if either fails the box stays empty but is still registered.
std::shared_ptr<znItem> DXH_ResultBox::StartBox(Kind kind, const std::wstring& element,
                                                znXMLAttributeMap& attributes,
                                                const std::shared_ptr<znPlotData>& data) {
  znBoxSettings settings;
  std::shared_ptr<znItem> box;
  if (ReadRectangle(attributes, settings.rectangle) && IsVariable(data->variable))
    box = kind == Kind::plot ? Document()->AddPlotBox(settings, 0, data, 0)
                             : Document()->AddTableBox(settings, 0, data);
  RegisterStartItem(element, attributes, box);
  return box;
}

// A miss is counted under the element's name here, so callers need not count it again.
bool DXH_ResultBox::FindOutput(const std::wstring& element, const std::wstring& name,
                               znResult& out) {
  if (Reader().Outputs().Find(name, out)) return true;
  Reader().CountDropped(element);
  return false;
}
