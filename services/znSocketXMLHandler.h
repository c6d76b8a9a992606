// The element handler of socket requests: picks the client's front end by "source" and the
// command by "type", runs it, and keeps the reply.
#pragma once

#include <memory>
#include <string>

#include <wx/hashmap.h>

#include "fileformat/xml/znXMLHandler.h"
#include "services/znSocketCommandHandlers.h"
#include "services/znSocketFolder.h"

class wxDocManager;
class znSocketRequestHandler;

class znSocketXMLHandler : public znXMLHandler {
 public:
  using RequestHandlerPtr = std::shared_ptr<znSocketRequestHandler>;
  using CommandHandlerPtr = std::shared_ptr<CommandHandler>;
  WX_DECLARE_STRING_HASH_MAP(RequestHandlerPtr, RequestHandlerMap);
  WX_DECLARE_STRING_HASH_MAP(CommandHandlerPtr, CommandHandlerMap);

  // Every front end and command created once; a null manager leaves each command its first
  // reply.
  znSocketXMLHandler(wxDocManager* manager, const znSocketFolder& folder);

  void AddRequestHandler(const wxString& source, const RequestHandlerPtr& handler);
  void AddCommandHandler(const wxString& type, const CommandHandlerPtr& handler);

  void StartElement(const std::wstring& name, znXMLAttributeMap& attributes) override;
  void EndElement(const std::wstring& name, std::wstring text) override;
  std::wstring GetReply() const { return reply_; }

  // One framed request parsed with a fresh parser; the reply, empty when the text was not
  // well-formed (nothing ran then) or named no "command" element.
  std::wstring Answer(const std::wstring& request);

 private:
  void RegisterHandlers(wxDocManager* manager, const znSocketFolder& folder);

  std::wstring reply_;
  RequestHandlerMap requestHandlers_;
  CommandHandlerMap commandHandlers_;
  std::wstring type_;
  RequestHandlerPtr currentRequestHandler_;
  CommandHandlerPtr currentCommand_;
};
