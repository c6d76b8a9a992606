// The socket protocol's commands: one handler per command type, each calling one operation of the
// request's front end and keeping its answer.
#pragma once

#include <memory>
#include <string>

#include "fileformat/xml/znXMLHandler.h"

class znSocketRequestHandler;

class CommandHandler {
 public:
  using FrontEnd = std::shared_ptr<znSocketRequestHandler>;
  virtual ~CommandHandler() = default;
  // At the request's end tag, with the element's text.
  virtual void OnContent(const FrontEnd& frontEnd, const std::wstring& text);
  // At the request's start tag; a missing attribute reads as empty.
  virtual void Execute(const FrontEnd& frontEnd, znXMLAttributeMap& attributes);

  // Set by every execution and kept until the next one.
  std::wstring reply;
};

#define ZN_SOCKET_COMMAND(Class)                                                    \
  class Class : public CommandHandler {                                             \
   public:                                                                          \
    void Execute(const FrontEnd& frontEnd, znXMLAttributeMap& attributes) override; \
  };
ZN_SOCKET_COMMAND(OpenCommandHandler)
ZN_SOCKET_COMMAND(SaveAsCommandHandler)
ZN_SOCKET_COMMAND(NewCommandHandler)
ZN_SOCKET_COMMAND(CloseCommandHandler)
ZN_SOCKET_COMMAND(GetFilesCommandHandler)
ZN_SOCKET_COMMAND(OutputListCommandHandler)
ZN_SOCKET_COMMAND(OutputCommandHandler)
ZN_SOCKET_COMMAND(InputListCommandHandler)
ZN_SOCKET_COMMAND(InputCommandHandler)
ZN_SOCKET_COMMAND(SetInputCommandHandler)
ZN_SOCKET_COMMAND(GetImageCommandHandler)
#undef ZN_SOCKET_COMMAND

// "Load XML": the only command that reads the element's content.
class XmlCommandHandler : public CommandHandler {
 public:
  void OnContent(const FrontEnd& frontEnd, const std::wstring& text) override;
};
