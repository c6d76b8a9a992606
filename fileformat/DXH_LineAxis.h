// The reader of a line axis element: the document's axis of that type, made once.
#pragma once

#include <string>

#include "fileformat/znDocXmlHandler.h"

// Type 0 is the vertical axis (the line X=0), 1 the horizontal one; a missing or malformed
// type reads as 0 and any other builds nothing.
class DXH_LineAxis : public znDocXmlHandler {
 public:
  using znDocXmlHandler::znDocXmlHandler;
  void StartElement(const std::wstring& name, znXMLAttributeMap& attributes) override;
};
