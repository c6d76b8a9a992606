// The item kinds list against the two lists kept beside it: the renderer rows name its kinds in
// its order, and the reader has a handler for the element of each kind read from a file.
#include "document/items/znItemKinds.h"

#include <gtest/gtest.h>

#include <iterator>
#include <set>
#include <string>
#include <string_view>

#include "fileformat/xml/znDocXmlVocabulary.h"
#include "fileformat/znDocXmlElementTable.h"
#include "render/renderers/znRendererRows.h"

namespace znItemKindLists_test {

constexpr std::string_view kKinds[] = {
#define QUIRELLE_KIND_NAME(kind, cls, family, fallback, mixin, element) #kind,
    QUIRELLE_ITEM_KINDS(QUIRELLE_KIND_NAME)
#undef QUIRELLE_KIND_NAME
};
constexpr std::string_view kRendererKinds[] = {
#define QUIRELLE_RENDERER_KIND_NAME(kind, renderer, editIndex) #kind,
    QUIRELLE_RENDERER_ROWS(QUIRELLE_RENDERER_KIND_NAME)
#undef QUIRELLE_RENDERER_KIND_NAME
};
constexpr bool RowsFollowTheKinds() {
  if (std::size(kRendererKinds) != std::size(kKinds)) return false;
  for (std::size_t i = 0; i < std::size(kKinds); ++i)
    if (kRendererKinds[i] != kKinds[i]) return false;
  return true;
}
// So a kind's renderer kind has its item kind's code.
static_assert(RowsFollowTheKinds(), "one renderer row per item kind, in the kinds' order");

// Each element the list names is one of the vocabulary (else this does not compile); none names
// no element.
namespace elements {
using namespace znDocXml;
struct none {
  static constexpr const wchar_t* tag = nullptr;
};
}  // namespace elements

struct KindElement {
  const char* kind;
  const wchar_t* element;
};
constexpr KindElement kElements[] = {
#define QUIRELLE_KIND_ELEMENT(kind, cls, family, fallback, mixin, element) \
  {#kind, elements::element::tag},
    QUIRELLE_ITEM_CLASSES(QUIRELLE_KIND_ELEMENT)
#undef QUIRELLE_KIND_ELEMENT
};

TEST(znItemKindLists, TheReaderHandlesTheElementOfEveryKindReadFromAFile) {
  std::set<std::wstring> table;
  for (const auto& entry : znDocXmlElementTable::Entries()) table.insert(entry.name);
  int read = 0;
  for (const auto& [kind, element] : kElements) {
    if (!element) continue;
    ++read;
    EXPECT_TRUE(table.count(element)) << kind;
    const znDocXmlVocabulary::Element* word = znDocXmlVocabulary::Find(element);
    ASSERT_NE(word, nullptr) << kind;
    EXPECT_EQ(word->role, znDocXmlRole::Handled) << kind;
  }
  // Every kind but the abstract line is read; families and the classes sharing a visit are not.
  EXPECT_EQ(read, static_cast<int>(std::size(kKinds)) - 1);
}

}  // namespace znItemKindLists_test
