// The reader of a vector element.
#include "fileformat/DXH_Vector.h"

#include "document/znDoc.h"
#include "fileformat/xml/znDocXmlVocabulary.h"

// Adds the vector between two items found by id and registers it under the element's own id; both
// ends must be registered before this element starts.
void DXH_Vector::StartElement(const std::wstring& name, znXMLAttributeMap& attributes) {
  znDoc* document = Document();
  if (!document) return;
  using e = znDocXml::vector;
  const auto tail = Reader().FindItemById(attributes[e::pt1]);
  const auto head = Reader().FindItemById(attributes[e::pt2]);
  RegisterStartItem(name, attributes, document->AddVector(tail, head));
}
