// Tests of the label layout the angle, circle-radius, direction and proportional-point renderers
// keep on their items: a paint only reads it, and the layout stores what the paint then draws.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "document/items/znAngle.h"
#include "document/items/znCircle.h"
#include "document/items/znCircleRadius.h"
#include "document/items/znDirection.h"
#include "document/items/znLineLineAngleAttachment.h"
#include "document/items/znPointProportional.h"
#include "document/items/znPointProportionalAttachment.h"
#include "engine/parser/AlgebraParser.h"
#include "render/renderers/ItemStyle.h"
#include "render/renderers/tests/support/RendererFigure.h"
#include "render/renderers/znAngleAnnotationImage.h"
#include "render/renderers/znAngleConstraintImage.h"
#include "render/renderers/znAngleMeasureImage.h"
#include "render/renderers/znCircleRadiusAnnotationImage.h"
#include "render/renderers/znCircleRadiusConstraintImage.h"
#include "render/renderers/znDirectionAnnotationImage.h"
#include "render/renderers/znDirectionConstraintImage.h"
#include "render/renderers/znPointProportionalImage.h"

namespace LayOutPaint_test {

class LayOutPaintTest : public RendererFigure {
 protected:
  static znValuePtr Number(double v) { return MakeValueObject(SymExpression(Real(v))); }
  static tqAngleQuadrant Quadrant() { return tqAngleQuadrant(true, true, false); }
  // Two fixed segments from the origin: along x and at 0.7 radians.
  void Lines() {
    const auto o = Fixed(0, 0), p = Fixed(5, 0), q = Fixed(5 * std::cos(0.7), 5 * std::sin(0.7));
    first = Segment(o, p);
    second = Segment(o, q);
    Settle();
  }
  void FixedCircle() {
    const auto centre = Fixed(0, 0), rim = Fixed(5, 0);
    circle = Add<znCircle>(
        Engine().add_circle(centre->GetGeometry().Get(), rim->GetGeometry().Get(), false));
    Settle();
  }
  // The attachment's reach from what it is attached to, which the layout sets; null without one.
  static ZQReal* Reach(znAttachedItem& item) {
    if (auto* lines = dynamic_cast<znLineLineAngleAttachment*>(item.GetAttachment().get()))
      return &lines->extraRadius;
    if (auto* path = dynamic_cast<znPointProportionalAttachment*>(item.GetAttachment().get()))
      return &path->presetDistance;
    return nullptr;
  }
  // What a layout may write: the label's model size, the attachment's reach, an angle's
  // orientation, a direction mark's crowded state, and the label position that follows.
  static std::vector<double> Kept(znAttachedItem& item) {
    std::vector<double> kept{item.GetLabelExtent().x.value, item.GetLabelExtent().y.value,
                             item.GetPosition(false).x.value, item.GetPosition(false).y.value};
    if (const ZQReal* reach = Reach(item)) kept.push_back(reach->value);
    if (const auto* angle = dynamic_cast<znAngle*>(&item)) kept.push_back(angle->GetOrientation());
    if (const auto* direction = dynamic_cast<znDirection*>(&item))
      kept.push_back(direction->crowdedMark);
    return kept;
  }
  tqExtentRecorder Paint(znItemImage& image, const std::shared_ptr<znItem>& item) {
    return Record([&] { image.Draw(&dc, &geometry, item); });
  }

  std::shared_ptr<znLineSegment> first, second;
  std::shared_ptr<znCircle> circle;
  znAngleMeasureImage angleMeasure;
  znAngleConstraintImage angleConstraint;
  znAngleAnnotationImage angleAnnotation;
  znCircleRadiusConstraintImage radiusConstraint;
  znCircleRadiusAnnotationImage radiusAnnotation;
  znDirectionConstraintImage directionConstraint;
  znDirectionAnnotationImage directionAnnotation;
  znPointProportionalImage proportional;
};

TEST_F(LayOutPaintTest, PaintsOnlyReadTheLayoutAndTheLayoutStoresTheDrawnLabelsSize) {
  struct Case {
    const char* name;
    znItemImage* image;
    std::function<std::shared_ptr<znItem>()> add;
    int labelKey;
    // Whether the item keeps its label's size.
    bool sized;
    // The attachment's reach the layout sets; negative: the item keeps none.
    std::function<double(znItem&)> reach;
  };
  const auto arc = [&](znItem& item) {
    return (znAngleImage::GetArcRadius(&geometry, &dc, dynamic_cast<znAngle&>(item)) +
            angleMeasure.MarginInModel(&geometry))
        .value;
  };
  const auto mark = [&](znItem& item) {
    return (znDirectionImage::MarkLength(&geometry, &dc, item) +
            directionConstraint.MarginInModel(&geometry))
        .value;
  };
  const auto none = [](znItem&) { return -1.0; };
  const auto offPoint = [&](znItem& item) {
    return 5 * geometry.PixelsToModel(GetItemCharWidth(&dc, &geometry, item)).value;
  };
  const Case cases[] = {
      {"angle measure", &angleMeasure,
       [&] {
         Lines();
         return document.AddAngleMeasure(Quadrant(), first, second, 1, nullptr, nullptr, false);
       },
       2, true, arc},
      {"angle constraint", &angleConstraint,
       [&] {
         Lines();
         return document.AddAngleConstraint(Number(0.7), first, second, Quadrant());
       },
       2, true, arc},
      {"angle annotation", &angleAnnotation,
       [&] {
         Lines();
         return document.AddAngleAnnotation(Quadrant(), first, second,
                                            MUIObjectPtr(std::wstring(L"alpha")));
       },
       2, true, arc},
      {"radius constraint", &radiusConstraint,
       [&] {
         FixedCircle();
         return document.AddCircleRadiusConstraint(circle, Number(5));
       },
       1, true, none},
      {"radius annotation", &radiusAnnotation,
       [&] {
         FixedCircle();
         return document.AddCircleRadiusAnnotation(circle, MUIObjectPtr(std::wstring(L"r")));
       },
       1, true, none},
      {"direction constraint", &directionConstraint,
       [&] {
         Lines();
         return document.AddDirectionConstraint(second, 1, Number(0.7));
       },
       2, true, mark},
      {"direction annotation", &directionAnnotation,
       [&] {
         Lines();
         return document.AddDirectionAnnotation(second, 1, MUIObjectPtr(std::wstring(L"theta")));
       },
       2, true, mark},
      {"proportional point", &proportional,
       [&] {
         const auto a = Fixed(0, 0), b = Fixed(10, 0);
         const auto path = Segment(a, b);
         const auto point = Point(3, 1);
         Settle();
         return document.AddPointProportionality(path, point, Number(0.5));
       },
       1, false, offPoint},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::shared_ptr<znItem> added = c.add();
    ASSERT_NE(added, nullptr);
    Settle();
    const auto item = std::dynamic_pointer_cast<znAttachedItem>(added);
    ASSERT_NE(item, nullptr);
    // A layout none of them would store: a paint that stores one shows.
    const s_vector unlikely(7, 7);
    if (auto* angleItem = dynamic_cast<znAngle*>(item.get())) angleItem->SetLabelExtent(unlikely);
    if (auto* radius = dynamic_cast<znCircleRadius*>(item.get())) radius->SetLabelExtent(unlikely);
    if (auto* direction = dynamic_cast<znDirection*>(item.get())) {
      // The crowded state the layout would not leave, so that a paint that switches it shows.
      c.image->LayOut(&dc, &geometry, item);
      direction->crowdedMark = !direction->crowdedMark;
      direction->SetLabelExtent(unlikely);
    }
    if (ZQReal* reach = Reach(*item)) *reach = 0.5;
    auto* angle = dynamic_cast<znAngle*>(item.get());
    if (angle) angle->SetOrientation(angle->IsOppositeSector());
    const std::vector<double> before = Kept(*item);
    for (int i = 0; i < 2; ++i) {
      EXPECT_FALSE(Paint(*c.image, item).GetKeyBounds(c.labelKey).IsEmpty()) << i;
      EXPECT_EQ(Kept(*item), before) << i;
    }

    c.image->LayOut(&dc, &geometry, item);
    const std::vector<double> laidOut = Kept(*item);
    const wxRect label = Paint(*c.image, item).GetKeyBounds(c.labelKey);
    ASSERT_FALSE(label.IsEmpty());
    // Model scale 10: the extent is the drawn label's size.
    if (c.sized) {
      EXPECT_NEAR(10 * item->GetLabelExtent().x.value, label.width, 1);
      EXPECT_NEAR(10 * item->GetLabelExtent().y.value, label.height, 1);
    }
    const double reach = c.reach(*item);
    if (reach >= 0) {
      ASSERT_NE(Reach(*item), nullptr);
      EXPECT_DOUBLE_EQ(Reach(*item)->value, reach);
    }
    if (angle) {
      EXPECT_EQ(angle->GetOrientation(), !angle->IsOppositeSector());
    }
    Paint(*c.image, item);
    EXPECT_EQ(Kept(*item), laidOut);
  }
}

}  // namespace LayOutPaint_test
