// The MathML front end: lists in brackets, names unchanged and values as presentation and content
// MathML.
#pragma once

#include "services/znSocketRequestHandler.h"

class znMathMLSocketRequestHandler : public znSocketRequestHandler {
 public:
  using znSocketRequestHandler::znSocketRequestHandler;

  std::wstring FormatList(const std::vector<std::wstring>& texts, bool quoted) override;
  std::wstring NameToClient(const std::wstring& name) override;
  std::wstring ResultToClient(const znResult& result) override;
  std::wstring NameFromClient(const std::wstring& name) override;
};
