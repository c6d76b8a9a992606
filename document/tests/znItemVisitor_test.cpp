// The visitor's fallbacks through real items, and each item class's codes and names.
#include "document/items/znItemVisitor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "document/items/znCircle.h"
#include "document/items/znConic.h"
#include "document/items/znLine.h"
#include "document/items/znPoint.h"
#include "document/tests/support/ItemFigure.h"

namespace {

// Sends one item of each of seven kinds past recording visitors and compares their codes, masks
// and geometry kinds with tables. Accept picks the visit for the item's class, and a visit that a
// visitor does not override passes to a broader one, down to VisitItem, where Recorder notes the
// item. SetUp builds and solves the figure afresh for each test. The order of the items in all is
// also the order in which the recorders see them, and the expected lists rely on it.
class Items : public ItemFigure {
 protected:
  void SetUp() override {
    const gobject_ptr a = Point(0, 0), b = Point(3, 4), c = Point(1, 5);
    point = Make<znPoint>(a);
    segment = Make<znLineSegment>(engine.add_segment(a.Get(), b.Get(), false));
    vector = Make<znVector>(engine.add_vector(b.Get(), c.Get(), false));
    infinite = Make<znLineInfinite>(Line(1, 1, -2));
    axis = Make<znLineAxis>(Line(0, 1, 0), 0);
    circle = Make<znCircle>(engine.add_circle(a.Get(), c.Get(), false));
    ellipse = Make<znConic>(engine.add_central_conic(
        Point(-1, 0).Get(), Point(1, 0).Get(), Point(0, 2).Get(), conic_type::ellipse, false));
    Solve();
    all = {point, segment, vector, infinite, axis, circle, ellipse};
  }
  // Held as the base type, so the tests reach the classes' answers through virtual calls.
  std::shared_ptr<znItem> point, segment, vector, infinite, axis, circle, ellipse;
  std::vector<std::shared_ptr<znItem>> all;
};

struct Recorder : znItemVisitor {
  void VisitItem(znItem& item, const znItemHandle& self) override {
    seen.push_back(&item);
    // The handle passed along must refer to the very item visited, not merely to a live one.
    EXPECT_EQ(self.lock().get(), &item);
  }
  // Raw pointers suffice because the fixture owns the items for the whole test.
  std::vector<znItem*> seen;
};

TEST_F(Items, EveryVisitFallsBackToTheCatchAll) {
  Recorder recorder;
  for (const auto& item : all) item->Accept(recorder, item);
  // Asserted rather than expected, since the loop below indexes seen by the positions in all.
  ASSERT_EQ(recorder.seen.size(), all.size());
  for (size_t i = 0; i < all.size(); ++i) EXPECT_EQ(recorder.seen[i], all[i].get()) << i;
  // The catch-all, a visit per kind and one per family.
  EXPECT_EQ(znItemVisitor::kVisits, 104);
}

TEST_F(Items, TheThreeLineKindsFallBackThroughVisitLine) {
  struct Lines : Recorder {
    void VisitLine(znLine& line, const znItemHandle&) override { lines.push_back(&line); }
    std::vector<znLine*> lines;
  } lines;
  for (const auto& item : all) item->Accept(lines, item);
  // The casts are unchecked and rely on SetUp having made these three from classes derived from
  // znLine.
  const std::vector<znLine*> expected = {static_cast<znLine*>(segment.get()),
                                         static_cast<znLine*>(infinite.get()),
                                         static_cast<znLine*>(axis.get())};
  EXPECT_EQ(lines.lines, expected);
  EXPECT_EQ(lines.seen,
            (std::vector<znItem*>{point.get(), vector.get(), circle.get(), ellipse.get()}));

  // A visitor of segments only does not see vectors, though a vector is a segment.
  struct Segments : Recorder {
    void VisitLineSegment(znLineSegment&, const znItemHandle&) override { ++segments; }
    int segments = 0;
  } segments;
  for (const auto& item : all) item->Accept(segments, item);
  // Of the seven items only segment is counted; the other six, vector among them, reach the
  // catch-all.
  EXPECT_EQ(segments.segments, 1);
  EXPECT_EQ(segments.seen.size(), all.size() - 1);
}

TEST_F(Items, EachClassAnswersItsCodesAndName) {
  // The codes overlap: a segment and an infinite line share all three and differ only in name,
  // while a vector differs from a segment in category, 32 against 1.
  const struct {
    std::shared_ptr<znItem> item;
    int category;
    znItemClass itemClass;
    int variant;
    const char* typeName;
  } cases[] = {
      {point, 0, znItemClass::point, 1, "point"},
      {segment, 1, znItemClass::line_like, 6, "line segment"},
      {vector, 32, znItemClass::line_like, 6, "vector"},
      {infinite, 1, znItemClass::line_like, 6, "infinite line"},
      {axis, 11, znItemClass::line_axis, 13, "axis line"},
      {circle, 29, znItemClass::closed_shape, 6, "circle"},
      {ellipse, 26, znItemClass::closed_shape, 6, "conic"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.item->GetDisplayCategory(), c.category) << c.typeName;
    EXPECT_EQ(c.item->GetItemClass(), c.itemClass) << c.typeName;
    EXPECT_EQ(c.item->GetItemClassVariant(), c.variant) << c.typeName;
    EXPECT_EQ(c.item->GetTypeName(), c.typeName);
    EXPECT_EQ(c.item->GetConstraintKind(), znConstraintKind::none) << c.typeName;
    EXPECT_FALSE(c.item->IsAnnotation() || c.item->IsMeasure()) << c.typeName;
    // The four answers are joined into one check, so a failure names the item but not which
    // conversion was offered.
    EXPECT_FALSE(c.item->CanConvertToConstraint() || c.item->CanConvertToReal() ||
                 c.item->CanConvertToSymbolic() || c.item->CanConvertToMeasurement())
        << c.typeName;
  }
}

TEST_F(Items, PropertyMasksOfEachClass) {
  const znDisplayPropertyMask all46 = znDisplayPropertyMask::All();
  const znDisplayPropertyMask noArrowheads = all46 & ~MaskOf(DP_SHOW_ARROWHEADS);
  const struct {
    std::shared_ptr<znItem> item;
    // The extra column lists properties particular to the class; allowed is what remains of the
    // full set. The axis gains units and labels but loses arrowheads and the visible property.
    znDisplayPropertyMask extra, allowed;
  } cases[] = {
      {point, {}, all46},
      {segment, {}, noArrowheads},
      {vector, {}, noArrowheads},
      {infinite, {}, all46 & ~DP_ARROW_GROUP},
      {axis, {DP_AXIS_UNITS, DP_AXIS_LABELS}, noArrowheads & ~MaskOf(DP_VISIBLE)},
      {circle, {}, all46},
  };
  for (const auto& c : cases) {
    // Starting extra with a property in it shows that the call replaces the mask instead of adding
    // to it: most rows expect it empty.
    znDisplayPropertyMask extra = MaskOf(0), allowed;
    c.item->GetPropertyMasks(extra, allowed);
    EXPECT_EQ(extra, c.extra) << c.item->GetTypeName();
    EXPECT_EQ(allowed, c.allowed) << c.item->GetTypeName();
  }
}

TEST_F(Items, GeometryKindsComeFromTheObjectsKind) {
  const struct {
    std::shared_ptr<znItem> item;
    znGeometryKind kind;
  } cases[] = {
      {point, znGeometryKind::none},    {segment, znGeometryKind::line},
      {vector, znGeometryKind::line},   {infinite, znGeometryKind::line},
      {axis, znGeometryKind::line},     {circle, znGeometryKind::circle},
      {ellipse, znGeometryKind::conic}, {Make<znPoint>(gobject_ptr()), znGeometryKind::none}};
  // A point gives none although it has geometry, and so does a point item whose object is null.
  for (const auto& c : cases) EXPECT_EQ(znItem::GetGeometryKind(c.item), c.kind);
  std::weak_ptr<znItem> gone;
  {
    // The transient item shares the circle's geometry, which outlives it. The answer none below
    // therefore comes from the expired handle, and holds only while Make keeps no owner of its
    // own.
    auto transient = Make<znCircle>(circle->GetGeometry());
    gone = transient;
  }
  EXPECT_EQ(znItem::GetGeometryKind(gone), znGeometryKind::none);
}

}  // namespace
