// The reader of an arc element: the arc of its curve between its two end points.
#pragma once

#include <string>

#include "fileformat/znDocXmlHandler.h"

// An unknown end point is made anew on the curve; an unknown curve makes no arc.
class DXH_Arc : public znDocXmlHandler {
 public:
  using znDocXmlHandler::znDocXmlHandler;
  void StartElement(const std::wstring& name, znXMLAttributeMap& attributes) override;
};
