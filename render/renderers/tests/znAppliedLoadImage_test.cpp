// Tests of the applied force and torque renderers: arrow sizes by the font and point size only,
// directions, the value label behind the tail and its offset, the two torque arrows one shape
// turned by half a turn, and the value editor from arrow and label.
#include "render/renderers/znAppliedLoadImage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "document/items/znAppliedForce.h"
#include "document/items/znAppliedTorque.h"
#include "document/items/znDisplayDefaults.h"
#include "document/items/znDisplayProperties.h"
#include "engine/simplify/SymExpressionObject.h"
#include "geometry/mechanics/FrictionForce.h"
#include "geometry/mechanics/MechanicsModel.h"
#include "geometry/symbolic/SymVector.h"
#include "render/renderers/tests/support/RendererFigure.h"
#include "render/renderers/znAppliedForceImage.h"
#include "render/renderers/znAppliedTorqueImage.h"

namespace znAppliedLoadImage_test {

std::vector<s_point> PolygonPoints(const std::string& call) {
  std::vector<s_point> points;
  std::istringstream in(call.substr(call.find(' ') + 1));
  std::string pair;
  while (in >> pair) {
    int x = 0, y = 0;
    if (std::sscanf(pair.c_str(), "%d,%d", &x, &y) == 2) points.emplace_back(x, y);
  }
  return points;
}

std::vector<std::vector<s_point>> Polygons(const std::vector<std::string>& calls) {
  std::vector<std::vector<s_point>> out;
  for (const std::string& call : calls)
    if (call.rfind("Polygon ", 0) == 0) out.push_back(PolygonPoints(call));
  return out;
}

double Extent(const std::vector<s_point>& points, bool alongX) {
  double lo = 1e9, hi = -1e9;
  for (const s_point& p : points) {
    const double v = alongX ? p.x.value : p.y.value;
    lo = std::min(lo, v);
    hi = std::max(hi, v);
  }
  return hi - lo;
}

class AppliedLoadImageTest : public RendererFigure {
 protected:
  AppliedLoadImageTest() : ownTable_(!znDisplayDefaults::Exists()) {
    if (ownTable_) znDisplayDefaults::Create();
  }
  ~AppliedLoadImageTest() override {
    if (ownTable_) znDisplayDefaults::Free();
  }
  static znValuePtr Number(double v) { return MakeValueObject(SymExpression(Real(v))); }
  static znValuePtr Pair(double x, double y) {
    return MakeValueObject(SymExpression(SymVector(Real(x), Real(y), false)));
  }
  std::shared_ptr<znAppliedForce> Force(const std::shared_ptr<znItem>& on, const znValuePtr& v) {
    auto force = std::dynamic_pointer_cast<znAppliedForce>(document.AddAppliedForce(on, v));
    EXPECT_NE(force, nullptr);
    return force;
  }
  void SetPointSize(znItem& item, int size) {
    znDisplayProperties properties = *item.GetDisplayProperties();
    properties.SetPointSize(size);
    item.SetDisplayProperties(properties);
  }
  template <class Image>
  std::vector<std::vector<s_point>> Drawn(Image& image, const std::shared_ptr<znItem>& item) {
    // As the view paints: laid out first.
    image.LayOut(&dc, &geometry, item);
    Calls().clear();
    image.Draw(&dc, &geometry, item);
    return Polygons(Calls());
  }

  znAppliedForceImage forces{2};
  znAppliedTorqueImage torques{2};

 private:
  const bool ownTable_;
};

TEST_F(AppliedLoadImageTest, TheForceArrowIsSizedByFontAndPointSizeOnlyWithItsTipOnThePoint) {
  const auto p = Fixed(0, 0);
  Settle();
  const auto weak = Force(p, Pair(1, 0)), strong = Force(p, Pair(50, 0));
  ASSERT_TRUE(weak && strong);
  const int h = znAppliedLoadImage::ArrowUnit(&dc, &geometry, *weak);
  ASSERT_GT(h, 0);
  for (int size : {0, 1, 3}) {
    SCOPED_TRACE(size);
    SetPointSize(*weak, size);
    SetPointSize(*strong, size);
    for (const auto& force : {weak, strong}) {
      const auto polygons = Drawn(forces, force);
      ASSERT_EQ(polygons.size(), 1u);
      ASSERT_EQ(polygons[0].size(), 8u);
      // The tip on the point (device 400, 300), the tail h·(p + 1) behind it.
      EXPECT_EQ(polygons[0][0], s_point(400, 300));
      EXPECT_NEAR(Extent(polygons[0], true), h * (size + 1), 1);
      EXPECT_NEAR(Extent(polygons[0], false), 0.6 * h * (size + 1), 1);
    }
  }
  // A larger model scale moves the tip, not the arrow's size.
  SetPointSize(*weak, 1);
  ASSERT_TRUE(geometry.SetModelScale(40));
  geometry.UpdateVisibleRegion();
  const auto zoomed = Drawn(forces, weak);
  ASSERT_EQ(zoomed.size(), 1u);
  EXPECT_NEAR(Extent(zoomed[0], true), 2 * h, 1);
}

TEST_F(AppliedLoadImageTest, TheForcePointsAlongItsVectorWithTheLabelBehindTheTailAndOffset) {
  const auto p = Fixed(0, 0);
  Settle();
  const auto force = Force(p, Pair(0, 2));  // straight up on the page
  ASSERT_NE(force, nullptr);
  SetPointSize(*force, 1);
  const int h = znAppliedLoadImage::ArrowUnit(&dc, &geometry, *force);
  forces.LayOut(&dc, &geometry, force);
  const tqExtentRecorder recorder = Record([&] { forces.Draw(&dc, &geometry, force); });
  const auto polygons = Polygons(Calls());
  ASSERT_EQ(polygons.size(), 1u);
  // The tail lies below the tip on the device.
  double lowest = 0;
  for (const s_point& q : polygons[0]) lowest = std::max(lowest, q.y.value);
  EXPECT_NEAR(lowest, 300 + 2 * h, 1);
  const wxRect label = recorder.GetKeyBounds(znAppliedLoadImage::kLabel);
  const wxRect arrow = recorder.GetKeyBounds(znAppliedLoadImage::kArrow);
  ASSERT_FALSE(label.IsEmpty());
  EXPECT_GE(label.GetTop(), arrow.GetBottom() - 1);
  EXPECT_NEAR(label.GetLeft() + label.GetWidth() / 2.0, 400, label.GetWidth() / 2.0 + 1);

  // The item's label offset moves the label by its device image, not the arrow.
  force->SetPosition(force->GetPosition(false) + s_vector(3, 0), false);
  const tqExtentRecorder moved = Record([&] { forces.Draw(&dc, &geometry, force); });
  EXPECT_EQ(moved.GetKeyBounds(znAppliedLoadImage::kArrow), arrow);
  EXPECT_EQ(moved.GetKeyBounds(znAppliedLoadImage::kLabel).GetLeft(), label.GetLeft() + 30);
}

// A friction force on a point moved by an applied velocity: the arrow's tail lies towards the
// velocity (the arrow points against it), its tip on the point; at rest it points along the
// device x axis and draws nothing beyond its one arrow.
TEST_F(AppliedLoadImageTest, AFrictionArrowPointsAgainstItsPointsVelocity) {
  struct Case {
    double vx, vy;
  };
  const Case cases[] = {{1, 0}, {0, 2}, {-1.5, -0.5}, {0, 0}};
  double x0 = -20;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.vx << "," << c.vy);
    x0 += 8;
    const auto p = Point(x0, 0);
    Settle();
    const auto place = document.AddCoordinateConstraint(p, Pair(x0, 0));
    ASSERT_NE(place, nullptr);
    ASSERT_NE(document.AddVelocityAcceleration(place, Pair(c.vx, c.vy), Pair(0, 0)), nullptr);
    MechanicsModel* model = document.GetMechanicsModel();
    ASSERT_NE(model, nullptr);
    const gobject_ptr object(
        new FrictionForce(p->GetGeometry(), Real(2), SymScalar(L"u", ZQReal(0.0), false)));
    ASSERT_TRUE(model->AddForce(object));
    const auto friction = std::make_shared<znAppliedForce>(object, p);
    document.AddItem(friction);
    model->Rebuild();
    ASSERT_NE(friction->AsFrictionForce(), nullptr);
    const s_vector v = friction->AsFrictionForce()->StoredNumericVelocity();
    EXPECT_NEAR(v.x.value, c.vx, 1e-9);
    EXPECT_NEAR(v.y.value, c.vy, 1e-9);
    SetPointSize(*friction, 1);
    const auto polygons = Drawn(forces, friction);
    ASSERT_EQ(polygons.size(), 1u);
    ASSERT_EQ(polygons[0].size(), 8u);
    const s_point tip = polygons[0][0];
    EXPECT_EQ(tip, geometry.ModelToDeviceReal(s_point(x0, 0)));
    // The tail's middle, on the device: the shape's fourth and fifth corners.
    const double tailX = (polygons[0][3].x.value + polygons[0][4].x.value) / 2 - tip.x.value;
    const double tailY = (polygons[0][3].y.value + polygons[0][4].y.value) / 2 - tip.y.value;
    const bool rest = c.vx == 0 && c.vy == 0;
    // The model's y axis points up, the device's down.
    const double wantX = rest ? -1 : c.vx, wantY = rest ? 0 : -c.vy;
    const double norm = std::hypot(wantX, wantY), length = std::hypot(tailX, tailY);
    ASSERT_GT(length, 0);
    EXPECT_NEAR(tailX / length, wantX / norm, 0.05);
    EXPECT_NEAR(tailY / length, wantY / norm, 0.05);
  }
}

TEST_F(AppliedLoadImageTest, ArrowAndLabelBothOpenTheSymbolicEditorOnTheValue) {
  const auto p = Fixed(0, 0), q = Fixed(3, 0);
  const auto segment = Segment(p, q);
  Settle();
  const auto force = Force(p, Pair(1, -2));
  const auto torque =
      std::dynamic_pointer_cast<znAppliedTorque>(document.AddAppliedTorque(segment, Number(3)));
  ASSERT_TRUE(force && torque);
  struct Case {
    znItemImage* image;
    std::shared_ptr<znItem> item;
    const char* text;
  };
  for (const Case& c : {Case{&forces, force, "(1,(-2))"}, Case{&torques, torque, "3"}}) {
    EXPECT_EQ(c.image->EditTargetIndex(), znAppliedLoadImage::kLabel);
    for (int key : {znAppliedLoadImage::kLabel, znAppliedLoadImage::kArrow}) {
      std::shared_ptr<znItemTarget> target;
      c.image->CreateTarget(target, c.item, wxRect(1, 2, 3, 4), key);
      ASSERT_NE(target, nullptr);
      EXPECT_EQ(target->index, -1);
      std::shared_ptr<znEditRequest> request;
      target->CreateEditRequest(request, &document);
      ASSERT_NE(request, nullptr);
      EXPECT_EQ(request->GetKind(), znEditKind::symbolic);
      EXPECT_EQ(request->text, c.text);
      EXPECT_EQ(request->rect, wxRect(1, 2, 3, 4));
    }
  }
}

TEST_F(AppliedLoadImageTest, TheTorqueArrowsAreOneShapeHalfATurnApartAboutTheLinesMiddle) {
  const auto p = Fixed(-2, 1), q = Fixed(4, 1);
  const auto segment = Segment(p, q);
  const auto infinite = Add<znLineInfinite>(Engine().add_line(Real(1), Real(0), Real(-5), false));
  Settle();
  const auto onSegment =
      std::dynamic_pointer_cast<znAppliedTorque>(document.AddAppliedTorque(segment, Number(3)));
  const auto onLine =
      std::dynamic_pointer_cast<znAppliedTorque>(document.AddAppliedTorque(infinite, Number(3)));
  ASSERT_TRUE(onSegment && onLine);
  s_point reference;
  ASSERT_TRUE(infinite->FindAnchorPoint(reference));
  struct Case {
    std::shared_ptr<znAppliedTorque> torque;
    s_point centre;  // device
  };
  for (const Case& c :
       {Case{onSegment, s_point(410, 290)}, Case{onLine, geometry.ModelToDeviceReal(reference)}}) {
    SetPointSize(*c.torque, 2);
    const auto polygons = Drawn(torques, c.torque);
    ASSERT_EQ(polygons.size(), 2u);
    ASSERT_EQ(polygons[0].size(), 60u);
    ASSERT_EQ(polygons[1].size(), 60u);
    // Point by point the second is the first turned by half a turn about the centre.
    for (std::size_t i = 0; i < 60; ++i) {
      EXPECT_NEAR(polygons[0][i].x.value + polygons[1][i].x.value, 2 * c.centre.x.value, 1.5);
      EXPECT_NEAR(polygons[0][i].y.value + polygons[1][i].y.value, 2 * c.centre.y.value, 1.5);
    }
  }
  // Point size 0: the torque arrows shrink to a point, while a force arrow keeps h.
  SetPointSize(*onSegment, 0);
  const auto shrunk = Drawn(torques, onSegment);
  ASSERT_EQ(shrunk.size(), 2u);
  EXPECT_EQ(Extent(shrunk[0], true), 0);
  EXPECT_EQ(Extent(shrunk[0], false), 0);
}

}  // namespace znAppliedLoadImage_test
