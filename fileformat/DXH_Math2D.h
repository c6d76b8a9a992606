// The reader of a typeset formula element: nothing is built, and its property children reach no
// item (they would otherwise go to the item read before it).
#pragma once

#include <string>

#include "fileformat/znDocXmlHandler.h"

class DXH_Math2D : public znDocXmlHandler {
 public:
  using znDocXmlHandler::znDocXmlHandler;
  void StartElement(const std::wstring& name, znXMLAttributeMap& attributes) override;
  void EndElement(const std::wstring& name, std::wstring text) override;
};
