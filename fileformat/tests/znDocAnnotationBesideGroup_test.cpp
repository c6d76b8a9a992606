// A congruence or parallel annotation on a segment or line that a constraint group also holds:
// both items are written, and reading the text gives both back.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "document/items/znCongruenceAnnotation.h"
#include "document/items/znParallelAnnotation.h"
#include "document/znDoc.h"
#include "fileformat/tests/support/RoundTrip.h"
#include "fileformat/tests/support/StoredFigure.h"
#include "fileformat/tests/support/WrittenItems.h"

namespace znDocAnnotationBesideGroup_test {

using round_trip::Document;
using round_trip::Read;

template <class Item>
int CountOf(znDoc& document) {
  int count = 0;
  for (const auto& item : document.itemSet->drawOrder.Entries())
    if (dynamic_cast<Item*>(item.get())) ++count;
  return count;
}

TEST(DocAnnotationBesideGroup, TheAnnotationAndTheGroupBothComeBack) {
  const struct {
    const char* name;
    std::function<bool(znDoc&, const std::shared_ptr<znItem>&, const std::shared_ptr<znItem>&)>
        make;
    std::function<int(znDoc&)> annotations;
  } cases[] = {
      {"congruence",
       [](znDoc& d, const std::shared_ptr<znItem>& a, const std::shared_ptr<znItem>& b) {
         return d.AddCongruenceAnnotation(a) && d.AddCongruenceConstraint(a, b, true);
       },
       CountOf<znCongruenceAnnotation>},
      {"parallel",
       [](znDoc& d, const std::shared_ptr<znItem>& a, const std::shared_ptr<znItem>& b) {
         return d.AddParallelAnnotation(a) && d.AddParallelConstraint(a, b, true);
       },
       CountOf<znParallelAnnotation>},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Document made;
    znDoc& d = made.document;
    const auto a = d.AddLineSegment(d.AddPoint(s_point(0, 0), 0, ZQReal(0)),
                                    d.AddPoint(s_point(4, 1), 0, ZQReal(0)));
    const auto b = d.AddLineSegment(d.AddPoint(s_point(0, 5), 0, ZQReal(0)),
                                    d.AddPoint(s_point(3, 6), 0, ZQReal(0)));
    ASSERT_TRUE(a && b);
    ASSERT_TRUE(c.make(d, a, b));
    made.view.ReleaseConflict();
    ASSERT_EQ(c.annotations(d), 1);
    const std::string once = WriteItemsBytes(&d);
    Document read;
    EXPECT_TRUE(Read(read.document, once).empty());
    EXPECT_EQ(read.document.itemSet->Size(), d.itemSet->Size());
    EXPECT_EQ(c.annotations(read.document), 1);
    std::string why;
    EXPECT_TRUE(
        SameFigureText(Utf16ToText(WriteItemsBytes(&read.document)), Utf16ToText(once), 1e-9, &why))
        << why;
  }
}

}  // namespace znDocAnnotationBesideGroup_test
