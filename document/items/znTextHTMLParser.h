// The reader of the small HTML fragments a text item accepts: bold, italic, underline,
// paragraphs with their alignment and spans with a face, a size and a colour, written into a
// rich-text buffer. Fragments beyond its bounds or malformed are refused before parsing.
#pragma once

#include <cstddef>

#include <wx/html/htmlpars.h>
#include <wx/richtext/richtextbuffer.h>

#include "document/items/znText.h"

class znText::HTMLParser : public wxHtmlParser {
 public:
  // The fragment's length, and how deep its elements may nest.
  static constexpr std::size_t kMaxLength = std::size_t{1} << 18;
  static constexpr int kMaxDepth = 64;

  HTMLParser();

  // The fragment converted into the buffer; false, the reason given, for a fragment that is too
  // long or too deep, whose tags do not balance, that holds an entity of no character, or whose
  // styles did not pair up.
  bool Convert(const wxString& fragment, wxString* reason = nullptr);
  // The buffer as rich-text XML; false when it cannot be written.
  bool SaveXml(wxString& out);
  // Whether the fragment's tags balance within the bounds (void elements and comments aside).
  static bool IsWellFormed(const wxString& fragment, wxString* reason = nullptr);

  // The pending text, its line feeds dropped and trimmed, as a new paragraph.
  void Flush();
  // The handlers' begins and ends of styles, which must pair up.
  void BeginStyle(const wxRichTextAttr& style);
  void EndStyle();

  wxObject* GetProduct() override { return nullptr; }
  wxRichTextBuffer& GetBuffer() { return buffer_; }

 protected:
  void AddText(const wxString& data) override { pending_ += data; }

 private:
  wxString pending_;
  wxRichTextBuffer buffer_;
  int open_ = 0;
  bool unpaired_ = false;
};
