// The text item: a box of formatted text kept as the toolkit's rich-text XML, which a small HTML
// fragment (from the reader, the text command or the text mode) is converted into.
#include "document/znText.h"

#include <wx/intl.h>
#include <wx/log.h>
#include <wx/richtext/richtextxml.h>
#include <wx/sstream.h>

#include "document/znTextHTMLParser.h"

znText::znText(const wxRealRect& rectangle, const gobject_ptr& object)
    : znResizeableBox(rectangle, object) {}

void znText::Accept(znItemVisitor& visitor, const znItemHandle& self) {
  visitor.VisitText(*this, self);
}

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
  HTMLParser parser;
  wxString converted;
  if (!parser.Convert(trimmed) || !parser.SaveXml(converted)) return false;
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
