// The handlers of the document element and of the document's header and footer texts.
#pragma once

#include <string>

#include "fileformat/znDocXmlHandler.h"

// Reads the document's kind: "graph" (exactly) is a graph document, anything else geometry. A
// load gives the target that kind; a merge of the other kind stops the read with status 2 or 3.
class DXH_Document : public znDocXmlHandler {
 public:
  using znDocXmlHandler::znDocXmlHandler;
  void StartElement(const std::wstring& name, znXMLAttributeMap& attributes) override;
};

// The element's text without the white space at either end becomes the header.
class DXH_DocumentHeader : public znDocXmlHandler {
 public:
  using znDocXmlHandler::znDocXmlHandler;
  void EndElement(const std::wstring& name, std::wstring text) override;
};

class DXH_DocumentFooter : public znDocXmlHandler {
 public:
  using znDocXmlHandler::znDocXmlHandler;
  void EndElement(const std::wstring& name, std::wstring text) override;
};
