// The element handler of socket requests and the parse of one request.
#include "services/znSocketXMLHandler.h"

#include <wx/intl.h>

#include "fileformat/xml/znXMLParser.h"
#include "services/znMapleSocketRequestHandler.h"
#include "services/znMathMLSocketRequestHandler.h"
#include "services/znMathematicaSocketRequestHandler.h"

znSocketXMLHandler::znSocketXMLHandler(wxDocManager* manager, const znSocketFolder& folder) {
  RegisterHandlers(manager, folder);
}

void znSocketXMLHandler::RegisterHandlers(wxDocManager* manager, const znSocketFolder& folder) {
  AddRequestHandler("Maple", std::make_shared<znMapleSocketRequestHandler>(manager, folder));
  AddRequestHandler("MathML", std::make_shared<znMathMLSocketRequestHandler>(manager, folder));
  AddRequestHandler("Mathematica",
                    std::make_shared<znMathematicaSocketRequestHandler>(manager, folder));
  AddCommandHandler("Open File", std::make_shared<OpenCommandHandler>());
  AddCommandHandler("Save File As", std::make_shared<SaveAsCommandHandler>());
  AddCommandHandler("New File", std::make_shared<NewCommandHandler>());
  AddCommandHandler("Close File", std::make_shared<CloseCommandHandler>());
  AddCommandHandler("Get Outputs", std::make_shared<OutputListCommandHandler>());
  AddCommandHandler("Get Output", std::make_shared<OutputCommandHandler>());
  AddCommandHandler("Get Inputs", std::make_shared<InputListCommandHandler>());
  AddCommandHandler("Get Input", std::make_shared<InputCommandHandler>());
  AddCommandHandler("Set Input", std::make_shared<SetInputCommandHandler>());
  AddCommandHandler("Load XML", std::make_shared<XmlCommandHandler>());
  AddCommandHandler("Get Files", std::make_shared<GetFilesCommandHandler>());
  AddCommandHandler("Get Image", std::make_shared<GetImageCommandHandler>());
}

void znSocketXMLHandler::AddRequestHandler(const wxString& source,
                                           const RequestHandlerPtr& handler) {
  requestHandlers_[source] = handler;
}

void znSocketXMLHandler::AddCommandHandler(const wxString& type, const CommandHandlerPtr& handler) {
  commandHandlers_[type] = handler;
}

void znSocketXMLHandler::StartElement(const std::wstring&, znXMLAttributeMap& attributes) {
  const auto source = requestHandlers_.find(wxString(attributes[L"source"]));
  reply_ = wxGetTranslation("Invalid Request").ToStdWstring();
  currentCommand_.reset();
  if (source == requestHandlers_.end()) return;
  currentRequestHandler_ = source->second;
  type_ = attributes[L"type"];
  const auto command = commandHandlers_.find(wxString(type_));
  if (command == commandHandlers_.end()) return;
  currentCommand_ = command->second;
  currentCommand_->Execute(currentRequestHandler_, attributes);
}

void znSocketXMLHandler::EndElement(const std::wstring&, std::wstring text) {
  if (currentCommand_) {
    // A CDATA end inside the content travels escaped.
    for (std::size_t at = text.find(L"]]&gt;"); at != std::wstring::npos;
         at = text.find(L"]]&gt;", at + 3))
      text.replace(at, 6, L"]]>");
    currentCommand_->OnContent(currentRequestHandler_, text);
    reply_ = currentCommand_->reply;
  }
  type_.clear();
}

std::wstring znSocketXMLHandler::Answer(const std::wstring& request) {
  reply_.clear();
  currentCommand_.reset();
  znXMLParser parser;
  // The parser keeps the handler by a shared pointer; this object outlives the parse.
  parser.RegisterHandler(L"command", std::shared_ptr<znXMLHandler>(std::shared_ptr<void>(), this));
  parser.ParseText(request);
  currentCommand_.reset();
  return reply_;
}
