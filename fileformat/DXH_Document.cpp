// The handlers of the document element and of the document's header and footer texts.
#include "fileformat/DXH_Document.h"

#include "document/znDoc.h"
#include "fileformat/xml/znDocXmlVocabulary.h"

namespace {
namespace DXH_DocumentText {

// Cuts only the four characters XML counts as white space, so a no-break space survives, as does
// any space between words. For "  a b\n" the first kept index is 2 and the last 4, which gives a
// length of 4 - 2 + 1 = 3: "a b".
std::wstring TrimXmlSpace(const std::wstring& text) {
  const wchar_t* const space = L" \t\r\n";
  const std::size_t first = text.find_first_not_of(space);
  // Text of white space alone has no first index; passing npos on to substr would throw
  // std::out_of_range.
  if (first == std::wstring::npos) return std::wstring();
  return text.substr(first, text.find_last_not_of(space) - first + 1);
}

}  // namespace DXH_DocumentText
}  // namespace

void DXH_Document::StartElement(const std::wstring&, znXMLAttributeMap& attributes) {
  znDoc* document = Document();
  if (!document) return;
  const bool graph = attributes[znDocXml::document::type] == L"graph";
  const int kind = graph ? 1 : 0;
  if (Reader().GetMode() == znDocXmlReader::kLoad) {
    document->documentType = kind;
    return;
  }
  // Outside a load the target's kind is compared and left as it is, so equal kinds go on reading.
  if (kind == document->documentType) return;
  Reader().SetStatus(graph ? znDocXmlReader::kGraphIntoGeometry
                           : znDocXmlReader::kGeometryIntoGraph);
  Reader().ClearHandlers();
}

void DXH_DocumentHeader::EndElement(const std::wstring&, std::wstring text) {
  if (znDoc* document = Document()) document->headerText = DXH_DocumentText::TrimXmlSpace(text);
}

void DXH_DocumentFooter::EndElement(const std::wstring&, std::wstring text) {
  if (znDoc* document = Document()) document->footerText = DXH_DocumentText::TrimXmlSpace(text);
}
