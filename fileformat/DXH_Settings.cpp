// The handlers of the display-default and page-setup sections.
#include "fileformat/DXH_Settings.h"

#include <wx/cmndata.h>

#include <optional>

#include "document/znDoc.h"
#include "fileformat/xml/znDocXmlVocabulary.h"
#include "toolkit/wxPageSetupDialogDataEx.h"

namespace {
namespace DXH_SettingsValues {

// Turns a display-default section into category defaults and a page-setup element into the
// document's page setup. For the first, the start tag remembers the category index and makes a
// fresh property record current, and the end tag stores whatever that record has become under the
// index, so both calls must reach the same handler in that order. The page setup is handled wholly
// in its start tag, on a copy that is written back at the end. Both rely on Integer to tell a
// written -1 from text that does not parse.
std::optional<int> Integer(const std::wstring& text) {
  const int value = znDocXmlHandler::ParseInt(text);
  // After leading blanks the rest must be exactly "-1": "  -1" gives -1 and "-1x" gives nothing.
  // The npos test has to come first, because substr would throw on an empty or all-blank text.
  if (value == -1 && text.find_first_not_of(L" ") != std::wstring::npos &&
      text.substr(text.find_first_not_of(L" ")) == L"-1")
    return -1;
  if (value == -1) return std::nullopt;
  return value;
}

std::optional<double> Real(const std::wstring& text) {
  // The fallback is itself not finite, so text that does not read and a written infinity both fail
  // the one test below.
  const ZQReal nan(ZQReal::Indeterminate);
  const ZQReal value = znDocXmlHandler::ParseReal(text, nan);
  if (!value.IsFinite()) return std::nullopt;
  return value.value;
}

}  // namespace DXH_SettingsValues
}  // namespace

void DXH_Settings::StartElement(const std::wstring&, znXMLAttributeMap& attributes) {
  const std::optional<int> index =
      DXH_SettingsValues::Integer(attributes[znDocXml::settings::index]);
  // -1 fails the range test in EndElement, so a section without a usable index stores no defaults.
  index_ = index ? *index : -1;
  // The section's property elements are defaults: they must not reach the last item read.
  Reader().ClearLastItem();
  Reader().SetCurrentProperties(znDisplayProperties());
}

void DXH_Settings::EndElement(const std::wstring&, std::wstring) {
  if (index_ >= 0 && index_ < znDisplayProperties::kCategories)
    Reader().SetCategoryDefaults(index_, Reader().CurrentProperties());
  // Done even when the index was refused, so this section's properties do not carry over to the
  // next element.
  Reader().SetCurrentProperties(znDisplayProperties());
}

void DXH_PageSettings::StartElement(const std::wstring&, znXMLAttributeMap& attributes) {
  using namespace DXH_SettingsValues;
  using Side = wxPageSetupDialogDataEx::Side;
  namespace p = znDocXml;
  znDoc* document = Document();
  if (!document) return;
  wxPageSetupDialogDataEx page = document->pageSetup;
  const std::optional<int> paperId = Integer(attributes[p::page_settings::paper_id]);
  // Only the toolkit's own paper kinds and orientations: a stranger's number is no enumerator.
  if (paperId && *paperId > wxPAPER_NONE && *paperId <= wxPAPER_A1)
    page.SetPaperId(static_cast<wxPaperSize>(*paperId));
  const std::optional<int> orientation = Integer(attributes[p::page_settings::paper_orientation]);
  if (orientation && (*orientation == wxPORTRAIT || *orientation == wxLANDSCAPE))
    page.GetPrintData().SetOrientation(static_cast<wxPrintOrientation>(*orientation));
  const std::optional<int> left = Integer(attributes[p::page_settings::margin_left]);
  const std::optional<int> top = Integer(attributes[p::page_settings::margin_top]);
  // The setter takes both coordinates at once, so a left margin without a readable top one changes
  // neither.
  if (left && top) page.SetMarginTopLeft(wxPoint(*left, *top));
  const std::optional<int> right = Integer(attributes[p::page_settings::margin_right]);
  const std::optional<int> bottom = Integer(attributes[p::page_settings::margin_bottom]);
  if (right && bottom) page.SetMarginBottomRight(wxPoint(*right, *bottom));
  const std::optional<double> leftInches = Real(attributes[p::page_settings::margin_left_inches]);
  const std::optional<double> topInches = Real(attributes[p::page_settings::margin_top_inches]);
  if (leftInches && topInches) {
    page.SetMarginInches(Side::kLeft, *leftInches);
    page.SetMarginInches(Side::kTop, *topInches);
  }
  const std::optional<double> rightInches = Real(attributes[p::page_settings::margin_right_inches]);
  const std::optional<double> bottomInches =
      Real(attributes[p::page_settings::margin_bottom_inches]);
  if (rightInches && bottomInches) {
    page.SetMarginInches(Side::kRight, *rightInches);
    page.SetMarginInches(Side::kBottom, *bottomInches);
  }
  const std::optional<int> width = Integer(attributes[p::page_settings::paper_width]);
  const std::optional<int> height = Integer(attributes[p::page_settings::paper_height]);
  if (width && height && *width > 0 && *height > 0) {
    // A size with no id, or with id 0, is a custom paper. An id outside the accepted range, such
    // as 9999, leaves the document's earlier id but still lets the size through.
    if (!paperId || *paperId == 0) page.SetPaperId(wxPAPER_NONE);
    const wxSize size(*width, *height);
    if (size != page.GetPaperSize()) {
      page.SetPaperSize(size);
      // The print data carries its own paper size, which must agree with the page's.
      page.GetPrintData().SetPaperSize(size);
    }
  }
  // The unit choice is the user's, not the file's.
  ParseBool(attributes[p::page_settings::imperial]);
  document->pageSetup = page;
  document->Modify(true);
}
