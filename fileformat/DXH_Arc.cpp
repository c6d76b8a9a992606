// The reader of an arc element: the arc of its curve between its two end points.
#include "fileformat/DXH_Arc.h"

#include "document/znDoc.h"
#include "fileformat/xml/znDocXmlVocabulary.h"

void DXH_Arc::StartElement(const std::wstring& name, znXMLAttributeMap& attributes) {
  znDoc* document = Document();
  if (!document) return;
  using e = znDocXml::arc;
  const auto curve = Reader().FindItemById(attributes[e::curve]);
  const auto start = Reader().FindItemById(attributes[e::pt1]);
  const auto end = Reader().FindItemById(attributes[e::pt2]);
  RegisterStartItem(name, attributes,
                    curve ? document->AddArc(curve, ZQReal(0), ZQReal(0), start, end) : nullptr);
}
