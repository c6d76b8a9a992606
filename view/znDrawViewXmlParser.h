// The reader of a drawing view's own state in a figure document: the draw_view element and its
// children, applied to one view.
#pragma once

#include <cstdint>
#include <string>

#include "fileformat/xml/znXMLParser.h"

class znDrawView;

// Reacts to six element names only; everything else in the document passes by.
class znDrawViewXmlParser : public znXMLParser {
 public:
  class znDrawViewXmlHandler : public znXMLHandler {
   public:
    explicit znDrawViewXmlHandler(znDrawViewXmlParser* parser) : parser_(parser) {}

   protected:
    znDrawViewXmlParser* parser_;
  };

  explicit znDrawViewXmlParser(znDrawView* view);

  // The document's id and title, noted at its element and applied once the whole text was read
  // and it held a view state: a pasted copy carries none and leaves the document's own alone.
  bool ApplyDocumentIdentity();

  znDrawView* view;
  bool inDrawView = false;
  bool inStyle = false;
  bool sawDrawView = false;
  bool sawDocument = false;
  std::int32_t documentId = 0;
  std::wstring documentTitle;

  // Attribute readings: an integer is the number prefix of the text (0 without digits); a real
  // is false when the text holds no number.
  static std::int32_t ParseInteger(const std::wstring& text);
  static bool ParseReal(const std::wstring& text, double& value);
};
