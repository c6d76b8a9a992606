// The text items' rich text, parsed once per stored text and opacity and laid out again only when
// the width, the basic style or the measuring resolution changes.
#pragma once

#include <cstddef>
#include <list>
#include <memory>

#include <wx/colour.h>
#include <wx/font.h>
#include <wx/gdicmn.h>
#include <wx/string.h>

class wxDC;
class wxRichTextBuffer;

class znRichTextCache {
 public:
  // Older texts leave beyond this many.
  static constexpr std::size_t kCapacity = 32;

  znRichTextCache();
  ~znRichTextCache();
  znRichTextCache(const znRichTextCache&) = delete;
  znRichTextCache& operator=(const znRichTextCache&) = delete;

  // The text parsed (a text that is no rich-text document as plain text, a paragraph per line)
  // with every explicit colour at the opacity, its basic style the font and
  // colour, laid out on the measuring context at the size (its left and top at 0).
  wxRichTextBuffer& Prepare(const wxString& xml, unsigned char alpha, const wxFont& font,
                            const wxColour& colour, wxDC& measure, const wxSize& size);
  // The parsed text, or null when it is not held.
  const wxRichTextBuffer* Find(const wxString& xml, unsigned char alpha) const;
  // The width the held text was last laid out at; -1 when it is not held.
  int LaidOutWidth(const wxString& xml, unsigned char alpha) const;

  // Parses and layouts done so far.
  int parses = 0;
  int layouts = 0;

 private:
  struct Entry;
  Entry* Lookup(const wxString& xml, unsigned char alpha) const;

  std::list<std::unique_ptr<Entry>> entries_;
};
