// The text item: a box of formatted text kept as the toolkit's rich-text XML, which a small HTML
// fragment (from the reader, the text command or the text mode) is converted into.
#include "document/items/znText.h"

#include <wx/intl.h>
#include <wx/log.h>
#include <wx/richtext/richtextxml.h>
#include <wx/sstream.h>

#include "document/items/znTextHTMLParser.h"

namespace znText_cpp {

// The characters an XML 1.0 document can hold; the rich text of any other would not read back.
bool IsXmlCharacter(wxUniChar c) {
  const wxUint32 v = c.GetValue();
  return v == 0x9 || v == 0xA || v == 0xD || (v >= 0x20 && v <= 0xD7FF) ||
         (v >= 0xE000 && v <= 0xFFFD) || (v >= 0x10000 && v <= 0x10FFFF);
}

}  // namespace znText_cpp

znText::znText(const wxRealRect& box, const gobject_ptr& object) : znResizeableBox(box, object) {}

wxString znText::GetTypeName() const {
  return _("text");
}

void znText::SetDisplayProperties(const znDisplayProperties& properties) {
  znItem::SetDisplayProperties(properties);
  const int category = GetDisplayCategory();
  Restyle(displayProperties.GetTextFont(category), displayProperties.GetTextColour(category));
}

bool znText::SetHtml(const wxString& html) {
  wxString trimmed = html;
  trimmed.Trim(true).Trim(false);
  if (!trimmed.StartsWith("<html>")) {
    text = trimmed;
    return true;
  }
  for (const wxUniChar c : trimmed)
    if (!znText_cpp::IsXmlCharacter(c)) return false;
  HTMLParser parser;
  wxString converted;
  if (!parser.Convert(trimmed) || !parser.SaveXml(converted)) return false;
  // Entities in attribute values are decoded into the styles, past the check above.
  for (const wxUniChar c : converted)
    if (!znText_cpp::IsXmlCharacter(c)) return false;
  text = converted;
  return true;
}

void znText::Restyle(const wxFont& font, const wxColour& colour) {
  if (text.empty()) return;
  wxLogNull quiet;
  wxRichTextBuffer buffer;
  wxRichTextXMLHandler handler;
  wxStringInputStream in(text);
  if (!handler.LoadFile(&buffer, in)) return;
  wxRichTextAttr style;
  if (font.IsOk()) style.SetFont(font);
  if (colour.IsOk()) style.SetTextColour(colour);
  buffer.SetBasicStyle(style);
  wxString saved;
  wxStringOutputStream out(&saved, wxConvUTF8);
  if (handler.SaveFile(&buffer, out)) text = saved;
}
