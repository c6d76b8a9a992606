// The base of every element handler of the event-driven XML reader.
#include "fileformat/xml/znXMLHandler.h"

znXMLHandler::~znXMLHandler() = default;
void znXMLHandler::Reset() {}
void znXMLHandler::StartElement(const std::wstring&, znXMLAttributeMap&) {}
void znXMLHandler::EndElement(const std::wstring&, std::wstring) {}

bool znXMLHandler::ParseBool(const std::wstring& text) {
  return text == L"1" || text == L"true" || text == L"t";
}
