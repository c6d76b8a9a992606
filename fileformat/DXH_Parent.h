// The handlers of the parent and child references inside an item's element.
#pragma once

#include <string>

#include "fileformat/znDocXmlHandler.h"

// Both append their "id" to the "parent" references, in document order, for the item element
// that ends next.
class DXH_Parent : public znDocXmlHandler {
 public:
  using znDocXmlHandler::znDocXmlHandler;
  void StartElement(const std::wstring& name, znXMLAttributeMap& attributes) override;
};

class DXH_Child : public znDocXmlHandler {
 public:
  using znDocXmlHandler::znDocXmlHandler;
  void StartElement(const std::wstring& name, znXMLAttributeMap& attributes) override;
};
