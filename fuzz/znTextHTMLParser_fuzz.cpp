// Fuzz target: arbitrary text read as a text item's HTML fragment. A refused fragment must leave
// the item's text as it was; a taken one must be rich text that reads back.
#include <cstddef>
#include <cstdint>

#include <wx/init.h>
#include <wx/richtext/richtextbuffer.h>
#include <wx/richtext/richtextxml.h>
#include <wx/sstream.h>

#include "document/items/znText.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  if (!wxInitialize()) __builtin_trap();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const wxString input = wxString::FromUTF8(reinterpret_cast<const char*>(data), size);
  // Both roads: as given, and behind the prefix that makes every input a fragment.
  for (const wxString& fragment : {input, "<html>" + input}) {
    znText text(wxRealRect(0, 0, 10, 10), gobject_ptr());
    text.text = "before";
    if (!text.SetHtml(fragment)) {
      if (text.text != "before") __builtin_trap();
      continue;
    }
    if (!wxString(fragment).Trim(false).StartsWith("<html>")) continue;
    wxRichTextBuffer buffer;
    wxRichTextXMLHandler handler;
    wxStringInputStream in(text.text);
    if (!handler.LoadFile(&buffer, in)) __builtin_trap();
  }
  return 0;
}
