// The view-state reader and its six element handlers.
#include "view/znDrawViewXmlParser.h"

#include <cwchar>
#include <limits>
#include <memory>

#include "document/znDoc.h"
#include "engine/core/ZQReal.h"
#include "fileformat/xml/znDocXmlVocabulary.h"
#include "view/znDrawView.h"

namespace znDrawViewXmlParser_cpp {

using Handler = znDrawViewXmlParser::znDrawViewXmlHandler;
namespace xml = znDocXml;

// Text that wxColour cannot read leaves the colour not Ok, which DVXH_Style tests before it
// touches the background.
wxColour ParseColour(const std::wstring& text) {
  wxColour colour;
  colour.Set(wxString(text));
  return colour;
}

// Opens and closes the scope in which the geometry, style and display handlers act. sawDrawView is
// not reset at the end tag, because ApplyDocumentIdentity asks for it after the parse.
class DVXH_DrawView : public Handler {
 public:
  using Handler::Handler;
  void StartElement(const std::wstring&, znXMLAttributeMap&) override {
    parser_->inDrawView = true;
    parser_->sawDrawView = true;
  }
  void EndElement(const std::wstring&, std::wstring) override { parser_->inDrawView = false; }
};

class DVXH_Document : public Handler {
 public:
  using Handler::Handler;
  void StartElement(const std::wstring&, znXMLAttributeMap& attributes) override {
    parser_->inDrawView = false;
    parser_->sawDocument = true;
    // Id and title are only stored here. At this point it is not yet known whether a view state
    // follows, and ApplyDocumentIdentity needs both.
    parser_->documentId = znDrawViewXmlParser::ParseInteger(attributes[xml::document::id]);
    parser_->documentTitle = attributes[xml::document::title];
  }
  void EndElement(const std::wstring&, std::wstring) override { parser_->inDrawView = false; }
};

class DVXH_Geometry : public Handler {
 public:
  using Handler::Handler;
  void StartElement(const std::wstring&, znXMLAttributeMap& attributes) override {
    znDrawView* view = parser_->view;
    if (!parser_->inDrawView || !view) return;
    // DVXH_Display makes the same call, so whichever of the two elements comes first, the
    // resolution is set up before an origin, scale or zoom is applied.
    view->InitGeometryResolution();
    double x = 0, y = 0;
    // The origin is set only if both coordinates can be read; half a pair leaves the view's origin
    // as it was.
    if (znDrawViewXmlParser::ParseReal(attributes[xml::geometry::originx], x) &&
        znDrawViewXmlParser::ParseReal(attributes[xml::geometry::originy], y))
      view->SetModelOrigin(s_point(x, y), false);
    double s = 0, sx = 0, sy = 0;
    // The presence of the single scale picks the branch, not its value: if it is there but
    // unreadable, the separate x and y scales are not tried and the scale stays unchanged.
    if (attributes.count(xml::geometry::scale)) {
      if (znDrawViewXmlParser::ParseReal(attributes[xml::geometry::scale], s))
        view->SetModelScale(s, s, false);
    } else if (attributes.count(xml::geometry::scalex) && attributes.count(xml::geometry::scaley) &&
               znDrawViewXmlParser::ParseReal(attributes[xml::geometry::scalex], sx) &&
               znDrawViewXmlParser::ParseReal(attributes[xml::geometry::scaley], sy)) {
      view->SetModelScale(sx, sy, false);
    }
    const std::wstring axes = attributes[xml::geometry::axes_visible];
    // An empty value leaves the visibility as the view has it instead of switching the axes off;
    // the grid below follows the same rule.
    if (!axes.empty()) view->axesProperties.SetVisible(ParseBool(axes));
    const std::wstring grid = attributes[xml::geometry::grid_visible];
    if (!grid.empty()) view->majorGridProperties.SetVisible(ParseBool(grid));
  }
};

class DVXH_Style : public Handler {
 public:
  using Handler::Handler;
  void StartElement(const std::wstring&, znXMLAttributeMap& attributes) override {
    znDrawView* view = parser_->view;
    if (!parser_->inDrawView || !view) return;
    // Set only after the scope check, so a grid element is heeded just inside a style that itself
    // lies in a draw view.
    parser_->inStyle = true;
    // The attribute holds the digits without the leading #, which wxColour needs to read them as
    // hexadecimal. Without a valid colour the old fill stays.
    const wxColour colour = ParseColour(L"#" + attributes[xml::style::background_color]);
    if (colour.IsOk()) view->backgroundProperties.SetFillColour(colour);
    double transparency = 0;
    // The range is tested before the cast, since converting a double that does not fit an int is
    // undefined. The cast drops the fraction, so 30.9 is stored as 30.
    if (znDrawViewXmlParser::ParseReal(attributes[xml::style::background_transparency],
                                       transparency) &&
        std::fabs(transparency) < std::numeric_limits<std::int32_t>::max())
      view->backgroundProperties.SetTransparency(static_cast<int>(transparency));
  }
  void EndElement(const std::wstring&, std::wstring) override { parser_->inStyle = false; }
};

class DVXH_Grid : public Handler {
 public:
  using Handler::Handler;
  void StartElement(const std::wstring&, znXMLAttributeMap& attributes) override {
    znDrawView* view = parser_->view;
    if (!parser_->inStyle || !view) return;
    // The five settings go in together; a style, width or subdivision count without digits is
    // passed as 0.
    view->SetGridStyle(ParseBool(attributes[xml::grid::major]),
                       ParseColour(attributes[xml::grid::color]),
                       znDrawViewXmlParser::ParseInteger(attributes[xml::grid::style]),
                       znDrawViewXmlParser::ParseInteger(attributes[xml::grid::width]),
                       znDrawViewXmlParser::ParseInteger(attributes[xml::grid::subdivisions]));
  }
};

class DVXH_Display : public Handler {
 public:
  using Handler::Handler;
  void StartElement(const std::wstring&, znXMLAttributeMap& attributes) override {
    znDrawView* view = parser_->view;
    if (!parser_->inDrawView || !view) return;
    view->InitGeometryResolution();
    double x = 0, y = 0, zoom = 0;
    // Pan and zoom are applied as one step, so all three numbers must be readable or the view
    // keeps its current position.
    if (znDrawViewXmlParser::ParseReal(attributes[xml::display::panx], x) &&
        znDrawViewXmlParser::ParseReal(attributes[xml::display::pany], y) &&
        znDrawViewXmlParser::ParseReal(attributes[xml::display::zoom], zoom))
      view->SetZoomAndPan(zoom, s_vector(x, y), true);
  }
};

}  // namespace znDrawViewXmlParser_cpp

znDrawViewXmlParser::znDrawViewXmlParser(znDrawView* owner) : view(owner) {
  using namespace znDrawViewXmlParser_cpp;
  // The handlers share no state directly: each keeps a plain pointer back to this parser, and the
  // flags one sets there are what the others test.
  RegisterHandler(xml::display::tag, std::make_shared<DVXH_Display>(this));
  RegisterHandler(xml::document::tag, std::make_shared<DVXH_Document>(this));
  RegisterHandler(xml::draw_view::tag, std::make_shared<DVXH_DrawView>(this));
  RegisterHandler(xml::geometry::tag, std::make_shared<DVXH_Geometry>(this));
  RegisterHandler(xml::style::tag, std::make_shared<DVXH_Style>(this));
  RegisterHandler(xml::grid::tag, std::make_shared<DVXH_Grid>(this));
}

bool znDrawViewXmlParser::ApplyDocumentIdentity() {
  znDoc* document = view ? view->GetDoc() : nullptr;
  // On false the document is left untouched, so its id and title change together or not at all.
  if (!document || !sawDocument || !sawDrawView) return false;
  document->documentId = documentId;
  document->SetTitle(wxString(documentTitle));
  return true;
}

std::int32_t znDrawViewXmlParser::ParseInteger(const std::wstring& text) {
  // Reading stops at the first character that is not a digit: " -12px" skips the blank, takes the
  // sign and gives -12, while "px" gives 0.
  const wchar_t* p = text.c_str();
  while (*p == L' ' || *p == L'\t' || *p == L'\n' || *p == L'\r') ++p;
  bool negative = false;
  if (*p == L'-' || *p == L'+') negative = *p++ == L'-';
  long long value = 0;
  for (; *p >= L'0' && *p <= L'9'; ++p) {
    value = value * 10 + (*p - L'0');
    // Clamping inside the loop keeps the long long from overflowing on long digit strings.
    // 2147483648 becomes 2147483647, and the sign is applied afterwards.
    if (value > std::numeric_limits<std::int32_t>::max()) {
      value = std::numeric_limits<std::int32_t>::max();
      break;
    }
  }
  return static_cast<std::int32_t>(negative ? -value : value);
}

bool znDrawViewXmlParser::ParseReal(const std::wstring& text, double& value) {
  // A number needs a digit before any exponent.
  bool digit = false;
  // Only the text before the first digit is checked here. "-.5" passes, whereas "nan", "inf" and
  // "e5" are refused at their first letter.
  for (wchar_t c : text) {
    if (c >= L'0' && c <= L'9') {
      digit = true;
      break;
    }
    if (c != L' ' && c != L'\t' && c != L'-' && c != L'+' && c != L'.') return false;
  }
  if (!digit) return false;
  const double read = ZQReal(text).value;
  // A result that is infinite or not a number counts as a failure. The output is written only
  // after this test, so a caller's default survives each failure.
  if (!std::isfinite(read)) return false;
  value = read;
  return true;
}
