// The handlers of the variables section: the section itself and each variable in it.
#pragma once

#include <string>

#include "fileformat/znDocXmlHandler.h"

// A load empties the document's variables first; a merge keeps them. At the end the records go
// to the engine, which keeps those its objects use.
class DXH_Variables : public znDocXmlParser::znDocXmlHandler {
 public:
  using znDocXmlHandler::znDocXmlHandler;
  void StartElement(const std::wstring& name, znXMLAttributeMap& attributes) override;
  void EndElement(const std::wstring& name, std::wstring text) override;
};

// One variable record. A merge leaves a variable the target already holds as it is, with its
// range, lock and animation.
class DXH_Variable : public znDocXmlParser::znDocXmlHandler {
 public:
  using znDocXmlHandler::znDocXmlHandler;
  void StartElement(const std::wstring& name, znXMLAttributeMap& attributes) override;

  // 1 "continuous", 2 "once_pingpong", 3 "continuous_pingpong", anything else 0.
  static int ParseAnimationMode(const std::wstring& text);
};
