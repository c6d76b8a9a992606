// Tests of the mechanics input renderers: the mass's disc on its point with the value below it
// by the radius and half the label's diagonal, the moment's body along its line (as long as a
// short segment plus its round ends), their symbolic editors; and the reaction measure's arrow
// left of its label.
#include "render/renderers/znMassImage.h"

#include <gtest/gtest.h>

#include <cmath>

#include "document/items/znDisplayProperties.h"
#include "document/items/znIncidence.h"
#include "document/items/znLine.h"
#include "document/items/znMass.h"
#include "document/items/znMoment.h"
#include "document/items/znReactionForceMeasure.h"
#include "document/results/znValueObject.h"
#include "document/znDoc.h"
#include "engine/parser/AlgebraParser.h"
#include "engine/simplify/SymExpressionObject.h"
#include "geometry/symbolic/SymVector.h"
#include "render/renderers/tests/support/RendererFigure.h"
#include "render/renderers/znMechanicsMeasureImage.h"
#include "render/renderers/znMomentImage.h"
#include "render/renderers/znResultLabel.h"

namespace znMassImage_test {

znValuePtr Value(const wchar_t* text) {
  AlgebraParser parser(1);
  return MakeValueObject(parser.Parse(text, false));
}

class znMassImageTest : public RendererFigure {
 protected:
  // The shapes filed under the index while the renderer draws the item.
  wxRect Filed(znItemImage& image, const std::shared_ptr<znItem>& item, int index) {
    return Record([&] { image.Draw(&dc, &geometry, item); }).GetKeyBounds(index);
  }
  int CharWidth(znItem& item) { return GetItemCharWidth(&dc, &geometry, item); }
  int PointSize(znItem& item) {
    return item.GetDisplayProperties()->GetPointSize(item.GetDisplayCategory());
  }
  znMassImage massImage;
  znMomentImage momentImage;
};

TEST_F(znMassImageTest, TheDiscSitsOnItsPointAndTheValueBelowItClearOfTheDisc) {
  const auto point = Fixed(2, 1);
  Settle();
  const auto mass = document.AddMass(point, Value(L"m"));
  ASSERT_NE(mass, nullptr);
  const auto typed = std::dynamic_pointer_cast<znMass>(mass);
  // The label where the attachment puts it by default: moved by its offset from the point.
  typed->SetPosition(point->GetAnchorPoint(), false);
  const int r = PointSize(*mass) * CharWidth(*mass);
  ASSERT_GT(r, 0);
  const wxPoint centre = geometry.ModelToDevice(point->GetAnchorPoint());
  const wxRect disc = Filed(massImage, mass, 2);
  EXPECT_NEAR(disc.x + disc.width / 2.0, centre.x, 1.5);
  EXPECT_NEAR(disc.y + disc.height / 2.0, centre.y, 1.5);
  EXPECT_NEAR(disc.width, 2 * r, 2);
  const wxRect label = Filed(massImage, mass, 1);
  ASSERT_FALSE(label.IsEmpty());
  EXPECT_GT(label.y, centre.y + r - 2) << "never over the disc";
  // A user's offset moves the label with the zoom, not the disc.
  typed->SetPosition(point->GetAnchorPoint() + s_vector(3, 0), false);
  const wxRect moved = Filed(massImage, mass, 1);
  EXPECT_NEAR(moved.x - label.x, 30, 1.5);
  EXPECT_EQ(Filed(massImage, mass, 2), disc);
  // Its symbolic editor holds the mass's text.
  std::shared_ptr<znItemTarget> target;
  massImage.CreateTarget(target, mass, wxRect(1, 2, 3, 4), 2);
  ASSERT_NE(target, nullptr);
  std::shared_ptr<znEditRequest> request;
  target->CreateEditRequest(request, &document);
  ASSERT_NE(request, nullptr);
  EXPECT_EQ(request->GetKind(), znEditKind::symbolic);
  EXPECT_EQ(request->text, typed->GetMassText());
  EXPECT_EQ(massImage.EditTargetIndex(), 1);
}

TEST_F(znMassImageTest, TheMomentsBodyIsAsLongAsAShortSegmentPlusItsRoundEnds) {
  const double w = 8;
  const struct {
    double length;  // model length of the segment; 10 device pixels a unit
    bool shorter;   // than 6R on the device
  } cases[] = {{1, true}, {40, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.length);
    const auto a = Fixed(-c.length / 2, 0), b = Fixed(c.length / 2, 0);
    const auto segment = Segment(a, b);
    Settle();
    const auto moment = document.AddMoment(segment, Value(L"J"));
    ASSERT_NE(moment, nullptr);
    ASSERT_EQ(CharWidth(*moment), w);
    const double radius = 0.7 * (PointSize(*moment) * w);
    const double body = (c.shorter ? c.length * 10 : 6 * radius) + 2 * radius;
    const wxRect shape = Filed(momentImage, moment, 2);
    EXPECT_NEAR(shape.width, body, 2.5);
    EXPECT_NEAR(shape.height, 2 * radius * 0.75, radius);  // a rounded body, thinner than 2R
    const wxPoint centre = geometry.ModelToDevice(s_point(0, 0));
    EXPECT_NEAR(shape.x + shape.width / 2.0, centre.x, 1.5);
    std::shared_ptr<znItemTarget> target;
    momentImage.CreateTarget(target, moment, wxRect(), 1);
    std::shared_ptr<znEditRequest> request;
    ASSERT_NE(target, nullptr);
    target->CreateEditRequest(request, &document);
    ASSERT_NE(request, nullptr);
    EXPECT_EQ(request->text, std::dynamic_pointer_cast<znMoment>(moment)->GetMomentText());
  }
}

TEST_F(znMassImageTest, AZeroLengthSegmentGivesTheLongBodyAlongTheDeviceX) {
  const double w = 8;
  const auto segment = Segment(Fixed(1, 1), Fixed(1, 1));
  Settle();
  const auto moment = document.AddMoment(segment, Value(L"J"));
  ASSERT_NE(moment, nullptr);
  ASSERT_EQ(CharWidth(*moment), w);
  const double radius = 0.7 * (PointSize(*moment) * w);
  const wxRect shape = Filed(momentImage, moment, 2);
  EXPECT_NEAR(shape.width, 8 * radius, 2.5);
  EXPECT_LT(shape.height, shape.width);
}

TEST_F(znMassImageTest, NothingIsDrawnWithoutItsObjectContextOrGeometry) {
  const auto point = Fixed(0, 0);
  Settle();
  const auto mass = document.AddMass(point, Value(L"2"));
  ASSERT_NE(mass, nullptr);
  Calls().clear();
  massImage.Draw(nullptr, &geometry, mass);
  massImage.Draw(&dc, nullptr, mass);
  massImage.Draw(&dc, &geometry, point);
  momentImage.Draw(&dc, &geometry, mass);
  // A mass item over an object that is not a mass (kind 123): an applied force here.
  const auto force = document.AddAppliedForce(
      point, MakeValueObject(SymExpression(SymVector(Real(1), Real(0), false))));
  ASSERT_NE(force, nullptr);
  const auto foreign = std::make_shared<znMass>(force->GetGeometry(), point);
  document.AddItem(foreign);
  Calls().clear();
  massImage.Draw(&dc, &geometry, foreign);
  EXPECT_TRUE(Calls().empty());
  std::shared_ptr<znItemTarget> target;
  massImage.CreateTarget(target, point, wxRect(), 1);
  EXPECT_EQ(target, nullptr);
}

TEST_F(znMassImageTest, AReactionMeasuresArrowPointsUpLeftOfItsLabelAndAClickEditsItsName) {
  const auto pin = Fixed(0, 0);
  const auto body = Segment(pin, Point(4, 0));
  Settle();
  const auto measure = document.AddPinReactionMeasure(pin, body, 1, nullptr, nullptr, false);
  ASSERT_NE(measure, nullptr);
  znMechanicsMeasureImage image;
  const double w = CharWidth(*measure);
  Calls().clear();
  const wxRect filed = Filed(image, measure, 1);
  std::vector<std::string> polygons;
  for (const std::string& call : Calls())
    if (call.rfind("Polygon", 0) == 0) polygons.push_back(call);
  ASSERT_EQ(polygons.size(), 1u);
  // The tip first: 1.125 widths left of the label's left edge, level with its top.
  int tipX = 0, tipY = 0;
  ASSERT_EQ(std::sscanf(polygons[0].c_str(), "Polygon %d,%d", &tipX, &tipY), 2);
  EXPECT_NEAR(tipX, filed.x + 0.6 * w, 1.5) << "the head's left corner bounds the part";
  EXPECT_NEAR(tipY, filed.y, 1.5) << "the tip is the part's top, level with the label's";
  EXPECT_EQ(image.EditTargetIndex(), -1);
  std::shared_ptr<znItemTarget> target;
  image.CreateTarget(target, measure, wxRect(1, 2, 3, 4), 1);
  std::shared_ptr<znEditRequest> request;
  target->CreateEditRequest(request, &document);
  ASSERT_NE(request, nullptr);
  EXPECT_EQ(request->GetKind(), znEditKind::output_name);
}

// A measure on an incidence stands at the incidence's point plus its own offset; on an
// incidence that yields no point, at the model origin whatever its offset.
TEST_F(znMassImageTest, AMeasureOnAnIncidenceWithoutAPointStandsAtTheModelOrigin) {
  const auto atOrigin = Fixed(0, 0), elsewhere = Fixed(3, 2);
  const auto line = Add<znLineInfinite>(Engine().add_line(Real(0), Real(1), Real(0), false));
  const auto onOrigin = Add<znIncidence>(
      Engine().add_incidence(atOrigin->GetGeometry().Get(), line->GetGeometry().Get()));
  const auto onElsewhere = Add<znIncidence>(
      Engine().add_incidence(elsewhere->GetGeometry().Get(), line->GetGeometry().Get()));
  const auto pointless = Add<znIncidence>(gobject_ptr());
  Settle();
  const auto measureOn = [&](const std::shared_ptr<znItem>& incidence, const s_point& own) {
    auto measure = std::make_shared<znReactionForceMeasure>(
        znResultSettings(), document.resultManager, document.evaluateHandler, incidence, 1);
    document.AddItem(measure);
    measure->SetPosition(own, false);
    return measure;
  };
  znMechanicsMeasureImage image;
  const wxRect origin = Filed(image, measureOn(onOrigin, s_point(0, 0)), 1);
  ASSERT_FALSE(origin.IsEmpty());
  const s_point point = elsewhere->GetGeometry()->position();
  const wxRect moved = Filed(image, measureOn(onElsewhere, s_point(1, 0)), 1);
  const s_vector shift = geometry.ModelToDeviceExact(point + s_vector(1, 0) - s_point(0, 0));
  EXPECT_NEAR(moved.x - origin.x, shift.x.value, 1.5);
  EXPECT_NEAR(moved.y - origin.y, shift.y.value, 1.5);
  for (const s_point& own : {s_point(0, 0), s_point(5, -4)})
    EXPECT_EQ(Filed(image, measureOn(pointless, own), 1), origin) << own.x.value;
}

}  // namespace znMassImage_test
