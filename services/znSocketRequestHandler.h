// A socket client's front end: the twelve command operations over the document manager, and the
// four syntax operations each client language writes its own way.
#pragma once

#include <string>
#include <vector>

#include "services/znSocketFolder.h"

class wxDocManager;
class znDoc;
class znResult;

class znSocketRequestHandler {
 public:
  // Without a manager every command keeps its first reply.
  znSocketRequestHandler(wxDocManager* manager, const znSocketFolder& folder)
      : manager_(manager), folder_(folder) {}
  virtual ~znSocketRequestHandler() = default;
  znSocketRequestHandler(const znSocketRequestHandler&) = delete;
  znSocketRequestHandler& operator=(const znSocketRequestHandler&) = delete;

  // "Invalid Request", untranslated; no command calls it.
  virtual std::wstring InvalidRequest();
  virtual std::wstring OpenFile(const std::wstring& name);
  virtual std::wstring CloseFile();
  virtual std::wstring NewFile();
  virtual std::wstring GetFiles();
  virtual std::wstring SaveFileAs(const std::wstring& name);
  virtual std::wstring GetOutputs();
  virtual std::wstring GetOutput(const std::wstring& name);
  virtual std::wstring GetInputs();
  virtual std::wstring GetInput(const std::wstring& name);
  virtual std::wstring SetInput(const std::wstring& name, const std::wstring& value);
  virtual std::wstring LoadXml(const std::wstring& xml);
  virtual std::wstring GetImage(const std::wstring& name);

  // The client's syntax: a list, a program name written for the client, a result's value, and
  // a client's name turned back into the program's.
  virtual std::wstring FormatList(const std::vector<std::wstring>& texts, bool quoted) = 0;
  virtual std::wstring NameToClient(const std::wstring& name) = 0;
  virtual std::wstring ResultToClient(const znResult& result) = 0;
  virtual std::wstring NameFromClient(const std::wstring& name) = 0;

  // The value text of "Set Input": a decimal number in C notation that fills the whole text and
  // is finite; false otherwise.
  static bool ReadInputValue(const std::wstring& text, double& value);

 protected:
  // The list of the Maple and MathML clients: in brackets; Mathematica's passes braces.
  static std::wstring JoinList(const std::vector<std::wstring>& texts, bool quoted, wchar_t open,
                               wchar_t close);

 private:
  znDoc* CurrentDocument() const;

  wxDocManager* manager_;
  znSocketFolder folder_;
};
