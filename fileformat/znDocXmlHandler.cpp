// The document reader's value encodings and the steps every item handler applies to its item.
#include "fileformat/znDocXmlHandler.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <cwctype>
#include <string>
#include <system_error>

#include "document/items/znAttachedItem.h"
#include "document/items/znItemCast.h"
#include "document/items/znItemSymbolicResult.h"
#include "document/znDoc.h"
#include "fileformat/znDocXmlFontCodes.h"

namespace {
namespace znDocXmlHandlerText {

// The ASCII units of the text after leading blanks; false when another unit appears.
bool ToAscii(const std::wstring& text, std::string& out) {
  // Only leading blanks are skipped. One in the middle or at the end fails the range test below,
  // so " 12" gives "12" while "12 " is refused.
  std::size_t start = 0;
  while (start < text.size() && (text[start] == L' ' || text[start] == L'\t' ||
                                 text[start] == L'\n' || text[start] == L'\r'))
    ++start;
  out.clear();
  for (std::size_t i = start; i < text.size(); ++i) {
    if (text[i] < 0x21 || text[i] > 0x7e) return false;
    out.push_back(static_cast<char>(text[i]));
  }
  // A text of blanks alone succeeds with an empty result, which is why the number parsers also
  // test for empty.
  return true;
}

int Digit(wchar_t c) {
  if (c >= L'0' && c <= L'9') return c - L'0';
  if (c >= L'a' && c <= L'f') return c - L'a' + 10;
  if (c >= L'A' && c <= L'F') return c - L'A' + 10;
  return -1;
}

}  // namespace znDocXmlHandlerText
}  // namespace

int znDocXmlHandler::ParseInt(const std::wstring& text) {
  std::string ascii;
  if (!znDocXmlHandlerText::ToAscii(text, ascii) || ascii.empty()) return -1;
  const char* first = ascii.data();
  const char* last = first + ascii.size();
  // from_chars takes a minus but not a plus.
  if (*first == '+') {
    ++first;
    // from_chars would still take a minus after the skipped plus, so "+-5" is refused here, as is
    // a lone "+".
    if (first == last || *first == '-') return -1;
  }
  int value = 0;
  const auto [end, error] = std::from_chars(first, last, value, 10);
  // The whole text must be used up: "12px" stops at the p, "99999999999" does not fit, and both
  // give -1.
  if (error != std::errc() || end != last) return -1;
  return value;
}

bool znDocXmlHandler::ReadInt(const std::wstring& text, int& value) {
  if (text.empty()) return false;
  const int parsed = ParseInt(text);
  // ParseInt also answers -1 for a text that is no number.
  if (parsed == -1) {
    // A result of -1 counts only when the text itself spells "-1" after its blanks; "abc" also
    // parses to -1 but returns false and leaves the value alone.
    const std::size_t first = text.find_first_not_of(L" \t");
    if (first == std::wstring::npos || text.compare(first, std::wstring::npos, L"-1") != 0)
      return false;
  }
  value = parsed;
  return true;
}

bool znDocXmlHandler::ReadRectangle(znXMLAttributeMap& attributes, wxRealRect& out) {
  double values[4];
  const wchar_t* names[4] = {L"x", L"y", L"width", L"height"};
  for (int i = 0; i < 4; ++i) {
    const ZQReal v = ParseReal(attributes[names[i]], ZQReal(std::nan("")));
    // A missing or unreadable number arrives as the NaN fallback, held as a plain double, so the
    // value is tested as well as the kind.
    if (!v.IsFinite() || !std::isfinite(v.value)) return false;
    values[i] = v.value;
  }
  // Set only once all four numbers have been read, so a failure leaves the caller's box as it was.
  out = wxRealRect(values[0], values[1], values[2], values[3]);
  return true;
}

ZQReal znDocXmlHandler::ParseReal(const std::wstring& text, ZQReal fallback) {
  std::string ascii;
  if (!znDocXmlHandlerText::ToAscii(text, ascii) || ascii.empty()) return fallback;
  const char* first = ascii.data();
  const char* last = first + ascii.size();
  if (*first == '+') ++first;
  double value = 0;
  const auto [end, error] = std::from_chars(first, last, value, std::chars_format::general);
  // Trailing text and overflow both give the fallback: "1e400" does not become infinity, only a
  // spelt "inf" does.
  if (error != std::errc() || end != last) return fallback;
  // from_chars accepts the spellings of infinity and NaN itself; they become kinds of ZQReal here
  // instead of staying non-finite doubles.
  if (std::isnan(value)) return ZQReal(ZQReal::Indeterminate);
  if (std::isinf(value)) return ZQReal(value > 0 ? ZQReal::PlusInfinity : ZQReal::MinusInfinity);
  return ZQReal(value);
}

wxColour znDocXmlHandler::ParseColour(const std::wstring& text) {
  if (text.empty() || text.size() > 6) return wxColour(0, 0, 0);
  unsigned long value = 0;
  for (const wchar_t c : text) {
    const int digit = znDocXmlHandlerText::Digit(c);
    if (digit < 0) return wxColour(0, 0, 0);
    // Fewer than six digits fill the low end: "ff" gives 255, so red 0, green 0 and blue 255. The
    // length limit keeps the value within 24 bits.
    value = value * 16 + static_cast<unsigned long>(digit);
  }
  return wxColour(static_cast<unsigned char>((value >> 16) & 0xff),
                  static_cast<unsigned char>((value >> 8) & 0xff),
                  static_cast<unsigned char>(value & 0xff), wxALPHA_OPAQUE);
}

s_point znDocXmlHandler::ParsePoint(const std::wstring& x, const std::wstring& y) {
  return s_point(ParseReal(x), ParseReal(y));
}

wxFont znDocXmlHandler::ParseFont(const std::wstring& size, const std::wstring& family,
                                  const std::wstring& style, const std::wstring& weight,
                                  const std::wstring& underline, const std::wstring& faceName) {
  int points = ParseInt(size);
  // A missing or unreadable size parses to -1 and so also becomes 10 points.
  if (points < 1 || points > 500) points = 10;
  // The file's codes through the one table; an unknown number keeps the default.
  const wxFontFamily familyValue = znDocXmlFontCodes::FamilyOf(ParseInt(family));
  const wxFontStyle styleValue = znDocXmlFontCodes::StyleOf(ParseInt(style));
  const wxFontWeight weightValue = znDocXmlFontCodes::WeightOf(ParseInt(weight));
  // ParseInt gives -1 for a missing attribute, so -1 must count as not underlined along with 0.
  const int underlined = ParseInt(underline);
  wxFontInfo info(points);
  info.Family(familyValue)
      .Style(styleValue)
      .Weight(weightValue)
      .Underlined(underlined != 0 && underlined != -1)
      .FaceName(wxString(faceName))
      .Encoding(wxFONTENCODING_DEFAULT);
  return wxFont(info);
}

int znDocXmlHandler::ReadAttachMode(znXMLAttributeMap& attributes) {
  const std::wstring& mode = attributes[L"attach_mode"];
  // The result uses the encoding of attachMode, where 1 is constant clearance, 0 constant distance
  // and -1 means no mode was read.
  return mode.empty() || mode == L"constant_clearance" ? 1 : 0;
}

bool znDocXmlHandler::ApplyAttachMode(const std::shared_ptr<znItem>& item) {
  auto* attached = AsPtr<znAttachedItem>(item.get());
  if (attachMode == -1 || !attached) return false;
  // The mode alone: the position the file gives follows and is taken in this mode.
  attached->SetAttachMode(
      attachMode == 0 ? znAttachMode::constant_distance : znAttachMode::constant_clearance, false);
  return true;
}

bool znDocXmlHandler::PlaceAttachedItem(const std::shared_ptr<znItem>& item, const s_point& point) {
  auto* attached = AsPtr<znAttachedItem>(item.get());
  if (!attached) return false;
  // Call ApplyAttachMode before this, since the point is taken in the mode the item has at that
  // moment.
  attached->SetStoredPosition(point);
  return true;
}

bool znDocXmlHandler::ApplyDisplayProperties(const std::shared_ptr<znItem>& item,
                                             const znDisplayProperties& properties) {
  if (!item) return false;
  // Stored before the document is asked to act, and stored even when there is no document.
  item->SetDisplayProperties(properties);
  znDoc* document = Document();
  // Only a condition for the item's own display category matters; with an empty one the document
  // is not called.
  if (document && !properties.GetVisibilityCondition(item->GetDisplayCategory(), 0).empty())
    document->ApplyVisibilityCondition(item);
  return true;
}

bool znDocXmlHandler::ApplyResultSettings(const std::shared_ptr<znItem>& item) {
  if (!item || !reader_.AreResultSettingsPending()) return false;
  auto* results = AsPtr<znItemSymbolicResult>(item.get());
  if (!results) return false;
  // The settings replace those in the item's generator, so an element with no pending settings
  // leaves the generator untouched.
  results->generator.settings = reader_.GetPendingResultSettings();
  return true;
}

void znDocXmlHandler::RegisterStartItem(const std::wstring& element, znXMLAttributeMap& attributes,
                                        const std::shared_ptr<znItem>& item) {
  // Nothing collected for an earlier element reaches this one.
  reader_.ClearReferences();
  reader_.ClearExpressions();
  reader_.ClearAnnotations();
  // A null item is registered too, under its id. A missing index attribute reads as -1.
  reader_.RegisterItem(attributes[L"id"], item, ParseInt(attributes[L"index"]));
  reader_.SetLastItemDrawIndex(ParseInt(attributes[L"draw_index"]));
  // Counting comes after the registration, so a dropped element has still had its id and drawing
  // index handed to the reader.
  if (!item) reader_.CountDropped(element);
}
