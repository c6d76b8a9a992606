// The reader of a label element: the state of the label its point already brought.
#pragma once

#include <string>

#include "fileformat/znDocXmlHandler.h"
#include "geometry/numeric/s_vector.h"

// Never makes a label: the point's add made it. A label without exactly one known point, or
// whose point has no label, changes nothing and is counted as dropped.
class DXH_Label : public znDocXmlHandler {
 public:
  using znDocXmlHandler::znDocXmlHandler;
  void StartElement(const std::wstring& name, znXMLAttributeMap& attributes) override;
  void EndElement(const std::wstring& name, std::wstring text) override;

 private:
  s_point place_ = s_point(0, 0);
  int drawIndex_ = -1;
};
