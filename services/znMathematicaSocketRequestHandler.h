// Mathematica's front end: lists in braces, names unchanged and Mathematica input text for values.
#pragma once

#include "services/znSocketRequestHandler.h"

class znMathematicaSocketRequestHandler : public znSocketRequestHandler {
 public:
  using znSocketRequestHandler::znSocketRequestHandler;

  std::wstring FormatList(const std::vector<std::wstring>& texts, bool quoted) override;
  std::wstring NameToClient(const std::wstring& name) override;
  std::wstring ResultToClient(const znResult& result) override;
  std::wstring NameFromClient(const std::wstring& name) override;
};
