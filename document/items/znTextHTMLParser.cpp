// The reader of the small HTML fragments a text item accepts: bold, italic, underline,
// paragraphs with their alignment and spans with a face, a size and a colour, written into a
// rich-text buffer. Fragments beyond its bounds or malformed are refused before parsing.
#include "document/items/znTextHTMLParser.h"

#include <set>
#include <vector>

#include <wx/colour.h>
#include <wx/gdicmn.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/richtext/richtextxml.h>
#include <wx/sstream.h>
#include <wx/tokenzr.h>

namespace znTextHTMLParserFile {

// The sixteen colour names of HTML, added to the toolkit's colour list once.
void AddHtmlColourNames() {
  static bool added = false;
  // The flag is set only once the colour database exists, so a call made too early adds nothing
  // and a later parser still gets the names.
  if (added || !wxTheColourDatabase) return;
  added = true;
  static const struct {
    const char* name;
    unsigned char r, g, b;
  } kNames[] = {{"aqua", 0, 255, 255},     {"gray", 128, 128, 128}, {"navy", 0, 0, 128},
                {"silver", 192, 192, 192}, {"black", 0, 0, 0},      {"green", 0, 128, 0},
                {"olive", 128, 128, 0},    {"teal", 0, 128, 128},   {"blue", 0, 0, 255},
                {"lime", 0, 255, 0},       {"purple", 128, 0, 128}, {"white", 255, 255, 255},
                {"fuchsia", 255, 0, 255},  {"maroon", 128, 0, 0},   {"red", 255, 0, 0},
                {"yellow", 255, 255, 0}};
  for (const auto& c : kNames) wxTheColourDatabase->AddColour(c.name, wxColour(c.r, c.g, c.b));
}

// A character XML 1.0 can hold: the rich text the fragment becomes is XML.
bool IsXmlChar(unsigned long c) {
  return c == 0x9 || c == 0xa || c == 0xd || (c >= 0x20 && c <= 0xd7ff) ||
         (c >= 0xe000 && c <= 0xfffd) || (c >= 0x10000 && c <= 0x10ffff);
}

class Handler : public wxHtmlTagHandler {
 public:
  explicit Handler(const char* tags) : tags_(tags) {}
  wxString GetSupportedTags() override { return tags_; }

 protected:
  // The cast holds only because these handlers are added by the constructor of znText::HTMLParser;
  // under another parser it would be invalid.
  znText::HTMLParser& Parser() { return *static_cast<znText::HTMLParser*>(m_Parser); }
  // Flush, the style, the content, flush, the style's end.
  bool Styled(const wxHtmlTag& tag, const wxRichTextAttr& style) {
    // Text gathered before the tag must be written out before the style begins, and the inner text
    // before it ends, or a run would take the wrong style. In "a<b>c</b>", "a" is written plain
    // and "c" bold. Returning true tells the toolkit's parser that the content has already been
    // parsed.
    Parser().Flush();
    Parser().BeginStyle(style);
    ParseInner(tag);
    Parser().Flush();
    Parser().EndStyle();
    return true;
  }

 private:
  wxString tags_;
};

class BTagHandler : public Handler {
 public:
  BTagHandler() : Handler("B") {}
  bool HandleTag(const wxHtmlTag& tag) override {
    wxRichTextAttr style;
    style.SetFontWeight(wxFONTWEIGHT_BOLD);
    return Styled(tag, style);
  }
};

class ITagHandler : public Handler {
 public:
  ITagHandler() : Handler("I") {}
  bool HandleTag(const wxHtmlTag& tag) override {
    wxRichTextAttr style;
    style.SetFontStyle(wxFONTSTYLE_ITALIC);
    return Styled(tag, style);
  }
};

class UTagHandler : public Handler {
 public:
  UTagHandler() : Handler("U") {}
  bool HandleTag(const wxHtmlTag& tag) override {
    wxRichTextAttr style;
    style.SetFontUnderlined(true);
    return Styled(tag, style);
  }
};

class PTagHandler : public Handler {
 public:
  PTagHandler() : Handler("P") {}
  bool HandleTag(const wxHtmlTag& tag) override {
    wxRichTextAttr style;
    wxString align;
    // The comparison is case-sensitive, and another value leaves the alignment unset, so the
    // paragraph keeps the one already in force.
    if (tag.GetParamAsString("align", &align)) {
      if (align == "left") style.SetAlignment(wxTEXT_ALIGNMENT_LEFT);
      if (align == "center") style.SetAlignment(wxTEXT_ALIGNMENT_CENTRE);
      if (align == "right") style.SetAlignment(wxTEXT_ALIGNMENT_RIGHT);
    }
    return Styled(tag, style);
  }
};

class SpanTagHandler : public Handler {
 public:
  SpanTagHandler() : Handler("SPAN") {}
  bool HandleTag(const wxHtmlTag& tag) override {
    wxRichTextAttr style;
    wxString declarations;
    if (tag.GetParamAsString("style", &declarations)) {
      // Empty pieces, as after a trailing semicolon, are returned too; their empty name matches no
      // property in Declare, so they change nothing.
      wxStringTokenizer parts(declarations, ";", wxTOKEN_RET_EMPTY_ALL);
      while (parts.HasMoreTokens()) Declare(parts.GetNextToken(), style);
    }
    return Styled(tag, style);
  }

 private:
  static void Declare(const wxString& declaration, wxRichTextAttr& style) {
    const wxString name = declaration.BeforeFirst(':').Trim(true).Trim(false);
    const wxString value = declaration.AfterFirst(':').BeforeFirst(':').Trim(true).Trim(false);
    if (name == "font-family") {
      // The first and last characters are dropped as the quotes, without a look at what they are:
      // 'Arial' in quotes gives Arial.
      if (value.length() >= 2) style.SetFontFaceName(value.Mid(1, value.length() - 2));
    } else if (name == "font-size") {
      long size = 0;
      // The last two characters are taken off as the unit, whatever they are: "12pt" gives 12.
      // "pt" alone, "12.5pt" and sizes outside 1 to 4096 leave the size unset.
      if (value.length() > 2 && value.Left(value.length() - 2).ToLong(&size, 10) && size > 0 &&
          size <= 4096)
        style.SetFontSize(static_cast<int>(size));
    } else if (name == "color") {
      // A colour name is tried first, and only a value that is none is read as quoted hexadecimal
      // digits.
      const wxColour named = wxTheColourDatabase ? wxTheColourDatabase->Find(value) : wxColour();
      if (named.IsOk()) {
        style.SetTextColour(named);
        return;
      }
      // The digits are those between the first and the last quote; with a single quote both
      // searches find the same place and the declaration is ignored.
      const int first = value.Find('\''), last = value.Find('\'', true);
      if (first == wxNOT_FOUND || last <= first) return;
      const wxString hex = value.Mid(first + 1, last - first - 1);
      unsigned long number = 0;
      // The number itself is not used: the conversion only rejects text that is not hexadecimal
      // before the colour is set from the digits.
      if (hex.empty() || !hex.ToULong(&number, 16)) return;
      wxColour colour;
      if (colour.Set("#" + hex) && colour.IsOk()) style.SetTextColour(colour);
    }
  }
};

// The elements that never hold content, and so never nest.
bool IsVoidElement(const wxString& name) {
  // The names are in upper case, so the caller must convert a tag's name before asking.
  static const std::set<wxString> kVoid = {"AREA",  "BASE",   "BR",    "COL",  "EMBED",
                                           "HR",    "IMG",    "INPUT", "LINK", "META",
                                           "PARAM", "SOURCE", "TRACK", "WBR",  "!DOCTYPE"};
  return kVoid.count(name) != 0;
}

}  // namespace znTextHTMLParserFile

znText::HTMLParser::HTMLParser() {
  using namespace znTextHTMLParserFile;
  // The parser owns the handlers from here on and deletes them with itself.
  AddTagHandler(new BTagHandler);
  AddTagHandler(new ITagHandler);
  AddTagHandler(new PTagHandler);
  AddTagHandler(new SpanTagHandler);
  AddTagHandler(new UTagHandler);
  AddHtmlColourNames();
}

bool znText::HTMLParser::IsWellFormed(const wxString& fragment, wxString* reason) {
  const auto refuse = [&](const wxString& why) {
    if (reason) *reason = why;
    return false;
  };
  if (fragment.length() > kMaxLength) return refuse(_("the text is too long"));
  // The names of the elements still open, innermost last. An end tag must match the last one, so
  // "<b><i>x</i></b>" passes while "<b><i>x</b></i>" is refused at the first end tag.
  std::vector<wxString> open;
  const std::wstring source = fragment.ToStdWstring();
  const std::size_t n = source.size();
  for (std::size_t i = 0; i < n; ++i) {
    const wchar_t c = source[i];
    if (c == L'&') {
      // A character reference must name a character.
      if (i + 2 < n && source[i + 1] == L'#') {
        std::size_t j = i + 2;
        const bool hex = j < n && (source[j] == L'x' || source[j] == L'X');
        if (hex) ++j;
        unsigned long code = 0;
        std::size_t digits = 0;
        for (; j < n && digits < 9 && iswxdigit(source[j]); ++j, ++digits) {
          // The loop admits hexadecimal digits for both forms, so a decimal reference must stop at
          // a letter here: "&#65a" is read as 65.
          if (!hex && !iswdigit(source[j])) break;
          code = code * (hex ? 16 : 10) +
                 (iswdigit(source[j]) ? source[j] - L'0' : (towlower(source[j]) - L'a' + 10));
        }
        // Nor one XML cannot hold: the reference becomes that character in the rich text.
        if (digits > 0 && !znTextHTMLParserFile::IsXmlChar(code))
          return refuse(_("the text holds a character reference to no character"));
      }
      continue;
    }
    if (c != L'<') continue;
    if (source.compare(i, 4, L"<!--") == 0) {
      const std::size_t end = source.find(L"-->", i + 4);
      if (end == std::wstring::npos) return refuse(_("a comment is not closed"));
      // This is the closing '>' of the comment; the loop's own step then moves past it, so tags
      // inside a comment are not counted.
      i = end + 2;
      continue;
    }
    const std::size_t end = source.find(L'>', i + 1);
    if (end == std::wstring::npos) return refuse(_("a tag is not closed"));
    const bool closing = i + 1 < n && source[i + 1] == L'/';
    std::size_t start = i + (closing ? 2 : 1), stop = start;
    while (stop < end && !iswspace(source[stop]) && source[stop] != L'/') ++stop;
    const wxString name = wxString(source.substr(start, stop - start)).Upper();
    const bool selfClosing = end > i && source[end - 1] == L'/';
    i = end;
    // "<>" and "< b>" have an empty name and are passed over, whereas "</>" is refused.
    if (name.empty()) {
      if (closing) return refuse(_("an end tag has no name"));
      continue;
    }
    // This comes before the end-tag test, so "</br>" is skipped rather than compared with the open
    // elements, and "<b/>" opens nothing.
    if (znTextHTMLParserFile::IsVoidElement(name) || (selfClosing && !closing)) continue;
    if (closing) {
      if (open.empty() || open.back() != name) return refuse(_("the tags do not balance"));
      open.pop_back();
    } else {
      open.push_back(name);
      // The check follows the push, so exactly kMaxDepth open elements are still accepted.
      if (static_cast<int>(open.size()) > kMaxDepth) return refuse(_("the text nests too deep"));
    }
  }
  if (!open.empty()) return refuse(_("the tags do not balance"));
  return true;
}

// The bounds are checked before the toolkit's parser sees the text, which keeps its recursion
// within kMaxDepth. Nothing here resets the buffer or the style counters, so each fragment needs a
// parser of its own, as SetHtml gives it.
bool znText::HTMLParser::Convert(const wxString& fragment, wxString* reason) {
  if (!IsWellFormed(fragment, reason)) return false;
  {
    wxLogNull quiet;
    Parse(fragment);
  }
  // Text after the last tag has no handler to write it out, so it is still pending here.
  Flush();
  if (unpaired_ || open_ != 0 || buffer_.GetStyleStackSize() != 0) {
    if (reason) *reason = _("the text's styles do not pair up");
    return false;
  }
  return true;
}

void znText::HTMLParser::Flush() {
  // Each run becomes a paragraph of its own. Line breaks are removed rather than turned into
  // spaces, and a run of only white space adds no paragraph.
  wxString run = pending_;
  pending_.clear();
  run.Replace("\n", "");
  run.Trim(true).Trim(false);
  if (!run.empty()) buffer_.AddParagraph(run);
}

void znText::HTMLParser::BeginStyle(const wxRichTextAttr& style) {
  buffer_.BeginStyle(style);
  ++open_;
}

void znText::HTMLParser::EndStyle() {
  // An end without a beginning is recorded and kept from the buffer; Convert then refuses the
  // whole fragment.
  if (open_ <= 0) {
    unpaired_ = true;
    return;
  }
  --open_;
  if (!buffer_.EndStyle()) unpaired_ = true;
}

bool znText::HTMLParser::SaveXml(wxString& out) {
  wxStringOutputStream stream(&out, wxConvUTF8);
  wxRichTextXMLHandler handler;
  // Log messages are silenced, so the return value is the only sign of a failed save.
  wxLogNull quiet;
  return handler.SaveFile(&buffer_, stream);
}
