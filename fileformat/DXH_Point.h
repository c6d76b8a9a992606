// The reader of a point element: a free point at its place, with its name and exists flag.
#pragma once

#include <string>

#include "fileformat/znDocXmlHandler.h"

// Reuses a hidden point at exactly the place; the file's name is taken only when no other object
// holds it.
class DXH_Point : public znDocXmlHandler {
 public:
  using znDocXmlHandler::znDocXmlHandler;
  void StartElement(const std::wstring& name, znXMLAttributeMap& attributes) override;
};
