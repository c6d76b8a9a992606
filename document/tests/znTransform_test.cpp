// Transform items and the making of their images: placement, the items made per kind, their
// draw order and display properties, the source and image lists, and the reader's pairs.
#include <gtest/gtest.h>

#include <cmath>

#include "document/TransformObjectCreationHandler.h"
#include "document/items/znConic.h"
#include "document/items/znLabel.h"
#include "document/items/znPolygon.h"
#include "document/items/znTransform.h"
#include "document/tests/support/DocFigure.h"

namespace {

class TransformTest : public DocFigure {
 protected:
  std::shared_ptr<znRotation> Rotation(const std::shared_ptr<znPoint>& centre, double angle) {
    const gobject_ptr object =
        Engine().add_rotation(centre->GetGeometry().Get(), SymScalar(ZQReal(angle)));
    auto item = std::make_shared<znRotation>(object, centre, nullptr);
    document.AddItem(item);
    return item;
  }
  // Places from the top of the draw order; -1 when absent.
  int FromTop(const znItem* item) {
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
  const auto dilation = std::make_shared<znDilation>(dilatation, centre, nullptr);
  const auto line = Segment(a, b);
  const auto reflection =
      std::make_shared<znReflection>(Engine().add_reflection(line->GetGeometry().Get()), line);
  { znDocResolveConstraints lock(&document); }
  for (const std::shared_ptr<znAttachedItem>& item :
       std::vector<std::shared_ptr<znAttachedItem>>{rotation, dilation}) {
    const s_point at = item->GetPosition(false);
    EXPECT_NEAR(at.x.value, 1.8, 1e-12);
    EXPECT_NEAR(at.y.value, 3.2, 1e-12);
  }
  const s_point mirrorAt = reflection->GetPosition(false);
  const s_point lineAt = Position(line);
  EXPECT_NEAR((mirrorAt - lineAt).length().value, 0, 1e-12);
  EXPECT_TRUE(reflection->UsesMirrorLine(line->GetGeometry()));
  EXPECT_FALSE(reflection->UsesMirrorLine(a->GetGeometry()));
  // The rotation's value is the engine's angle, in mode 1 its number.
  EXPECT_EQ(rotation->GetValueMode(), 1);
  EXPECT_EQ(dilation->GetValueMode(), 0);
  EXPECT_EQ(dilation->GetValueText(), "2");
  // A reflection refuses a transformation of another kind and keeps its own.
  EXPECT_FALSE(reflection->ReplaceGeometry(rotation->GetGeometry()));
  // A rotation handed a dilatation keeps its own and answers true.
  EXPECT_TRUE(rotation->ReplaceGeometry(dilatation));
  EXPECT_NE(rotation->GetGeometry().Get(), dilatation.Get());
}

TEST_F(TransformTest, APointsImageIsAPointItemWithALabelAndNoOtherMoveInTheDrawOrder) {
  const auto centre = Point(0, 0), p = Point(1, 0), q = Point(3, 0);
  const auto rotation = Rotation(centre, M_PI / 2);
  // q has a label of its own; p has none.
  auto label = std::make_shared<znLabel>();
  document.AddItem(label);
  label->SetParent(q, 0);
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
    const auto source = rotation->sources[i].item.lock();
    EXPECT_TRUE(source == p || source == q);
    const s_point from = Position(source), to = Position(image);
    EXPECT_NEAR(to.x.value, -from.y.value, 1e-9);
    EXPECT_NEAR(to.y.value, from.x.value, 1e-9);
    const auto imageLabel =
        std::dynamic_pointer_cast<znLabel>(document.FindLabelForPoint(image).lock());
    ASSERT_NE(imageLabel, nullptr);
    EXPECT_EQ(imageLabel->GetDisplayProperties()->IsSet(znDisplayPropertyMask{DP_LINE_WIDTH}),
              source == q);
    EXPECT_EQ(FromTop(imageLabel.get()) + 1, FromTop(image.get()));
  }
}

TEST_F(TransformTest, APentagonsImageMovesTenPlacesDownAndCopiesItsProperties) {
  const auto centre = Point(10, 0);
  std::vector<gobject_ptr> corners, imageCorners;
  for (int i = 0; i < 5; ++i) {
    const double angle = 2 * M_PI * i / 5;
    corners.push_back(Point(std::cos(angle), std::sin(angle))->GetGeometry());
    imageCorners.push_back(Point(20 + std::cos(angle), std::sin(angle))->GetGeometry());
  }
  const auto pentagon = document.LoadPolygon(corners, {});
  ASSERT_NE(pentagon, nullptr);
  pentagon->GetDisplayProperties()->SetLineWidth(7);
  const auto rotation = Rotation(centre, 1.0);
  for (int i = 0; i < 12; ++i) Point(30 + i, 20);
  // The notice of the pentagon's image, as the engine gives it for a created polygon.
  std::vector<gobject*> list;
  for (const auto& c : imageCorners) list.push_back(c.Get());
  const gobject_ptr made = Engine().add_polygon(list);
  ASSERT_TRUE(made);
  TransformObjectCreationHandler handler(&document, rotation);
  handler.object_created(pentagon->GetGeometry(), made);
  const auto image = std::dynamic_pointer_cast<znPolygon>(rotation->images.at(0).item.lock());
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(FromTop(image.get()), 10);
  EXPECT_EQ(image->GetDisplayProperties()->GetLineWidth(0), 7);
  EXPECT_EQ(rotation->sources.at(0).item.lock(), pentagon);
}

TEST_F(TransformTest, ASegmentsImageRecordsItsEndsAsEntriesOfTheirOwn) {
  const auto centre = Point(0, 0), a = Point(1, 0), b = Point(2, 1);
  const auto ab = Segment(a, b);
  ab->GetDisplayProperties()->SetLineWidth(3);
  const auto rotation = Rotation(centre, M_PI);
  for (int i = 0; i < 6; ++i) Point(30 + i, 20);
  document.ApplyTransformToItems(rotation, {ab});
  std::shared_ptr<znLineSegment> image;
  int explicitEntries = 0;
  for (const auto& record : rotation->images) {
    if (auto segment = std::dynamic_pointer_cast<znLineSegment>(record.item.lock()))
      image = segment;
    explicitEntries += record.explicitFlag ? 1 : 0;
  }
  ASSERT_NE(image, nullptr);
  // Only the segment was flagged; its ends' images are not explicit.
  EXPECT_EQ(explicitEntries, 1);
  EXPECT_EQ(rotation->images.size(), 3u);
  EXPECT_EQ(image->GetDisplayProperties()->GetLineWidth(0), 3);
  EXPECT_EQ(FromTop(image.get()), 4);
}

TEST_F(TransformTest, AConicWhoseSourceIsNoConicItemMakesNoImageButKeepsItsSource) {
  const auto centre = Point(0, 0), f1 = Point(-1, 0), f2 = Point(1, 0), on = Point(0, 2);
  const gobject_ptr conic =
      Engine().add_central_conic(f1->GetGeometry().Get(), f2->GetGeometry().Get(),
                                 on->GetGeometry().Get(), conic_type::ellipse, false);
  ASSERT_TRUE(conic);
  const auto stranger = std::make_shared<FakeConstraint>(conic);
  document.AddItem(stranger);
  const auto rotation = Rotation(centre, 0.5);
  const std::size_t before = DrawOrder().size();
  TransformObjectCreationHandler handler(&document, rotation);
  const gobject_ptr made =
      Engine().add_central_conic(f2->GetGeometry().Get(), f1->GetGeometry().Get(),
                                 on->GetGeometry().Get(), conic_type::ellipse, false);
  handler.object_created(conic, made);
  ASSERT_EQ(rotation->sources.size(), 1u);
  EXPECT_EQ(rotation->sources[0].item.lock(), stranger);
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
  const znItemHandle goneHandle = gone;
  document.itemSet->Remove(gone);
  gone.reset();
  const gobject_ptr t = rotation->GetGeometry();
  const auto imageOf = [&](const std::shared_ptr<znItem>& item) {
    return Engine().find_object_for_symbolic(*t, *item->GetGeometry());
  };
  // Unflagged, dead and mismatched pairs hand nothing.
  EXPECT_FALSE(document.InsertImagePairs({{a, false}, {goneHandle, true}, {circle, true}},
                                         {{b, true}, {c, true}, {d, true}}, t));
  EXPECT_EQ(imageOf(a), nullptr);
  // The walk stops at the shorter list; the first list's objects are the sources.
  EXPECT_TRUE(
      document.InsertImagePairs({{a, true}, {c, true}, {e, true}}, {{b, true}, {d, true}}, t));
  EXPECT_EQ(imageOf(a), b->GetGeometry().Get());
  EXPECT_EQ(imageOf(c), d->GetGeometry().Get());
  EXPECT_EQ(imageOf(e), nullptr);
  // The reader's transform joins the items only when a pair reached the engine.
  const auto stored = std::make_shared<znRotation>(t, centre, nullptr);
  EXPECT_FALSE(document.AddTransformItem(stored, t, {{a, false}}, {{b, false}}));
  EXPECT_FALSE(Alive(stored));
  EXPECT_TRUE(document.AddTransformItem(stored, t, {{e, true}}, {{d, true}}));
  EXPECT_TRUE(Alive(stored));
}

}  // namespace
