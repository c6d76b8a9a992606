// The figure document vocabulary as one table over the per-element blocks.
#include "fileformat/xml/znDocXmlVocabulary.h"

#include <algorithm>
#include <vector>

namespace {

using Attribute = znDocXmlVocabulary::Attribute;
using Child = znDocXmlVocabulary::Child;
using Element = znDocXmlVocabulary::Element;

// Every attribute and child of every element in one array each, in the blocks' order, tagged
// with the element they belong to; each element's entries are contiguous.
struct TaggedAttribute {
  // Points at the element's own tag constant; TheTable compares this pointer, not the characters.
  const wchar_t* element;
  Attribute attribute;
};
struct TaggedChild {
  const wchar_t* element;
  Child child;
};

// The same list is included three times, each time with other macros expanding to nothing. This
// pass keeps only the attributes.
#define ZN_XML_ELEMENT(id, text, role)
#define ZN_XML_ATTRIBUTE(element, id, text, form, words) \
  {znDocXml::element::tag, {znDocXml::element::id, znDocXmlForm::form, L"" words}},
#define ZN_XML_VALUE(element, id, text, kind)
#define ZN_XML_END(id)
const TaggedAttribute kAttributes[] = {
#include "fileformat/xml/znDocXmlVocabulary.inc"
};
#undef ZN_XML_ATTRIBUTE
#undef ZN_XML_VALUE
#define ZN_XML_ATTRIBUTE(element, id, text, form, words)
// The child names sit in the nested values struct, so they are reached through it and not through
// the element itself.
#define ZN_XML_VALUE(element, id, text, kind) \
  {znDocXml::element::tag, {znDocXml::element::values::id, znDocXmlChildKind::kind}},
const TaggedChild kChildren[] = {
#include "fileformat/xml/znDocXmlVocabulary.inc"
};
#undef ZN_XML_ELEMENT
#undef ZN_XML_VALUE
#define ZN_XML_ELEMENT(id, text, role) {znDocXml::id::tag, znDocXmlRole::role},
#define ZN_XML_VALUE(element, id, text, kind)
struct Heading {
  const wchar_t* name;
  znDocXmlRole role;
};
// Comes from the same list as the two arrays above and therefore has their element order, which
// the single forward pass in TheTable relies on.
const Heading kHeadings[] = {
#include "fileformat/xml/znDocXmlVocabulary.inc"
};
#undef ZN_XML_ELEMENT
#undef ZN_XML_ATTRIBUTE
#undef ZN_XML_VALUE
#undef ZN_XML_END

// Owns the entries; the spans inside elements point into the other two vectors.
struct Table {
  std::vector<Attribute> attributes;
  std::vector<Child> children;
  std::vector<Element> elements;
};

// The entries of an element are found by the identity of its name's constant, which each block
// defines once.
const Table& TheTable() {
  static const Table table = [] {
    Table t;
    // Both vectors are filled completely before a span is taken, because later growth could move
    // their storage and leave the spans dangling.
    for (const auto& a : kAttributes) t.attributes.push_back(a.attribute);
    for (const auto& c : kChildren) t.children.push_back(c.child);
    std::size_t nextAttribute = 0;
    std::size_t nextChild = 0;
    for (const Heading& h : kHeadings) {
      const std::size_t firstAttribute = nextAttribute;
      // The cursor only moves forward. If three elements have 2, 0 and 1 attributes, they get the
      // ranges [0,2), [2,2) and [2,3); an element without entries leaves the cursor where it is.
      while (nextAttribute < std::size(kAttributes) && kAttributes[nextAttribute].element == h.name)
        ++nextAttribute;
      const std::size_t firstChild = nextChild;
      while (nextChild < std::size(kChildren) && kChildren[nextChild].element == h.name)
        ++nextChild;
      t.elements.push_back(
          {h.name, h.role,
           std::span<const Attribute>(t.attributes)
               .subspan(firstAttribute, nextAttribute - firstAttribute),
           std::span<const Child>(t.children).subspan(firstChild, nextChild - firstChild)});
    }
    // Moving a vector keeps its buffer, so the spans stay valid in the static table. A copied
    // Table would still point into its source.
    return t;
  }();
  return table;
}

}  // namespace

std::span<const Element> znDocXmlVocabulary::Elements() {
  return TheTable().elements;
}

// Compares characters, exactly and case-sensitively, in a linear scan. The result points into the
// static table, so callers do not own it.
const Element* znDocXmlVocabulary::Find(std::wstring_view name) {
  const auto& elements = TheTable().elements;
  auto found = std::find_if(elements.begin(), elements.end(),
                            [&](const Element& e) { return e.name == name; });
  return found == elements.end() ? nullptr : &*found;
}

// With the words "ab cd" and the word "cd", the first piece "ab" fails, three characters are
// dropped, and the rest "cd" matches. An empty word is refused at once, as is any form other than
// Word.
bool znDocXmlVocabulary::IsListedWord(const Attribute& attribute, std::wstring_view word) {
  if (attribute.form != znDocXmlForm::Word || word.empty()) return false;
  std::wstring_view rest = attribute.words;
  while (!rest.empty()) {
    const std::size_t blank = rest.find(L' ');
    if (rest.substr(0, blank) == word) return true;
    // Without this stop, npos + 1 would wrap to 0, nothing would be removed and the loop would not
    // end.
    if (blank == std::wstring_view::npos) break;
    rest.remove_prefix(blank + 1);
  }
  return false;
}
