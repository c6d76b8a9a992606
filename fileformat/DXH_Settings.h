// The handlers of the display-default and page-setup sections.
#pragma once

#include <string>

#include "fileformat/znDocXmlHandler.h"

// The property elements inside fill a fresh record, kept as the file's defaults of the category;
// the program's own defaults do not change.
class DXH_Settings : public znDocXmlHandler {
 public:
  using znDocXmlHandler::znDocXmlHandler;
  void StartElement(const std::wstring& name, znXMLAttributeMap& attributes) override;
  void EndElement(const std::wstring& name, std::wstring text) override;

 private:
  int index_ = -1;
};

// Starts from the document's page setup, so an attribute that is absent or malformed keeps its
// current value.
class DXH_PageSettings : public znDocXmlHandler {
 public:
  using znDocXmlHandler::znDocXmlHandler;
  void StartElement(const std::wstring& name, znXMLAttributeMap& attributes) override;
};
