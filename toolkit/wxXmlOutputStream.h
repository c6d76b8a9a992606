// The indenting XML writer of documents, snapshots, fragments and view states.
#pragma once

#include <wx/string.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

class wxUnicodeOutputStream;

// Writes straight to its text stream, element by element: the caller opens an element, adds its
// attributes, writes its content and closes it. Each call reaches the stream as one write of its
// own, so that nothing waits in the writer between calls, unless the caller asks for the text to
// gather (SetBuffered) and flushes at the end. The output is well-formed for any text:
// escapes in attributes and text, CDATA sections split around "]]>" and around CR, comments that
// never hold "--", and characters XML cannot hold written as U+FFFD.
class wxXmlOutputStream {
 public:
  // Writes the declaration at once; a null version or encoding writes as empty.
  wxXmlOutputStream(wxUnicodeOutputStream& stream, const wchar_t* version, const wchar_t* encoding);
  // Releases only the writer's own strings: open elements stay open and nothing is flushed.
  ~wxXmlOutputStream();
  // On, the text gathers in the writer and reaches the stream a block at a time and at Flush;
  // off (the start), each call writes at once. Turning it off writes what waits.
  void SetBuffered(bool buffered);
  // Writes what waits; whether the stream beneath is still sound.
  bool Flush();
  wxXmlOutputStream(const wxXmlOutputStream&) = delete;
  wxXmlOutputStream& operator=(const wxXmlOutputStream&) = delete;

  // An element or attribute name, taken from a wide text without a copy; a narrow one is
  // widened as a string would widen it.
  class Name {
   public:
    Name(const wchar_t* text);       // NOLINT(google-explicit-constructor)
    Name(const wxString& text);      // NOLINT(google-explicit-constructor)
    Name(const std::wstring& text);  // NOLINT(google-explicit-constructor)
    Name(const char* text);          // NOLINT(google-explicit-constructor)
    // A widened name points into itself.
    Name(const Name&) = delete;
    Name& operator=(const Name&) = delete;
    const wchar_t* data() const { return text_; }
    std::size_t size() const { return length_; }

   private:
    std::wstring widened_;
    const wchar_t* text_;
    std::size_t length_;
  };

  // Names are written unchanged: callers pass valid XML names.
  void BeginElement(Name name);
  // Attributes come right after their BeginElement; one written later is dropped.
  void WriteAttribute(Name name, int value);
  void WriteAttribute(Name name, unsigned value);
  // In WriteDouble's form.
  void WriteAttribute(Name name, double value);
  void WriteAttribute(Name name, const wxString& value);
  void WriteAttribute(Name name, const std::wstring& value);
  // A null value writes as empty.
  void WriteAttribute(Name name, const wchar_t* value);
  // Fixed notation with 15 digits after the point whatever the locale; "inf", "-inf", "nan".
  virtual void WriteDouble(double value);
  // Finishes a pending start tag with ">" and a line end.
  void CloseStartTag();
  // An element without content ends as "/>"; otherwise its end tag starts a line of its own.
  void EndElement();
  // After the indentation, with no line end.
  void WriteText(const wxString& text);
  void WriteCData(const wxString& text);
  // One section of the two texts joined, without joining them first.
  void WriteCData(std::wstring_view head, std::wstring_view text);
  void WriteComment(const wxString& text);
  // Three comments: a rule, the title between `count` fills and blanks, the rule again.
  void WriteBanner(const wxString& title, const wxString& fill, int count);

  // "&", "<", ">", the quotes and the apostrophe as entities; in attribute values also TAB, LF
  // and CR, and in text CR, as character references, so that they read back as they were.
  static wxString EscapeText(const wxString& text, bool attribute);
  // On, every number goes through to_chars (the plain road the direct form is checked against).
  static inline bool forcesCharConversion = false;

 private:
  // WriteDouble's characters.
  static void AppendDouble(std::wstring& out, double value);
  // The pending text in one write, or kept while buffered and short of a block.
  void Pass();
  void Drain();
  static constexpr std::size_t kBlock = 16384;
  bool buffered_ = false;
  void AppendAttributeStart(const Name& name);

  wxUnicodeOutputStream& stream_;
  std::wstring element_;
  std::vector<std::wstring> ancestors_;
  bool tagClosed_ = true;
  std::wstring indent_;
  // The text of the call being made, kept between calls so that a call allocates nothing.
  std::wstring pending_;
};
