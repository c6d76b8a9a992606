// The reader of a text box element: the box at its rectangle, its text (rich text kept as it
// was written, an HTML fragment converted) and its properties.
#pragma once

#include <memory>
#include <string>

#include "fileformat/znDocXmlHandler.h"

// A box whose x, y, width or height is missing or not a finite number builds nothing and is
// counted as dropped. A fragment the text item refuses is kept as plain text, so no user text is
// lost.
class DXH_Text : public znDocXmlHandler {
 public:
  using znDocXmlHandler::znDocXmlHandler;
  void StartElement(const std::wstring& name, znXMLAttributeMap& attributes) override;
  void EndElement(const std::wstring& name, std::wstring text) override;

 private:
  std::shared_ptr<znItem> item_;
};
