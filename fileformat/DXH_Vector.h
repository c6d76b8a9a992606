// The reader of a vector element: the vector from its tail to its head.
#pragma once

#include <string>

#include "fileformat/znDocXmlHandler.h"

// A segment already on the two points stands for the vector, and the id maps to it.
class DXH_Vector : public znDocXmlHandler {
 public:
  using znDocXmlHandler::znDocXmlHandler;
  void StartElement(const std::wstring& name, znXMLAttributeMap& attributes) override;
};
