// The socket protocol's commands.
#include "services/znSocketCommandHandlers.h"

#include "services/znSocketRequestHandler.h"

// Turns each request into one front-end call. Execute runs at the start tag with the attributes
// and OnContent at the end tag with the element's text; a command overrides one of the two and
// stores the answer in reply. The base versions of both do nothing, so the step a command does not
// override leaves reply alone, and an answer set at the start tag is still there after the end
// tag.
void CommandHandler::OnContent(const FrontEnd&, const std::wstring&) {}

void CommandHandler::Execute(const FrontEnd&, znXMLAttributeMap&) {}

void OpenCommandHandler::Execute(const FrontEnd& frontEnd, znXMLAttributeMap& attributes) {
  reply = frontEnd->OpenFile(attributes[L"filename"]);
}

void SaveAsCommandHandler::Execute(const FrontEnd& frontEnd, znXMLAttributeMap& attributes) {
  reply = frontEnd->SaveFileAs(attributes[L"filename"]);
}

void NewCommandHandler::Execute(const FrontEnd& frontEnd, znXMLAttributeMap&) {
  reply = frontEnd->NewFile();
}

void CloseCommandHandler::Execute(const FrontEnd& frontEnd, znXMLAttributeMap&) {
  reply = frontEnd->CloseFile();
}

void GetFilesCommandHandler::Execute(const FrontEnd& frontEnd, znXMLAttributeMap&) {
  reply = frontEnd->GetFiles();
}

void OutputListCommandHandler::Execute(const FrontEnd& frontEnd, znXMLAttributeMap&) {
  reply = frontEnd->GetOutputs();
}

void OutputCommandHandler::Execute(const FrontEnd& frontEnd, znXMLAttributeMap& attributes) {
  reply = frontEnd->GetOutput(attributes[L"exprname"]);
}

void InputListCommandHandler::Execute(const FrontEnd& frontEnd, znXMLAttributeMap&) {
  reply = frontEnd->GetInputs();
}

void InputCommandHandler::Execute(const FrontEnd& frontEnd, znXMLAttributeMap& attributes) {
  reply = frontEnd->GetInput(attributes[L"exprname"]);
}

void SetInputCommandHandler::Execute(const FrontEnd& frontEnd, znXMLAttributeMap& attributes) {
  // A missing value attribute arrives as empty text, which SetInput answers as an invalid value
  // before it looks the input up.
  reply = frontEnd->SetInput(attributes[L"exprname"], attributes[L"value"]);
}

void GetImageCommandHandler::Execute(const FrontEnd& frontEnd, znXMLAttributeMap& attributes) {
  reply = frontEnd->GetImage(attributes[L"filename"]);
}

void XmlCommandHandler::OnContent(const FrontEnd& frontEnd, const std::wstring& text) {
  reply = frontEnd->LoadXml(text);
}
