// The handler of an item's result display options.
#pragma once

#include <string>

#include "fileformat/znDocXmlHandler.h"

// Starts from the saved preferences; each attribute present and not empty sets its option. The
// item's end applies them.
class DXH_ResultSettings : public znDocXmlHandler {
 public:
  using znDocXmlHandler::znDocXmlHandler;
  void StartElement(const std::wstring& name, znXMLAttributeMap& attributes) override;
};
