// The reader of a symscalar element: a value in content MathML, or a checked hexadecimal object
// stream, stored under its name for the item element around it.
#pragma once

#include <cstdint>
#include <string>

#include "fileformat/znDocXmlHandler.h"

// A value that does not decode is stored empty under its name, replacing an earlier one.
class DXH_SymExpression : public znDocXmlHandler {
 public:
  using znDocXmlHandler::znDocXmlHandler;
  void StartElement(const std::wstring& name, znXMLAttributeMap& attributes) override;
  void EndElement(const std::wstring& name, std::wstring text) override;

 private:
  std::wstring key_;
  bool evaluate_ = true;
  std::uint32_t length_ = 0;
  std::uint32_t crc_ = 0;
};
