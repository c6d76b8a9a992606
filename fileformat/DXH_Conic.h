// The reader of a conic element: an ellipse, a hyperbola or a parabola on its points.
#pragma once

#include <string>

#include "fileformat/znDocXmlHandler.h"

// The other kinds the writer writes are not rebuilt: the id maps to nothing.
class DXH_Conic : public znDocXmlHandler {
 public:
  using znDocXmlHandler::znDocXmlHandler;
  void StartElement(const std::wstring& name, znXMLAttributeMap& attributes) override;
};
