// The base of every element handler of the event-driven XML reader, and its attribute map.
#pragma once

#include <string>
#include <unordered_map>

// The attributes of one start tag: name as written (prefix included) to value with entity and
// character references replaced. Looking an absent name up with operator[] gives an empty text,
// which handlers rely on to read a missing attribute as empty.
using znXMLAttributeMap = std::unordered_map<std::wstring, std::wstring>;

// Registered under an element name with znXMLParser; each call concerns one element of that name,
// and the calls of nested elements nest strictly in document order. Every operation does nothing
// by default.
class znXMLHandler {
 public:
  virtual ~znXMLHandler();
  // Called right before each StartElement of the handler's elements.
  virtual void Reset();
  // The map lives for the call only: a handler copies what it keeps.
  virtual void StartElement(const std::wstring& name, znXMLAttributeMap& attributes);
  // The element's own character data, never that of its children.
  virtual void EndElement(const std::wstring& name, std::wstring text);

  // "1", "true" and "t" are true, anything else false.
  static bool ParseBool(const std::wstring& text);
};
