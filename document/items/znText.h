// The text item: a box of formatted text kept as the toolkit's rich-text XML, which a small HTML
// fragment (from the reader, the text command or the text mode) is converted into.
#pragma once

#include <wx/colour.h>
#include <wx/font.h>

#include "document/items/znResizeableBox.h"

class znText : public znResizeableBox {
 public:
  class HTMLParser;

  znText(const wxRealRect& box, const gobject_ptr& object);

  void Accept(znItemVisitor& visitor, const znItemHandle& self) override;
  // The "Text" category.
  int GetDisplayCategory() const override { return 6; }
  wxString GetTypeName() const override;
  // The record, then the text restyled with its text font and colour.
  void SetDisplayProperties(const znDisplayProperties& properties) override;

  // The text trimmed; one that begins with "<html>" is converted to rich text. A fragment that
  // is malformed or beyond the reader's bounds is refused (false) and the text stays as it was.
  bool SetHtml(const wxString& text);
  // The font and colour become the basic style of a text that reads as rich text; any other
  // text is left as it is.
  void Restyle(const wxFont& font, const wxColour& colour);
  const wxString& GetText() const { return text; }

  wxString text;
};
