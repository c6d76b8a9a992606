// The handlers of the parent and child references inside an item's element.
#include "fileformat/DXH_Parent.h"

#include "fileformat/xml/znDocXmlVocabulary.h"

void DXH_Parent::StartElement(const std::wstring&, znXMLAttributeMap& attributes) {
  if (Document())
    Reader().AddReference(znDocXml::kParentReference, attributes[znDocXml::parent::id]);
}

void DXH_Child::StartElement(const std::wstring&, znXMLAttributeMap& attributes) {
  if (Document())
    Reader().AddReference(znDocXml::kParentReference, attributes[znDocXml::child::id]);
}
