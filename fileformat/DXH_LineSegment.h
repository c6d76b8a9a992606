// The reader of a line segment element: the segment between its two points.
#pragma once

#include <string>

#include "fileformat/znDocXmlHandler.h"

class DXH_LineSegment : public znDocXmlHandler {
 public:
  using znDocXmlHandler::znDocXmlHandler;
  void StartElement(const std::wstring& name, znXMLAttributeMap& attributes) override;
};
