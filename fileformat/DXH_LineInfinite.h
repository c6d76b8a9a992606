// The reader of an infinite line element: the free line of its coefficients.
#pragma once

#include <string>

#include "fileformat/znDocXmlHandler.h"

// Missing coefficients read as a = 1, b = 0, c = 0 (the line x = 0).
class DXH_LineInfinite : public znDocXmlHandler {
 public:
  using znDocXmlHandler::znDocXmlHandler;
  void StartElement(const std::wstring& name, znXMLAttributeMap& attributes) override;
};
