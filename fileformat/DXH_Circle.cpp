// The reader of a circle element.
#include "fileformat/DXH_Circle.h"

#include "document/znDoc.h"
#include "fileformat/xml/znDocXmlVocabulary.h"

// Adds a circle through the items that its centre and radius ids name and registers it for the
// element; without a document it does nothing.
void DXH_Circle::StartElement(const std::wstring& name, znXMLAttributeMap& attributes) {
  znDoc* document = Document();
  if (!document) return;
  using e = znDocXml::circle;
  const auto centre = Reader().FindItemById(attributes[e::center]);
  const auto point = Reader().FindItemById(attributes[e::radius]);
  RegisterStartItem(name, attributes, document->AddCircle(centre, point));
}
