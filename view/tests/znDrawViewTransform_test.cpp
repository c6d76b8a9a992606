// Attached items follow a scaling of the geometry; a whole-model transform keeps the figure where
// it stands on the page.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "document/items/znAttachedItem.h"
#include "document/items/znDisplayDefaults.h"
#include "document/items/znPoint.h"
#include "document/znDoc.h"
#include "document/znDocEvents.h"
#include "engine/nodes/SymScalar.h"
#include "render/geometry/znViewGeometry.h"
#include "view/tests/support/ViewWindowTest.h"
#include "view/znDrawView.h"

namespace {

using TransformTest = ViewWindowTest;

// A label keeps its distance from the point on the page, so its model offset shrinks as the scale
// grows. With a step of sqrt(2), an offset of (0.6, 0.8) becomes about (0.424, 0.566).
TEST_F(TransformTest, AScalingMovesAttachedLabelsByTheRatio) {
  auto point = std::make_shared<znPoint>(
      (document->GetEngine(), document->engine)
          ->add_point_xy(SymScalar(ZQReal(2)), SymScalar(ZQReal(1)), false));
  document->AddItem(point);
  document->AddPointLabel(point);
  auto label = std::dynamic_pointer_cast<znAttachedItem>(document->FindLabelForPoint(point).lock());
  ASSERT_TRUE(label);
  label->SetPosition(s_point(2.6, 1.8), true);
  const s_point at = label->GetPosition(true);
  const s_vector offset = at - s_point(2, 1);
  // With a zero offset both comparisons at the end would hold whatever the step did to the label.
  ASSERT_GT(std::hypot(offset.x.value, offset.y.value), 0);
  znViewGeometry* geometry = view->GetGeometry();
  const double scale = geometry->GetModelScale();
  ASSERT_TRUE(view->ScaleGeometryStep(true));
  const s_vector after = label->GetPosition(true) - s_point(2, 1);
  const double ratio = scale / geometry->GetModelScale();
  EXPECT_NEAR(after.x.value, offset.x.value * ratio, 1e-9);
  EXPECT_NEAR(after.y.value, offset.y.value * ratio, 1e-9);
}

TEST_F(TransformTest, AWholeModelTransformKeepsTheFigureOnThePageAndScaleZeroDoesNothing) {
  znViewGeometry* geometry = view->GetGeometry();
  const double scale = geometry->GetModelScale();
  // The page centre holds the model origin: a figure about it stays where it was.
  ASSERT_GT(std::hypot(geometry->GetModelOrigin().x.value, geometry->GetModelOrigin().y.value), 1);
  const transform doubled = transform::translation(s_vector(3, -1)) * transform::uniform_scaling(2);
  const s_point points[] = {s_point(0, 0), s_point(1, 2), s_point(-4, 0.5)};
  std::vector<s_point> before;
  // The page positions have to be taken before the transform, because applying it changes the
  // geometry that maps them.
  for (const s_point& p : points) before.push_back(geometry->ModelToPage(p));
  view->ApplyModelTransform(znDocTransformRecord(doubled));
  // The transform makes the figure twice as large in model units, so half the scale draws it at
  // the same size on the page.
  EXPECT_NEAR(geometry->GetModelScale(), scale / 2, 1e-12);
  // Each point, in the model's new frame, lies on the page where it lay.
  for (std::size_t i = 0; i < before.size(); ++i) {
    const s_point image = geometry->ModelToPage(doubled.apply(points[i]));
    EXPECT_NEAR(image.x.value, before[i].x.value, 1e-9) << i;
    EXPECT_NEAR(image.y.value, before[i].y.value, 1e-9) << i;
  }
  const s_point origin = geometry->GetModelOrigin();
  // A scaling by 0 has no inverse, so no new model scale could make up for it. The expected scale
  // is still half the first one, from the doubling above, and the origin is compared exactly
  // because nothing may have moved it.
  view->ApplyModelTransform(znDocTransformRecord(transform::uniform_scaling(0)));
  EXPECT_NEAR(geometry->GetModelScale(), scale / 2, 1e-12);
  EXPECT_EQ(geometry->GetModelOrigin(), origin);
}

}  // namespace
