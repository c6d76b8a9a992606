// Maple's front end: Maple's identifiers for Greek letters both ways, bracket subscripts and Maple
// input text for values.
#pragma once

#include "services/znSocketRequestHandler.h"

class znMapleSocketRequestHandler : public znSocketRequestHandler {
 public:
  using znSocketRequestHandler::znSocketRequestHandler;

  std::wstring FormatList(const std::vector<std::wstring>& texts, bool quoted) override;
  std::wstring NameToClient(const std::wstring& name) override;
  std::wstring ResultToClient(const znResult& result) override;
  std::wstring NameFromClient(const std::wstring& name) override;
};
