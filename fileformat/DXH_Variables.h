// The handlers of the variables section: the section itself and each variable in it.
#pragma once

#include <map>
#include <string>

#include "document/model/znFunctionVariable.h"
#include "engine/simplify/SymExpression.h"

#include "fileformat/znDocXmlHandler.h"

// A load empties the document's variables first; a merge keeps them. At the end the records go
// to the engine, which keeps those its objects use.
class DXH_Variables : public znDocXmlHandler {
 public:
  using znDocXmlHandler::znDocXmlHandler;
  void StartElement(const std::wstring& name, znXMLAttributeMap& attributes) override;
  void EndElement(const std::wstring& name, std::wstring text) override;
};

// One variable record. A merge leaves a variable the target already holds as it is, with its
// range, lock and animation.
class DXH_Variable : public znDocXmlHandler {
 public:
  using znDocXmlHandler::znDocXmlHandler;
  void StartElement(const std::wstring& name, znXMLAttributeMap& attributes) override;

  // 1 "continuous", 2 "once_pingpong", 3 "continuous_pingpong", anything else 0.
  static int ParseAnimationMode(const std::wstring& text);
};

// One user function: its argument and its definition in X arrive as values, the definition's
// further symbols as components with their numbers. A merge leaves a function the target
// already holds as it is.
class DXH_FunctionVariable : public znDocXmlHandler {
 public:
  using znDocXmlHandler::znDocXmlHandler;
  void StartElement(const std::wstring& name, znXMLAttributeMap& attributes) override;
  void EndElement(const std::wstring& name, std::wstring text) override;

  // The function `name` of X with the definition, whose symbols named among the components take
  // their numbers, applied to the argument; false when either value is missing.
  static bool MakeRecord(const std::wstring& name, const SymExpression& argument,
                         const SymExpression& definition,
                         const std::map<std::wstring, ZQReal>& components, znFunctionVariable& out);

 private:
  std::wstring name_;
};

class DXH_FunctionVariableComponent : public znDocXmlHandler {
 public:
  using znDocXmlHandler::znDocXmlHandler;
  void StartElement(const std::wstring& name, znXMLAttributeMap& attributes) override;
};
