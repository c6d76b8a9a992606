// The reader of a line axis element.
#include "fileformat/DXH_LineAxis.h"

#include "document/znDoc.h"
#include "fileformat/xml/znDocXmlVocabulary.h"

void DXH_LineAxis::StartElement(const std::wstring& name, znXMLAttributeMap& attributes) {
  znDoc* document = Document();
  if (!document) return;
  const std::wstring& text = attributes[znDocXml::line_axis::type];
  int type = ParseInt(text);
  if (type == -1 && text != L"-1") type = 0;
  std::shared_ptr<znItem> item;
  // The document numbers its axes the other way round: 1 is the line X=0, 0 the line Y=0.
  if (type == 0)
    item = document->EnsureAxis(ZQReal(1), ZQReal(0), ZQReal(0), 1);
  else if (type == 1)
    item = document->EnsureAxis(ZQReal(0), ZQReal(1), ZQReal(0), 0);
  RegisterStartItem(name, attributes, item);
}
