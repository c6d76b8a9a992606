// The figure document vocabulary that the writer and the reader share: document-level constants
// and one block of names per element.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

// How an attribute's value is written and read.
enum class znDocXmlForm {
  Identifier,  // unsigned decimal naming an item of the same document
  Integer,     // decimal, optionally negative; flags are 0 or 1
  Unsigned,    // unsigned decimal
  Real,        // decimal with "." as the point
  Text,        // any text, escaped
  Colour,      // six hexadecimal digits rrggbb
  Word,        // one of the element's listed words
  Base64Text,  // the text's UTF-8 bytes in base64
};

// Which reader takes an element.
enum class znDocXmlRole {
  Handled,    // the document reader has a handler of its own for it
  NoHandler,  // written, but only its children are read
  ViewState,  // read by the drawing view's reader inside the document footer
  Unused,     // a name of the vocabulary that nothing writes or reads
};

// Kinds of named children: a symbolic value, or its typeset form.
enum class znDocXmlChildKind { Value, Annotation };

// Each element is a struct: `tag` is its name, each attribute a member of the same spelling
// ("TI-Nspire" as TI_Nspire), and its value and annotation children's names sit in `values`:
//   out.BeginElement(znDocXml::point::tag); out.WriteAttribute(znDocXml::point::x, x);
namespace znDocXml {

inline constexpr const wchar_t* kVersion = L"1.0";
inline constexpr const wchar_t* kEncoding = L"UTF-16";
// The document's own defaults in the settings store, and the one integer kept there.
inline constexpr const wchar_t* kDocDefaultsGroup = L"//DocDefaults";
inline constexpr const wchar_t* kMaxDiagramResultWeight = L"MaxDiagramResultWeight";
inline constexpr int kMaxDiagramResultWeightDefault = 4;
// The angle-mode question asked when a file is opened.
inline constexpr const wchar_t* kSettingsGroup = L"/Settings";
inline constexpr const wchar_t* kDefaultChangeToFileAngleMode =
    L"ResolveFileAngleModeDialog.DefaultChangeToFileAngleMode";
inline constexpr const wchar_t* kDontAskAgain = L"ResolveFileAngleModeDialog.DontAskAgain";
// The reference key under which the reader gathers "parent", "child" and "envelope_item" ids.
inline constexpr const wchar_t* kParentReference = L"parent";
// Appended to a value's name for its form in degrees.
inline constexpr const wchar_t* kInDegreesSuffix = L"_in_degrees";
// Undo snapshots only, on a label or result box: its first place is still to be chosen.
inline constexpr const wchar_t* kFirstPlacePending = L"first_place_pending";

#define ZN_XML_ELEMENT(id, text, role)              \
  struct id {                                       \
    static constexpr const wchar_t* tag = L"" text; \
    struct values;
#define ZN_XML_ATTRIBUTE(element, id, text, form, words) \
  static constexpr const wchar_t* id = L"" text;
#define ZN_XML_VALUE(element, id, text, kind)
#define ZN_XML_END(id) \
  }                    \
  ;
#include "fileformat/xml/znDocXmlVocabulary.inc"
#undef ZN_XML_ELEMENT
#undef ZN_XML_ATTRIBUTE
#undef ZN_XML_VALUE
#undef ZN_XML_END

#define ZN_XML_ELEMENT(id, text, role) struct id::values {
#define ZN_XML_ATTRIBUTE(element, id, text, form, words)
#define ZN_XML_VALUE(element, id, text, kind) static constexpr const wchar_t* id = L"" text;
#define ZN_XML_END(id) \
  }                    \
  ;
#include "fileformat/xml/znDocXmlVocabulary.inc"
#undef ZN_XML_ELEMENT
#undef ZN_XML_ATTRIBUTE
#undef ZN_XML_VALUE
#undef ZN_XML_END

}  // namespace znDocXml

// The same names as one table, for walks over the whole vocabulary (the reader's registration,
// checks of the writer's output).
class znDocXmlVocabulary {
 public:
  struct Attribute {
    std::wstring_view name;
    znDocXmlForm form;
    // Blank-separated; empty unless the form is Word.
    std::wstring_view words;
  };
  struct Child {
    std::wstring_view name;
    znDocXmlChildKind kind;
  };
  struct Element {
    std::wstring_view name;
    znDocXmlRole role;
    std::span<const Attribute> attributes;
    std::span<const Child> children;
  };

  // Every element once, in the vocabulary's order.
  static std::span<const Element> Elements();
  // The element of that name; null when the vocabulary has none.
  static const Element* Find(std::wstring_view name);
  // Whether the word is one of the attribute's listed words.
  static bool IsListedWord(const Attribute& attribute, std::wstring_view word);
};
