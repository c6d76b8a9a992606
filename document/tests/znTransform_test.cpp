// Transform items and the making of their images: placement, the items made per kind, their
// draw order and display properties, the source and image lists, the reader's pairs, and the
// images of n-gons, polygons and circle envelopes.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "document/TransformObjectCreationHandler.h"
#include "document/items/znConic.h"
#include "document/items/znItemCast.h"
#include "document/items/znLabel.h"
#include "document/items/znLocus.h"
#include "document/items/znNgon.h"
#include "document/items/znPolygon.h"
#include "document/items/znTransform.h"
#include "document/tests/support/DocFigure.h"
#include "engine/simplify/Graph.h"
#include "geometry/solver/gcurvilinear_polygon.h"
#include "geometry/solver/gngon.h"
#include "geometry/solver/gobject_cast.h"
#include "geometry/symbolic/SymGLocus.h"

namespace {

// Builds small figures in a document, takes their images under rotations, dilations, reflections
// and translations, and checks the items, the engine's objects and the draw order that result.
// Images come about through ApplyTransformToItems, through a creation notice given straight to the
// handler, or as stored pairs handed to the engine; the first two record what they did in the
// transform's sources and images. Constraints are resolved, by a scoped lock or by Settle, before
// computed positions are compared. The fixture's helpers are made public here because the table of
// transform kinds builds its figures from lambdas outside the class.
class TransformTest : public DocFigure {
 public:
  using DocFigure::Add;
  using DocFigure::Engine;
  using DocFigure::Point;
  using DocFigure::Segment;
  // The angle is in radians and goes to the engine as a symbolic number. The item joins the
  // document at once but nothing is resolved here, so a caller that reads positions has to settle
  // the figure first.
  std::shared_ptr<znRotation> Rotation(const std::shared_ptr<znPoint>& centre, double angle) {
    const gobject_ptr object =
        Engine().add_rotation(centre->GetGeometry().Get(), SymScalar(ZQReal(angle)));
    auto item = std::make_shared<znRotation>(object, centre, nullptr);
    document.AddItem(item);
    return item;
  }
  // Places from the top of the draw order; -1 when absent.
  int FromTop(const znItem* item) {
    // The order runs from bottom to top, so the index is turned round: of three entries the last
    // answers 0 and the first answers 2. A larger number means further down.
    const auto order = DrawOrder();
    for (std::size_t i = 0; i < order.size(); ++i)
      if (order[order.size() - 1 - i] == item) return static_cast<int>(i);
    return -1;
  }
  static s_point Position(const std::shared_ptr<znItem>& item) {
    s_vector v(0, 0);
    item->GetNumericPosition(v);
    return v;
  }
};

TEST_F(TransformTest, CentralTransformsSitBesideTheirCentreAndTheOthersOnTheirParent) {
  const auto centre = Point(2, 3), a = Point(0, 0), b = Point(4, 0);
  const auto rotation = Rotation(centre, M_PI / 2);
  const gobject_ptr dilatation =
      Engine().add_dilatation(centre->GetGeometry().Get(), SymScalar(ZQReal(2)));
  // This item and the reflection below are not added to the document; they answer for their
  // position and value from their parent and engine object alone.
  const auto dilation = std::make_shared<znDilation>(dilatation, centre, nullptr);
  const auto line = Segment(a, b);
  const auto reflection =
      std::make_shared<znReflection>(Engine().add_reflection(line->GetGeometry().Get()), line);
  { znDocResolveConstraints lock(&document); }
  for (const std::shared_ptr<znAttachedItem>& item :
       std::vector<std::shared_ptr<znAttachedItem>>{rotation, dilation}) {
    const s_point at = item->GetPosition(false);
    // The centre is at (2, 3), and the item sits 0.2 to the left of it and 0.2 above.
    EXPECT_NEAR(at.x.value, 1.8, 1e-12);
    EXPECT_NEAR(at.y.value, 3.2, 1e-12);
  }
  const s_point mirrorAt = reflection->GetPosition(false);
  const s_point lineAt = Position(line);
  // A reflection has no such offset: it reports the very position of its mirror line.
  EXPECT_NEAR((mirrorAt - lineAt).length().value, 0, 1e-12);
  EXPECT_TRUE(reflection->UsesMirrorLine(line->GetGeometry()));
  // Being an end point of the mirror line is not enough; the geometry asked about has to be the
  // line.
  EXPECT_FALSE(reflection->UsesMirrorLine(a->GetGeometry()));
  // The rotation's value is the engine's angle, in mode 1 its number.
  EXPECT_EQ(rotation->GetValueMode(), 1);
  EXPECT_EQ(dilation->GetValueMode(), 0);
  EXPECT_EQ(dilation->GetValueText(), "2");
  // A reflection refuses a transformation of another kind and keeps its own.
  EXPECT_FALSE(reflection->ReplaceGeometry(rotation->GetGeometry()));
  // A rotation handed a dilatation keeps its own and answers true.
  EXPECT_TRUE(rotation->ReplaceGeometry(dilatation));
  // A true answer from ReplaceGeometry therefore does not prove that the geometry was replaced;
  // compare the pointers to find out.
  EXPECT_NE(rotation->GetGeometry().Get(), dilatation.Get());
}

TEST_F(TransformTest, APointsImageIsAPointItemWithALabelAndNoOtherMoveInTheDrawOrder) {
  const auto centre = Point(0, 0), p = Point(1, 0), q = Point(3, 0);
  const auto rotation = Rotation(centre, M_PI / 2);
  // q has a label of its own; p has none.
  auto label = std::make_shared<znLabel>();
  document.AddItem(label);
  label->SetParent(q, 0);
  // The width serves as a marker: it shows later which image label took its properties from a
  // source label.
  label->GetDisplayProperties()->SetLineWidth(5);
  const std::size_t before = DrawOrder().size();
  document.ApplyTransformToItems(rotation, {p, q});
  { znDocResolveConstraints lock(&document); }
  ASSERT_EQ(rotation->sources.size(), 2u);
  ASSERT_EQ(rotation->images.size(), 2u);
  const auto order = DrawOrder();
  // Each image: a point on top of the order, then its label above it.
  EXPECT_EQ(order.size(), before + 4);
  for (int i = 0; i < 2; ++i) {
    const auto image = std::dynamic_pointer_cast<znPoint>(rotation->images[i].item.lock());
    ASSERT_NE(image, nullptr);
    EXPECT_TRUE(rotation->images[i].explicitFlag);
    // Which source comes first is left open, but entry i of the sources belongs to entry i of the
    // images.
    const auto source = rotation->sources[i].item.lock();
    EXPECT_TRUE(source == p || source == q);
    const s_point from = Position(source), to = Position(image);
    // A quarter turn about the origin takes (x, y) to (-y, x), so q at (3, 0) lands on (0, 3).
    EXPECT_NEAR(to.x.value, -from.y.value, 1e-9);
    EXPECT_NEAR(to.y.value, from.x.value, 1e-9);
    const auto imageLabel =
        std::dynamic_pointer_cast<znLabel>(document.FindLabelForPoint(image).lock());
    ASSERT_NE(imageLabel, nullptr);
    // The line width is set on a label only where the source had a label to copy from, which holds
    // for q and not for p.
    EXPECT_EQ(imageLabel->GetDisplayProperties()->IsSet(znDisplayPropertyMask{DP_LINE_WIDTH}),
              source == q);
    EXPECT_EQ(FromTop(imageLabel.get()) + 1, FromTop(image.get()));
  }
}

// Each image of one point, under one transform after another, takes the first primed name no
// object bears, and the engine knows it by that name: a later rename to it is refused.
TEST_F(TransformTest, ThePointsImagesTakeTheFirstFreePrimedNames) {
  const auto p = Point(1, 0), taken = Point(5, 5), other = Point(2, 2);
  // A name with two primes is occupied beforehand, so the second image has to skip it and take
  // three primes, and the third image takes four.
  ASSERT_TRUE(document.SetObjectName(p->GetGeometry().Get(), "A", false));
  ASSERT_TRUE(document.SetObjectName(taken->GetGeometry().Get(), "A''", false));
  const std::vector<std::wstring> expected = {L"A'", L"A'''", L"A''''"};
  for (std::size_t i = 0; i < expected.size(); ++i) {
    // The centre moves up by one on each pass, so p is turned by a different rotation each time
    // and gets a new image.
    const auto rotation = Rotation(Point(0, static_cast<double>(i)), M_PI / 3);
    document.ApplyTransformToItems(rotation, {p});
    ASSERT_EQ(rotation->images.size(), 1u);
    const auto image = rotation->images[0].item.lock();
    ASSERT_TRUE(image);
    const gobject* object = image->GetGeometry().Get();
    EXPECT_EQ(object->name().ToString(), expected[i]) << i;
    // The name is checked in the engine's index as well as on the object, since a name missing
    // from the index could be given out twice.
    EXPECT_EQ(Engine().objects_by_name().find(expected[i]), object) << i;
    EXPECT_FALSE(document.SetObjectName(other->GetGeometry().Get(), expected[i], false)) << i;
  }
  // The source's own name and the other point's stay as they were.
  EXPECT_EQ(p->GetGeometry()->name().ToString(), L"A");
  EXPECT_EQ(taken->GetGeometry()->name().ToString(), L"A''");
}

TEST_F(TransformTest, APentagonsImageMovesTenPlacesDownAndCopiesItsProperties) {
  const auto centre = Point(10, 0);
  std::vector<gobject_ptr> corners, imageCorners;
  for (int i = 0; i < 5; ++i) {
    const double angle = 2 * M_PI * i / 5;
    corners.push_back(Point(std::cos(angle), std::sin(angle))->GetGeometry());
    // These corners are the first set moved by 20, not what the rotation would give. The handler
    // takes the pair it is told about and does not compare the shapes, so any second pentagon will
    // do.
    imageCorners.push_back(Point(20 + std::cos(angle), std::sin(angle))->GetGeometry());
  }
  const auto pentagon = document.LoadPolygon(corners, {});
  ASSERT_NE(pentagon, nullptr);
  pentagon->GetDisplayProperties()->SetLineWidth(7);
  const auto rotation = Rotation(centre, 1.0);
  // Twelve more points go on top, so that there is room to move the image down ten places without
  // reaching the bottom.
  for (int i = 0; i < 12; ++i) Point(30 + i, 20);
  // The notice of the pentagon's image, as the engine gives it for a created polygon.
  std::vector<gobject*> list;
  // The engine takes bare pointers here; the handles in imageCorners keep the corners referenced
  // meanwhile.
  for (const auto& c : imageCorners) list.push_back(c.Get());
  const gobject_ptr made = Engine().add_polygon(list);
  ASSERT_TRUE(made);
  TransformObjectCreationHandler handler(&document, rotation);
  // The notice is given by hand, so this tests the handler's own work apart from the engine's
  // making of images.
  handler.object_created(pentagon->GetGeometry(), made);
  const auto image = std::dynamic_pointer_cast<znPolygon>(rotation->images.at(0).item.lock());
  ASSERT_NE(image, nullptr);
  // Ten items lie above the image, so it neither stays on top nor sinks beneath all the points
  // added before it.
  EXPECT_EQ(FromTop(image.get()), 10);
  EXPECT_EQ(image->GetDisplayProperties()->GetLineWidth(0), 7);
  EXPECT_EQ(rotation->sources.at(0).item.lock(), pentagon);
}

TEST_F(TransformTest, ASegmentsImageRecordsItsEndsAsEntriesOfTheirOwn) {
  const auto centre = Point(0, 0), a = Point(1, 0), b = Point(2, 1);
  const auto ab = Segment(a, b);
  ab->GetDisplayProperties()->SetLineWidth(3);
  const auto rotation = Rotation(centre, M_PI);
  // Filler points again, so that the image's place in the order is not limited by a short list.
  for (int i = 0; i < 6; ++i) Point(30 + i, 20);
  document.ApplyTransformToItems(rotation, {ab});
  std::shared_ptr<znLineSegment> image;
  int explicitEntries = 0;
  for (const auto& record : rotation->images) {
    // The segment's record may stand anywhere among the records, so it is found by its type and
    // not by its index.
    if (auto segment = std::dynamic_pointer_cast<znLineSegment>(record.item.lock()))
      image = segment;
    explicitEntries += record.explicitFlag ? 1 : 0;
  }
  ASSERT_NE(image, nullptr);
  // Only the segment was flagged; its ends' images are not explicit.
  EXPECT_EQ(explicitEntries, 1);
  // One record for the segment and one for each of its two ends.
  EXPECT_EQ(rotation->images.size(), 3u);
  EXPECT_EQ(image->GetDisplayProperties()->GetLineWidth(0), 3);
  // A segment moves down less far than a polygon: four items stay above it.
  EXPECT_EQ(FromTop(image.get()), 4);
}

TEST_F(TransformTest, AConicWhoseSourceIsNoConicItemMakesNoImageButKeepsItsSource) {
  const auto centre = Point(0, 0), f1 = Point(-1, 0), f2 = Point(1, 0), on = Point(0, 2);
  const gobject_ptr conic =
      Engine().add_central_conic(f1->GetGeometry().Get(), f2->GetGeometry().Get(),
                                 on->GetGeometry().Get(), conic_type::ellipse, false);
  ASSERT_TRUE(conic);
  // The engine object is a true conic, but the item that holds it is of another class, so there is
  // no conic item to copy from.
  const auto stranger = std::make_shared<FakeConstraint>(conic);
  document.AddItem(stranger);
  const auto rotation = Rotation(centre, 0.5);
  const std::size_t before = DrawOrder().size();
  TransformObjectCreationHandler handler(&document, rotation);
  // The same foci in the other order stand in for the image; the handler is only told that this
  // object was created from the first.
  const gobject_ptr made =
      Engine().add_central_conic(f2->GetGeometry().Get(), f1->GetGeometry().Get(),
                                 on->GetGeometry().Get(), conic_type::ellipse, false);
  handler.object_created(conic, made);
  ASSERT_EQ(rotation->sources.size(), 1u);
  EXPECT_EQ(rotation->sources[0].item.lock(), stranger);
  // The image entry is still appended, with an empty handle. Leaving it out would shift later
  // entries, and sources and images are matched by index.
  ASSERT_EQ(rotation->images.size(), 1u);
  EXPECT_EQ(rotation->images[0].item.lock(), nullptr);
  EXPECT_EQ(DrawOrder().size(), before);
  // A second run appends to both lists.
  const auto point = Point(1, 1);
  handler.object_created(point->GetGeometry(), Engine().add_point_xy(Real(5), Real(5), false));
  EXPECT_EQ(rotation->sources.size(), 2u);
  EXPECT_EQ(rotation->images.size(), 2u);
}

TEST_F(TransformTest, ImagePairsReachTheEngineForLiveExplicitPairsOnly) {
  const auto centre = Point(0, 0);
  const auto rotation = Rotation(centre, 0.5);
  const auto a = Point(1, 0), b = Point(0, 1), c = Point(2, 0), d = Point(0, 2), e = Point(3, 0);
  const auto circle =
      Add<znCircle>(Engine().add_circle(a->GetGeometry().Get(), c->GetGeometry().Get(), false));
  std::shared_ptr<znPoint> gone = Point(9, 9);
  // The handle is taken while the item lives; after the item is removed and the last local pointer
  // is reset, it serves as the dead entry of a pair.
  const znItemHandle goneHandle = gone;
  document.itemSet->Remove(gone);
  gone.reset();
  const gobject_ptr t = rotation->GetGeometry();
  // Asks the engine which object it holds as the image of the item under this transform; null
  // means that no pair was handed over.
  const auto imageOf = [&](const std::shared_ptr<znItem>& item) {
    return Engine().find_object_for_symbolic(*t, *item->GetGeometry());
  };
  // Unflagged, dead and mismatched pairs hand nothing.
  EXPECT_FALSE(document.InsertImagePairs({{a, false}, {goneHandle, true}, {circle, true}},
                                         {{b, true}, {c, true}, {d, true}}, t));
  // The first pair fails although b is flagged: a is not, and both sides must be. The circle fails
  // because its partner is a point.
  EXPECT_EQ(imageOf(a), nullptr);
  // The walk stops at the shorter list; the first list's objects are the sources.
  EXPECT_TRUE(
      document.InsertImagePairs({{a, true}, {c, true}, {e, true}}, {{b, true}, {d, true}}, t));
  EXPECT_EQ(imageOf(a), b->GetGeometry().Get());
  EXPECT_EQ(imageOf(c), d->GetGeometry().Get());
  // The third source has no partner in the shorter list, so it stays without an image.
  EXPECT_EQ(imageOf(e), nullptr);
  // The reader's transform joins the items only when a pair reached the engine.
  const auto stored = std::make_shared<znRotation>(t, centre, nullptr);
  EXPECT_FALSE(document.AddTransformItem(stored, t, {{a, false}}, {{b, false}}));
  EXPECT_FALSE(Alive(stored));
  // One accepted pair is enough for the item to join. The source e was left over above, and d may
  // be named again although it is already the image of c.
  EXPECT_TRUE(document.AddTransformItem(stored, t, {{e, true}}, {{d, true}}));
  EXPECT_TRUE(Alive(stored));
}

// Each kind of transform over items of a fresh part of the figure, and where it takes a point.
struct ShapeImageCase {
  const char* name;
  // Builds the transform together with its parents in the running test's figure, so each pass gets
  // fresh parents.
  std::function<std::shared_ptr<znTransform>(TransformTest&)> make;
  // Plain arithmetic that must describe the same transform as the maker. It uses nothing from the
  // engine, so it gives an independent answer to compare with.
  std::function<s_point(const s_point&)> map;
};

// Three of the kinds keep lengths and the dilation triples them, so the area checks cover a scale
// other than 1.
const ShapeImageCase kShapeImageCases[] = {
    {"rotation",
     [](TransformTest& f) -> std::shared_ptr<znTransform> {
       // A quarter turn about (-1, 1): the point (3, 2) is 4 right and 1 up from the centre, so it
       // goes to 1 left and 4 up, at (-2, 5).
       return f.Rotation(f.Point(-1, 1), M_PI / 2);
     },
     [](const s_point& p) { return s_point(-1 - (p.y.value - 1), 1 + (p.x.value + 1)); }},
    {"dilation",
     [](TransformTest& f) -> std::shared_ptr<znTransform> {
       // Factor 3 about (1, 0): the point (3, 2) is 2 right and 2 up from the centre, so it goes
       // to (7, 6).
       const auto c = f.Point(1, 0);
       return std::make_shared<znDilation>(
           f.Engine().add_dilatation(c->GetGeometry().Get(), SymScalar(ZQReal(3))), c, nullptr);
     },
     [](const s_point& p) { return s_point(1 + 3 * (p.x.value - 1), 3 * p.y.value); }},
    {"reflection",
     [](TransformTest& f) -> std::shared_ptr<znTransform> {
       // The mirror lies along the y axis, so just the sign of x changes: (3, 2) goes to (-3, 2).
       const auto mirror = f.Segment(f.Point(0, -5), f.Point(0, 5));
       return std::make_shared<znReflection>(f.Engine().add_reflection(mirror->GetGeometry().Get()),
                                             mirror);
     },
     [](const s_point& p) { return s_point(-p.x.value, p.y.value); }},
    {"translation",
     [](TransformTest& f) -> std::shared_ptr<znTransform> {
       // The vector runs from the origin to (2, -3), so (3, 2) goes to (5, -1).
       const auto a = f.Point(0, 0), b = f.Point(2, -3);
       const auto vector = f.Add<znVector>(
           f.Engine().add_vector(a->GetGeometry().Get(), b->GetGeometry().Get(), false));
       return std::make_shared<znTranslation>(
           f.Engine().add_translation(vector->GetGeometry().Get()), vector);
     },
     [](const s_point& p) { return s_point(p.x.value + 2, p.y.value - 3); }},
};

// Every wanted point is the place of exactly one of the items.
void ExpectSamePlaces(const std::vector<znItemHandle>& items, const std::vector<s_point>& wanted,
                      const char* kind) {
  // Equal sizes matter as much as the search below: with distinct wanted points, each found once,
  // they leave no item over at some other place.
  ASSERT_EQ(items.size(), wanted.size()) << kind;
  for (const s_point& w : wanted) {
    int found = 0;
    for (const znItemHandle& handle : items) {
      const auto item = handle.lock();
      ASSERT_NE(item, nullptr) << kind;
      s_vector at(0, 0);
      item->GetNumericPosition(at);
      // The comparison adds 1 for an item within the tolerance, so two items on one spot give 2
      // and fail just as a missing one does.
      found += (s_point(at) - w).length().value < 1e-9;
    }
    EXPECT_EQ(found, 1) << kind << " at " << w.x.value << ", " << w.y.value;
  }
}

TEST_F(TransformTest, ASquareNgonsImageIsAnNgonItemOnTheImagesOfItsVertices) {
  for (const ShapeImageCase& kind : kShapeImageCases) {
    // The corner is 2 away from the centre, so the square has an area of 8.
    const auto centre = Point(1, 2), corner = Point(3, 2);
    const auto square =
        std::dynamic_pointer_cast<znNgon>(document.AddNGon(centre, corner, Real(4)));
    ASSERT_NE(square, nullptr) << kind.name;
    const std::shared_ptr<znTransform> transform = kind.make(*this);
    document.AddItem(transform);
    { znDocResolveConstraints lock(&document); }
    std::vector<s_point> wanted;
    // The vertices are made by the engine, so their places are read after the constraints are
    // resolved and before the transform is applied.
    for (const znItemHandle& vertex : square->pointMembers)
      wanted.push_back(kind.map(Position(vertex.lock())));
    Engine().clear_flags();
    document.ApplyTransformToItems(transform, {square});
    { znDocResolveConstraints lock(&document); }
    std::shared_ptr<znNgon> image;
    for (const auto& record : transform->images)
      if (auto ngon = std::dynamic_pointer_cast<znNgon>(record.item.lock())) {
        // The pointer must still be empty here; a second n-gon among the records would fail the
        // test. Records of other types are passed over.
        EXPECT_EQ(image, nullptr) << kind.name << ": one n-gon image";
        image = ngon;
        EXPECT_TRUE(record.explicitFlag) << kind.name;
      }
    ASSERT_NE(image, nullptr) << kind.name;
    EXPECT_EQ(image->GetCountText(), "4") << kind.name;
    EXPECT_TRUE(image->GetCompanion()) << kind.name;
    EXPECT_LE((Position(image->centre.lock()) - kind.map(Position(centre))).length().value, 1e-9)
        << kind.name;
    ExpectSamePlaces(image->pointMembers, wanted, kind.name);
    EXPECT_EQ(image->segmentMembers.size(), 4u) << kind.name;
    // The sides have to be live segment items, not just entries in the list.
    for (const znItemHandle& side : image->segmentMembers)
      EXPECT_NE(AsPtr<znLineSegment>(side.lock()), nullptr) << kind.name;
    const auto* a = As<gngon>(square->GetGeometry().Get());
    const auto* b = As<gngon>(image->GetGeometry().Get());
    ASSERT_TRUE(a && b) << kind.name;
    // The length of the image of a unit segment gives the scale: 1 for the three rigid kinds and 3
    // for the dilation. Areas grow by its square, so the square's 8 becomes 72.
    const double scale = (kind.map(s_point(1, 0)) - kind.map(s_point(0, 0))).length().value;
    EXPECT_NEAR(b->area(), scale * scale * a->area(), 1e-9) << kind.name;
  }
}

TEST_F(TransformTest, APolygonsImageIsAPolygonItemOnTheImagesOfItsCorners) {
  for (const ShapeImageCase& kind : kShapeImageCases) {
    std::vector<gobject_ptr> corners;
    std::vector<s_point> wanted;
    // An uneven quadrilateral of area 4, so that corners landing in each other's places would be
    // noticed more easily than with a square. The dilation makes its area 36.
    for (const auto& [x, y] : {std::pair{0, 0}, {2, 0}, {2, 1}, {0, 3}}) {
      corners.push_back(Point(x, y)->GetGeometry());
      // The wanted places come from the given coordinates, so they do not depend on what the
      // document reports for the source corners.
      wanted.push_back(kind.map(s_point(x, y)));
    }
    const auto polygon = document.LoadPolygon(corners, {});
    ASSERT_NE(polygon, nullptr) << kind.name;
    const std::shared_ptr<znTransform> transform = kind.make(*this);
    document.AddItem(transform);
    { znDocResolveConstraints lock(&document); }
    Engine().clear_flags();
    document.ApplyTransformToItems(transform, {polygon});
    { znDocResolveConstraints lock(&document); }
    std::shared_ptr<znPolygon> image;
    for (const auto& record : transform->images)
      if (auto made = std::dynamic_pointer_cast<znPolygon>(record.item.lock())) image = made;
    ASSERT_NE(image, nullptr) << kind.name;
    const auto* shape = As<gcurvilinear_polygon>(image->GetGeometry().Get());
    ASSERT_NE(shape, nullptr) << kind.name;
    // The image's corners are read from the engine polygon and then looked up as items. A corner
    // without an item gives an empty handle, which ExpectSamePlaces reports as a failure.
    gob_list firsts;
    shape->collect_members(firsts);
    std::vector<znItemHandle> items;
    firsts.for_each([&](gobject& o) { items.push_back(document.FindItem(&o, false)); });
    ExpectSamePlaces(items, wanted, kind.name);
    const auto* source = As<gcurvilinear_polygon>(polygon->GetGeometry().Get());
    const double scale = (kind.map(s_point(1, 0)) - kind.map(s_point(0, 0))).length().value;
    EXPECT_NEAR(shape->polygon_area(), scale * scale * source->polygon_area(), 1e-9) << kind.name;
  }
}

TEST_F(TransformTest, ACircleEnvelopesImageIsALocusOfTheSameBranchWhereTheTransformPutsIt) {
  // One name per kind, so each pass sweeps its own variable and the circles of earlier passes do
  // not depend on it.
  const wchar_t* names[] = {L"s", L"u", L"v", L"w"};
  int named = 0;
  for (const ShapeImageCase& kind : kShapeImageCases) {
    // The circle about (s, 1) through (s + 1, 1): its envelope's branches are y = 2 and y = 0.
    const SymScalar s = UserVariable(names[named++ % 4], 0);
    const auto centre = Point(0, 1), through = Point(1, 1);
    // Both points are tied to s with a constant distance of 1, so the circle keeps its radius
    // while it slides along y = 1.
    Engine().add_coordinate(centre->GetGeometry().Get(), s, Real(1));
    Engine().add_coordinate(through->GetGeometry().Get(), s + Real(1), Real(1));
    const auto circle = Add<znCircle>(
        Engine().add_circle(centre->GetGeometry().Get(), through->GetGeometry().Get(), false));
    Settle();
    ASSERT_NE(document.AddLocus(circle, s, ZQReal(-2), ZQReal(2), false), nullptr) << kind.name;
    std::vector<std::shared_ptr<znLocus>> envelopes;
    // AddLocus returns a single item although two branches are made, so both are gathered from the
    // draw order by the circle they trace.
    for (const auto& item : document.itemSet->drawOrder.Entries())
      if (auto locus = std::dynamic_pointer_cast<znLocus>(item);
          locus && locus->GetTracedPoint() == circle->GetGeometry().Get())
        envelopes.push_back(locus);
    ASSERT_EQ(envelopes.size(), 2u) << kind.name;
    const std::shared_ptr<znTransform> transform = kind.make(*this);
    document.AddItem(transform);
    Settle();
    for (const auto& envelope : envelopes) {
      SCOPED_TRACE(std::string(kind.name) + ", branch " + std::to_string(envelope->locusKind));
      Engine().clear_flags();
      // The transform is used for both branches. Without this, the search below could still pick
      // up the image of the first branch when it looks for the second.
      transform->images.clear();
      document.ApplyTransformToItems(transform, {envelope});
      Settle();
      std::shared_ptr<znLocus> image;
      for (const auto& record : transform->images)
        if (auto made = std::dynamic_pointer_cast<znLocus>(record.item.lock())) image = made;
      ASSERT_NE(image, nullptr);
      // The image must be an item of its own and not the envelope recorded again.
      ASSERT_NE(image, envelope);
      // The item tells the side its curve follows (0 for the engine's branch 1), as the
      // envelope it came from does.
      const auto side = [](const znLocus& locus) {
        const auto* curve = dynamic_cast<const SymGCircleEnvelope*>(locus.GetGeometry().Get());
        // Branch 1 of the engine is kind 0 of the item and the other branch is kind 1. A curve of
        // another type gives -1, which matches neither.
        return curve ? (curve->Branch() == 1 ? 0 : 1) : -1;
      };
      EXPECT_EQ(side(*envelope), envelope->locusKind);
      EXPECT_EQ(side(*image), image->locusKind);
      // The image keeps the range of s that the envelope was made with.
      EXPECT_EQ(image->domainMinimum.value, -2);
      EXPECT_EQ(image->domainMaximum.value, 2);
      // Each point of the image is the transform's image of the envelope's point there.
      ASSERT_TRUE(envelope->parametricValid && image->parametricValid);
      const std::unique_ptr<Graph> from = envelope->MakeGraph(), to = image->MakeGraph();
      ASSERT_TRUE(from && to);
      // The samples lie inside the range from -2 to 2. Both curves are read at the same t, so the
      // image must follow the source value by value and not merely cover the same line. Under the
      // dilation, the point (0.5, 2) of the upper branch must give (-0.5, 6).
      for (double t : {-1.5, 0.0, 0.5, 1.75}) {
        const s_point source(from->X(ZQReal(t)), from->Y(ZQReal(t)));
        const s_point wanted = kind.map(source);
        EXPECT_NEAR(to->X(ZQReal(t)).value, wanted.x.value, 1e-9) << t;
        EXPECT_NEAR(to->Y(ZQReal(t)).value, wanted.y.value, 1e-9) << t;
      }
    }
  }
}

}  // namespace
