// Selection codes of the item kinds that exist: the codes and the order in which they are added.
#include "document/model/znFindSelectionTypeVisitor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "document/items/znArc.h"
#include "document/items/znCartesianFunction.h"
#include "document/items/znConic.h"
#include "document/items/znCoordinateConstraint.h"
#include "document/items/znCoordinateMeasure.h"
#include "document/items/znDistanceConstraint.h"
#include "document/items/znDistanceMeasure.h"
#include "document/items/znExpression.h"
#include "document/items/znLocus.h"
#include "document/tests/support/DocFigure.h"
#include "engine/nodes/SymScalarArithmetic.h"
#include "engine/parser/AlgebraParser.h"

namespace {

using SelectionTypeTest = DocFigure;

// One document carries the figure and the rows select parts of it in turn. The codes are compared
// as a set, and also as a sequence where the row gives one.
TEST_F(SelectionTypeTest, CodesOfTheSelectionsOfPointsLinesCirclesAndConics) {
  const auto p = Point(0, 0), q = Point(3, 0), r = Point(1, 2), s = Point(5, 5);
  const auto segment = Segment(p, q), other = Segment(q, r);
  const auto vector =
      Add<znVector>(Engine().add_vector(r->GetGeometry().Get(), s->GetGeometry().Get(), false));
  const auto line = Add<znLineInfinite>(Engine().add_line(Real(1), Real(1), Real(-4), false));
  const auto axis =
      std::make_shared<znLineAxis>(Engine().add_line(Real(0), Real(1), Real(0), false), 0);
  document.AddItem(axis);
  const auto circle =
      Add<znCircle>(Engine().add_circle(p->GetGeometry().Get(), r->GetGeometry().Get(), false));
  const auto conic =
      Add<znConic>(Engine().add_parabola(s->GetGeometry().Get(), q->GetGeometry().Get(), false));
  // The figure is settled once, before any selection is made, and the rows below only change what
  // is selected.
  Settle();
  struct Case {
    std::string name;
    std::list<znItemHandle> items;
    std::set<int> codes;
    // Unlike the set, the sequence keeps repeats: the single axis expects 30, 40, 39, 40 here but
    // just 30, 39 and 40 in codes.
    std::vector<int> order;  // empty: not checked
  };
  // Codes depend on the whole selection and do not add up item by item. One point gives 2 and 30,
  // three points give 16 and 30, and a fourth leaves 30 alone. The kind of line matters too: with
  // one point, a segment gives 16, 19 and 30, while an infinite line gives 19 and 30. An empty
  // selection has its own code, 1.
  const Case cases[] = {
      {"nothing", {}, {1}, {1}},
      {"one point", {p}, {2, 30}, {30, 2}},
      {"one vector", {vector}, {3, 7, 11, 25, 26, 30}, {}},
      {"one segment", {segment}, {3, 11, 25, 26, 30}, {}},
      {"one axis", {axis}, {30, 39, 40}, {30, 40, 39, 40}},
      {"point and segment", {p, segment}, {16, 19, 30}, {}},
      {"point and line", {p, line}, {19, 30}, {}},
      {"line and circle", {line, circle}, {24, 27, 30}, {}},
      {"axis and circle", {axis, circle}, {24, 27, 30, 40}, {}},
      {"segment and line", {segment, line}, {12, 29, 30}, {}},
      {"two segments", {segment, other}, {12, 13, 25, 26, 30}, {}},
      {"three points", {p, q, r}, {16, 30}, {}},
      {"two points and a segment", {p, q, segment}, {16, 30}, {}},
      {"two points and a line", {p, q, line}, {29, 30}, {}},
      {"four points", {p, q, r, s}, {30}, {}},
      {"one conic", {conic}, {5, 30, 35}, {}},
      {"point and circle", {p, circle}, {20, 21, 30}, {}},
      {"point and conic", {p, conic}, {20, 22, 30}, {}},
  };
  for (const Case& c : cases) {
    // The rows run one after another on the same document, so the expected codes hold only if the
    // previous row's items no longer count as selected.
    document.SetItemsSelected(c.items, true, true);
    // The selection type is read after this call, so a row sees the codes of the selection just
    // made.
    document.OnSelectionChanged();
    const znSelectionType type = document.GetSelectionType();
    EXPECT_EQ(type.codes, c.codes) << c.name;
    if (!c.order.empty()) {
      EXPECT_EQ(type.codeOrder, c.order) << c.name;
    }
    // The same items classified directly, where there are at most three.
    if (c.items.size() == 3) {
      auto it = c.items.begin();
      // The handles are taken in list order. For two points and a line, the line is therefore the
      // third argument, and the direct call must give 29 and 30 just as the document did.
      const znItemHandle a = *it++, b = *it++, d = *it;
      znSelectionType direct;
      ClassifyItems(direct, a, b, d);
      EXPECT_EQ(direct.codes, c.codes) << c.name;
    }
  }
  znSelectionType gone;
  // Default handles refer to no item, and two of them classify like an empty selection, with code
  // 1 alone.
  ClassifyItems(gone, znItemHandle(), znItemHandle());
  EXPECT_EQ(gone.codes, (std::set<int>{1}));
  // The point row above puts 30 ahead of 2, while the empty selection has nothing but 1. The first
  // counts as starting with a shape code and the second does not.
  znSelectionType one;
  ClassifyItems(one, p);
  EXPECT_TRUE(one.StartsWithShapeCode());
  EXPECT_FALSE(gone.StartsWithShapeCode());
}

TEST_F(SelectionTypeTest, CodesOfTheSelectionsOfMeasuresAndValuedConstraints) {
  // At these places pq is 5 long, qr about 2.24 and pr about 5.10, while the constraints below ask
  // for 5, 3 and 4. Those lengths close a right triangle, since 9 + 16 = 25, so they can hold
  // together even with r fixed at (1, 5) by the coordinate constraint.
  const auto p = Point(0, 0), q = Point(3, 4), r = Point(1, 5);
  // Both helpers add the new item to the document before returning it, because the rows select
  // items through the document.
  const auto measure = [&](const std::shared_ptr<znPoint>& a, const std::shared_ptr<znPoint>& b) {
    auto item = std::make_shared<znDistanceMeasure>(
        znResultSettings::BuiltIn(), document.resultManager, document.evaluateHandler, a, b, 1);
    document.AddItem(item);
    return item;
  };
  const auto constraint = [&](const std::shared_ptr<znPoint>& a, const std::shared_ptr<znPoint>& b,
                              double d) {
    auto item = std::make_shared<znDistanceConstraint>(
        Engine().add_distance(a->GetGeometry().Get(), b->GetGeometry().Get(), Real(d)), a, b);
    document.AddItem(item);
    return item;
  };
  const auto pq = measure(p, q), qr = measure(q, r);
  const auto first = constraint(p, q, 5), second = constraint(q, r, 3),
             listed = constraint(p, r, 4);
  // Being listed is what separates this constraint from the other two. Alone it gives 50 where an
  // unlisted one gives 49, and paired with an unlisted one it turns 49 into 51.
  listed->SetListedInFormulas(true);
  const auto coordinate = std::make_shared<znCoordinateConstraint>(
      Engine().add_coordinate(r->GetGeometry().Get(), Real(1), Real(5)), r);
  document.AddItem(coordinate);
  const auto coordinates = std::make_shared<znCoordinateMeasure>(
      znResultSettings::BuiltIn(), document.resultManager, document.evaluateHandler, r, 0);
  document.AddItem(coordinates);
  Settle();
  // Two measures give 38 whether or not they are of the same kind, but a measure beside a point
  // falls back to 30. The single constraints differ by kind as well: 42 for a distance, 43 for a
  // coordinate.
  const struct {
    std::string name;
    std::list<znItemHandle> items;
    std::set<int> codes;
  } cases[] = {
      {"one distance measure", {pq}, {35, 37}},
      {"one coordinate measure", {coordinates}, {35, 37}},
      {"two measures", {pq, qr}, {38}},
      {"a measure and a coordinate measure", {pq, coordinates}, {38}},
      {"a measure and a point", {pq, p}, {30}},
      {"two unlisted constraints", {first, second}, {49}},
      {"an unlisted and a listed constraint", {first, listed}, {51}},
      {"one distance constraint", {first}, {35, 42, 49}},
      {"one listed constraint", {listed}, {35, 42, 50}},
      {"one coordinate constraint", {coordinate}, {35, 43, 49}},
  };
  for (const auto& c : cases) {
    document.SetItemsSelected(c.items, true, true);
    document.OnSelectionChanged();
    EXPECT_EQ(document.GetSelectionType().codes, c.codes) << c.name;
  }
}

// The one-item codes of the curve kinds and of an expression, with what the other rules add.
TEST_F(SelectionTypeTest, CodesOfOneCurveArcOrExpression) {
  const SymScalar x(std::wstring(L"x"), ZQReal(0), false);
  // Both through and end lie 2 away from the centre, so the circle drawn through the first also
  // passes the second and the arc can run between them.
  const auto centre = Point(0, 0), through = Point(2, 0), end = Point(0, 2);
  const auto circle = Add<znCircle>(
      Engine().add_circle(centre->GetGeometry().Get(), through->GetGeometry().Get(), false));
  const auto arc = Arc(circle, through, end);
  const auto function = Add<znCartesianFunction>(Engine().add_function(x * x, x));
  // No constraint here ties the traced point to x, yet the item still gets the codes of a locus.
  const auto locus = std::make_shared<znLocus>(
      Engine().add_locus(end->GetGeometry().Get(), x, ZQReal(0), ZQReal(1)), ZQReal(0), ZQReal(1));
  document.AddItem(locus);
  AlgebraParser parser(1);
  const auto expression =
      std::make_shared<znExpression>(document, 0, 0, parser.Parse(L"y+1", false));
  document.AddItem(expression);
  Settle();
  // A locus has the two codes of a function, 9 and 30, and adds 6. The expression is the one row
  // without 30.
  const std::pair<std::list<znItemHandle>, std::set<int>> cases[] = {
      {{expression}, {35}},
      {{locus}, {6, 9, 30}},
      {{function}, {9, 30}},
      {{arc}, {10, 30}},
  };
  for (const auto& [items, codes] : cases) {
    document.SetItemsSelected(items, true, true);
    document.OnSelectionChanged();
    EXPECT_EQ(document.GetSelectionType().codes, codes) << items.front().lock()->GetTypeName();
  }
}

}  // namespace
