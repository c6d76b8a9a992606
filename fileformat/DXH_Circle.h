// The reader of a circle element: the circle about its centre through its radius point.
#pragma once

#include <string>

#include "fileformat/znDocXmlHandler.h"

class DXH_Circle : public znDocXmlHandler {
 public:
  using znDocXmlHandler::znDocXmlHandler;
  void StartElement(const std::wstring& name, znXMLAttributeMap& attributes) override;
};
