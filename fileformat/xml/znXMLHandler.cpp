// The base of every element handler of the event-driven XML reader.
#include "fileformat/xml/znXMLHandler.h"

znXMLHandler::~znXMLHandler() = default;
void znXMLHandler::Reset() {}
void znXMLHandler::StartElement(const std::wstring&, znXMLAttributeMap&) {}
void znXMLHandler::EndElement(const std::wstring&, std::wstring) {}
