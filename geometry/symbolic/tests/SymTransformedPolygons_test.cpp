// Tests of the images of regular and curvilinear polygons under each kind of transform: one
// object of the source's kind on the images of its vertices, numerically and exactly.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "engine/nodes/SymScalarArithmetic.h"
#include "geometry/solver/gobject_kind.h"
#include "geometry/solver/gsegment.h"
#include "geometry/symbolic/SymFigureEngine.h"
#include "geometry/symbolic/SymGCurvilinearPolygon.h"
#include "geometry/symbolic/SymGNgon.h"
#include "geometry/symbolic/SymGPolygonSegment.h"
#include "support/ExactChecks.h"

namespace {

// Takes a plain int, so the figures below are built from exact whole numbers and their exact
// coordinates can be compared without rounding from the input.
SymScalar TPInt(int v) {
  return SymScalar(v);
}

// Evaluates with an empty set of bindings, so it suits expressions built from constants, as all
// the figures here are.
double TPValue(const SymScalar& e) {
  return exact_checks::ValueWith(e, {});
}

// Keeps each told pair in the order it arrives, source first and image second. The pairs hold
// gobject_ptr, while the tests work with raw pointers taken from them, so a recorder should
// outlive its use.
class TPRecorder : public ZQObjectCreationHandler {
 public:
  void object_left(gobject&) override {}
  void object_created(const gobject_ptr& owner, const gobject_ptr& created) override {
    made.push_back({owner, created});
  }
  std::vector<std::pair<gobject_ptr, gobject_ptr>> made;
};

// A transform over fixed points of a fresh figure, and where it takes a point.
struct TPKind {
  const char* name;
  std::function<gobject_ptr(SymFigureEngine&)> make;
  std::function<s_point(const s_point&)> map;
};

// Gives the point its place twice: as the starting position and as a coordinate object with the
// same exact x and y. The later checks read both the numeric position and the exact point.
gobject_ptr TPFixed(SymFigureEngine& e, int x, int y) {
  const gobject_ptr p = e.add_point_xy(TPInt(x), TPInt(y), false);
  e.add_coordinate(p.Get(), TPInt(x), TPInt(y));
  return p;
}

// Each row pairs the engine's transform with a closed formula in plain doubles, so the expected
// places do not come from the code being tested. The constants in make and map must be changed
// together.
const TPKind kTPKinds[] = {
    {"translation",
     [](SymFigureEngine& e) {
       // The vector runs from (0, 0) to (2, -3), so (3, 2) goes to (5, -1).
       const gobject_ptr a = TPFixed(e, 0, 0), b = TPFixed(e, 2, -3);
       return e.add_translation(e.add_vector(a.Get(), b.Get(), false).Get());
     },
     [](const s_point& p) { return s_point(p.x.value + 2, p.y.value - 3); }},
    {"rotation",
     [](SymFigureEngine& e) {
       // A quarter turn counterclockwise about (-1, 1): (3, 2) lies at offset (4, 1), which turns
       // to (-1, 4) and lands on (-2, 5).
       const gobject_ptr c = TPFixed(e, -1, 1);
       return e.add_rotation(c.Get(), Pi() / TPInt(2));
     },
     [](const s_point& p) { return s_point(-1 - (p.y.value - 1), 1 + (p.x.value + 1)); }},
    {"reflection",
     [](SymFigureEngine& e) {
       // The mirror segment lies on the y axis, so only the sign of x changes: (3, 2) goes to (-3,
       // 2).
       const gobject_ptr a = TPFixed(e, 0, -5), b = TPFixed(e, 0, 5);
       return e.add_reflection(e.add_segment(a.Get(), b.Get(), false).Get());
     },
     [](const s_point& p) { return s_point(-p.x.value, p.y.value); }},
    {"dilatation",
     [](SymFigureEngine& e) {
       // The offset from the centre (1, 0) is tripled: (3, 2) goes to (7, 6). This is the one row
       // that changes lengths, so it is the one that exercises the scale factors in the measure
       // checks.
       const gobject_ptr c = TPFixed(e, 1, 0);
       return e.add_dilatation(c.Get(), TPInt(3));
     },
     [](const s_point& p) { return s_point(1 + 3 * (p.x.value - 1), 3 * p.y.value); }},
};

// The exact point of a point object, evaluated.
s_point TPExact(const gobject* point) {
  const SymPoint p = SymGPolygonSegment::ExactPoint(point);
  return s_point(TPValue(p.GetX()), TPValue(p.GetY()));
}

// Every wanted point is the position, and the exact point, of exactly one of the objects.
void TPExpectSamePoints(const std::vector<gobject*>& points, const std::vector<s_point>& wanted,
                        const char* kind) {
  // With equal sizes and wanted points that are well apart, one match for each wanted point makes
  // the pairing one to one, whatever the order. A failed ASSERT returns from this helper only; the
  // calling test goes on.
  ASSERT_EQ(points.size(), wanted.size()) << kind;
  for (const s_point& w : wanted) {
    int numeric = 0, exact = 0;
    for (const gobject* p : points) {
      ASSERT_NE(p, nullptr) << kind;
      // Numeric and exact matches are counted apart, so a point that is drawn in the right place
      // but carries a wrong exact form still fails.
      numeric += (p->position() - w).length().value < 1e-9;
      exact += (TPExact(p) - w).length().value < 1e-9;
    }
    EXPECT_EQ(numeric, 1) << kind << " at " << w.x.value << ", " << w.y.value;
    EXPECT_EQ(exact, 1) << kind << " at " << w.x.value << ", " << w.y.value;
  }
}

// Returns null when no object or several objects of the kind were told, and also when the cast
// fails. The source is set to the owner of the last match, so it means something only when the
// result is not null.
template <class T>
T* TPOnlyMade(const TPRecorder& told, std::int32_t kind, gobject_ptr& source) {
  T* found = nullptr;
  int count = 0;
  for (const auto& [owner, created] : told.made)
    if (created->kind() == kind) {
      found = dynamic_cast<T*>(created.Get());
      source = owner;
      ++count;
    }
  return count == 1 ? found : nullptr;
}

// The source square has centre (1, 2) and radius 2, hence an area of size 8. Expected vertices are
// mapped from its solved positions before the transform is applied, then compared with the image
// after a second solve.
TEST(TransformedPolygons, ASquareNgonsImageIsASquareOnTheImagesOfItsVertices) {
  for (const TPKind& kind : kTPKinds) {
    SymFigureEngine e;
    const gobject_ptr c = TPFixed(e, 1, 2), v = TPFixed(e, 3, 2);
    const gobject_ptr square = e.add_regular_polygon(c.Get(), v.Get(), TPInt(4));
    ASSERT_TRUE(square) << kind.name;
    const gobject_ptr t = kind.make(e);
    ASSERT_TRUE(t) << kind.name;
    ASSERT_EQ(e.solve(false), constraint_engine::solved) << kind.name;
    auto* source = static_cast<SymGNgon*>(square.Get());
    std::vector<s_point> wanted;
    for (std::int32_t k = 0; k < 4; ++k)
      wanted.push_back(kind.map(source->VertexPoint(k)->position()));

    // Flags select what transform_flagged works on, so they are cleared first to leave the square
    // alone selected.
    e.clear_flags();
    e.flag_object(*square);
    TPRecorder told;
    e.transform_flagged(*t, &told);
    ASSERT_EQ(e.solve(false), constraint_engine::solved) << kind.name;
    gobject_ptr from;
    SymGNgon* image = TPOnlyMade<SymGNgon>(told, gk_ngon, from);
    ASSERT_NE(image, nullptr) << kind.name;
    EXPECT_EQ(from.Get(), square.Get()) << kind.name;
    EXPECT_EQ(image->corner_count, 4) << kind.name;
    EXPECT_TRUE(exact_checks::SameExactly(image->ParameterScalar(), TPInt(4))) << kind.name;
    // An assertion rather than an expectation, because the loop below reads vertices up to index
    // 3.
    ASSERT_EQ(image->HighestIndex(), 3) << kind.name;
    EXPECT_TRUE(image->HasClosingSide()) << kind.name;
    EXPECT_EQ(image->CollectSides().size(), 4u) << kind.name;
    TPExpectSamePoints(image->CollectVertices(), wanted, kind.name);
    // Measured as the source is: a dilatation by 3 makes the area nine times as large.
    const double scale = (kind.map(s_point(1, 0)) - kind.map(s_point(0, 0))).length().value;
    // No absolute value is taken, so the image must keep the sign of the source's area even under
    // the reflection.
    EXPECT_NEAR(TPValue(image->Area()), scale * scale * TPValue(source->Area()), 1e-9) << kind.name;
    // Each new vertex and side is told as the image of the source's of its index.
    for (std::int32_t k = 1; k < 4; ++k) {
      bool vertex = false;
      for (const auto& [owner, created] : told.made)
        vertex = vertex ||
                 (created.Get() == image->VertexPoint(k) && owner.Get() == source->VertexPoint(k));
      EXPECT_TRUE(vertex) << kind.name << " " << k;
    }
    // Counts pairs in which both objects are segments; exactly 4 also rules out a side told twice.
    int sides = 0;
    for (const auto& [owner, created] : told.made)
      sides += Is<gsegment>(created) && Is<gsegment>(owner);
    EXPECT_EQ(sides, 4) << kind.name;
    // Transforming again finds the image instead of making another.
    e.add_image(t.Get(), square.Get(), image);
    // A fresh recorder is needed because the first one still holds the pairs of the first
    // transform.
    TPRecorder again;
    EXPECT_EQ(square->add_transformed_image(e, *t, &again).Get(), image) << kind.name;
    EXPECT_TRUE(again.made.empty()) << kind.name;
  }
}

TEST(TransformedPolygons, ACurvilinearPolygonsImageIsAPolygonOfStraightSidesOnTheImages) {
  for (const TPKind& kind : kTPKinds) {
    SymFigureEngine e;
    // A quadrilateral whose first two sides run along a hexagon's boundary.
    const gobject_ptr c = TPFixed(e, 0, 0), v = TPFixed(e, 2, 0);
    const gobject_ptr hexagon = e.add_regular_polygon(c.Get(), v.Get(), TPInt(6));
    ASSERT_TRUE(hexagon) << kind.name;
    auto* ngon = static_cast<SymGNgon*>(hexagon.Get());
    const gobject_ptr far = TPFixed(e, -3, 4);
    // The corners are in boundary order. The first three are neighbouring hexagon vertices, so the
    // stretches between them are straight edges and a straight-sided image can have matching
    // measures.
    gobject* corners[] = {ngon->VertexPoint(0), ngon->VertexPoint(1), ngon->VertexPoint(2),
                          far.Get()};
    // Built side by side, as a saved figure gives it.
    const gobject_ptr polygon = e.add_empty_polygon();
    ASSERT_TRUE(polygon) << kind.name;
    auto* source = static_cast<SymGCurvilinearPolygon*>(polygon.Get());
    // Sides are appended in boundary order, each starting at the corner where the previous one
    // ended, and the last returns to corner 0.
    source->sides.append(source->make_ngon_side(corners[0], corners[1], *ngon).Get());
    source->sides.append(source->make_ngon_side(corners[1], corners[2], *ngon).Get());
    source->sides.append(source->make_side(corners[2], corners[3]).Get());
    source->sides.append(source->make_side(corners[3], corners[0]).Get());
    // Confirms that the source really mixes both side kinds; otherwise the later check for plain
    // sides in the image would prove nothing.
    std::vector<std::int32_t> sourceKinds;
    source->sides.for_each([&](gobject& o) { sourceKinds.push_back(o.kind()); });
    ASSERT_EQ(sourceKinds,
              (std::vector<std::int32_t>{gk_ngon_polygon_segment, gk_ngon_polygon_segment,
                                         gk_polygon_segment, gk_polygon_segment}))
        << kind.name;
    const gobject_ptr t = kind.make(e);
    ASSERT_TRUE(t) << kind.name;
    ASSERT_EQ(e.solve(false), constraint_engine::solved) << kind.name;
    std::vector<s_point> wanted;
    for (gobject* p : corners) wanted.push_back(kind.map(p->position()));

    e.clear_flags();
    e.flag_object(*polygon);
    TPRecorder told;
    e.transform_flagged(*t, &told);
    ASSERT_EQ(e.solve(false), constraint_engine::solved) << kind.name;
    gobject_ptr from;
    auto* image = TPOnlyMade<SymGCurvilinearPolygon>(told, gk_curvilinear_polygon, from);
    ASSERT_NE(image, nullptr) << kind.name;
    EXPECT_EQ(from.Get(), polygon.Get()) << kind.name;
    std::vector<gobject*> firsts;
    std::vector<const gpolygon_segment*> sides;
    image->sides.for_each([&](gobject& o) {
      sides.push_back(static_cast<const gpolygon_segment*>(&o));
      firsts.push_back(sides.back()->end1.Get());
      // Plain straight sides, even where the source ran along the hexagon.
      EXPECT_EQ(o.kind(), gk_polygon_segment) << kind.name;
    });
    // Guards the fixed indexes up to 3 used in the loop below.
    ASSERT_EQ(sides.size(), 4u) << kind.name;
    // In the source's order, each side starting where the one before ends.
    for (std::size_t i = 0; i < 4; ++i) {
      // Compares pointers, so neighbouring sides must share one point object, not merely meet at
      // the same place. At i = 3 the index wraps to side 0, which checks that the outline closes.
      EXPECT_EQ(sides[i]->end2.Get(), sides[(i + 1) % 4]->end1.Get()) << kind.name << " " << i;
      // This checks the order of the corners, which the unordered comparison after the loop cannot
      // see; that one adds the exact coordinates.
      EXPECT_LE((firsts[i]->position() - wanted[i]).length().value, 1e-9) << kind.name << " " << i;
    }
    TPExpectSamePoints(firsts, wanted, kind.name);
    // The straight image measures as the polygon on the transformed corners.
    const double scale = (kind.map(s_point(1, 0)) - kind.map(s_point(0, 0))).length().value;
    // Length grows with the scale itself, by 3 for the dilatation. The absolute value is on the
    // source alone, so the image's perimeter must come out non-negative.
    EXPECT_NEAR(TPValue(image->SymbolicPerimeter()),
                scale * std::abs(TPValue(source->SymbolicPerimeter())), 1e-9)
        << kind.name;
    // Area grows with the square of the scale, and its sign must agree with the source's for each
    // transform.
    EXPECT_NEAR(TPValue(image->SymbolicArea()), scale * scale * TPValue(source->SymbolicArea()),
                1e-9)
        << kind.name;
  }
}

}  // namespace
