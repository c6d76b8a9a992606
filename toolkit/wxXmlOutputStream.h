// The indenting XML writer of documents, snapshots, fragments and view states.
#pragma once

#include <wx/arrstr.h>
#include <wx/string.h>

class wxUnicodeOutputStream;

// Writes straight to its text stream, element by element: the caller opens an element, adds its
// attributes, writes its content and closes it. The output is well-formed for any text: escapes
// in attributes and text, CDATA sections split around "]]>" and around CR, comments that never
// hold "--", and characters XML cannot hold written as U+FFFD.
class wxXmlOutputStream {
 public:
  // Writes the declaration at once; a null version or encoding writes as empty.
  wxXmlOutputStream(wxUnicodeOutputStream& stream, const wchar_t* version, const wchar_t* encoding);
  // Releases only the writer's own strings: open elements stay open and nothing is flushed.
  ~wxXmlOutputStream();
  wxXmlOutputStream(const wxXmlOutputStream&) = delete;
  wxXmlOutputStream& operator=(const wxXmlOutputStream&) = delete;

  // Names are written unchanged: callers pass valid XML names.
  void BeginElement(const wxString& name);
  // Attributes come right after their BeginElement; one written later is dropped.
  void WriteAttribute(const wxString& name, int value);
  void WriteAttribute(const wxString& name, unsigned value);
  void WriteAttribute(const wxString& name, double value);
  void WriteAttribute(const wxString& name, const wxString& value);
  // A null value writes as empty.
  void WriteAttribute(const wxString& name, const wchar_t* value);
  // Fixed notation with 15 digits after the point whatever the locale; "inf", "-inf", "nan".
  virtual void WriteDouble(double value);
  // Finishes a pending start tag with ">" and a line end.
  void CloseStartTag();
  // An element without content ends as "/>"; otherwise its end tag starts a line of its own.
  void EndElement();
  // After the indentation, with no line end.
  void WriteText(const wxString& text);
  void WriteCData(const wxString& text);
  void WriteComment(const wxString& text);
  // Three comments: a rule, the title between `count` fills and blanks, the rule again.
  void WriteBanner(const wxString& title, const wxString& fill, int count);

  // "&", "<", ">", the quotes and the apostrophe as entities; in attribute values also TAB, LF
  // and CR, and in text CR, as character references, so that they read back as they were.
  static wxString EscapeText(const wxString& text, bool attribute);

 private:
  void Write(const wxString& text);

  wxUnicodeOutputStream& stream_;
  wxString element_;
  wxArrayString ancestors_;
  bool tagClosed_ = true;
  wxString indent_;
};
