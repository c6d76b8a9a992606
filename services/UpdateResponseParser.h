// The reader of the update service's reply: the attributes of its "znupdate_result" element.
#pragma once

#include <cstdint>
#include <string>

#include "fileformat/xml/znXMLParser.h"
#include "services/znUpdateChecker.h"

class znUpdateChecker::UpdateResponseParser : public znXMLParser {
 public:
  class Handler;

  UpdateResponseParser();

  // The answer as before any reply; the digest is left as it is.
  void Reset();

  std::int32_t result = kNotChecked;
  std::wstring url;
  std::int64_t size = 0;
  std::wstring hash;
};

// Each "znupdate_result" overwrites the fields in turn; a number that does not convert leaves
// its field as it was.
class znUpdateChecker::UpdateResponseParser::Handler : public znXMLHandler {
 public:
  explicit Handler(UpdateResponseParser* parser) : parser_(parser) {}
  void StartElement(const std::wstring& name, znXMLAttributeMap& attributes) override;

  // A decimal 32-bit integer, an optional sign and digits only; false for anything else.
  static bool ParseInt32(const std::wstring& text, std::int32_t* value);

 private:
  UpdateResponseParser* parser_;
};
