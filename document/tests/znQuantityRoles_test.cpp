// The quantity roles as every quantity takes them: the role each item answers, where its
// selection is kept, and whether its values are marked as angles.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "document/items/znAngleAnnotation.h"
#include "document/items/znAngleConstraint.h"
#include "document/items/znAngleMeasure.h"
#include "document/items/znArcDistanceAnnotation.h"
#include "document/items/znArcDistanceMeasure.h"
#include "document/items/znCircleRadiusAnnotation.h"
#include "document/items/znCircleRadiusConstraint.h"
#include "document/items/znCircleRadiusMeasure.h"
#include "document/items/znCoordinateAnnotation.h"
#include "document/items/znCoordinateConstraint.h"
#include "document/items/znCoordinateMeasure.h"
#include "document/items/znDirectionAnnotation.h"
#include "document/items/znDirectionConstraint.h"
#include "document/items/znDirectionMeasure.h"
#include "document/items/znDistanceAnnotation.h"
#include "document/items/znDistanceConstraint.h"
#include "document/items/znDistanceMeasure.h"
#include "document/tests/support/QuantityFigure.h"

namespace znQuantityRolesTestFile {

class QuantityRoles : public QuantityFigure {
 protected:
  // Wraps the arguments that are the same for every measure, the built-in settings, the result
  // manager and the evaluate handler in front and a zero at the end, around the parents that
  // differ. The parents keep the types the caller gives them, which is why the rows below convert
  // them to handles first.
  template <class Item, class... Parents>
  std::shared_ptr<znQuantityItem> MakeMeasure(const Parents&... parents) {
    return std::make_shared<Item>(znResultSettings::BuiltIn(), document.resultManager,
                                  document.evaluateHandler, parents..., 0);
  }
};

// A measure marks its evaluator's values, a constraint its relation's; an annotation has none.
bool MarksAngles(znQuantityItem& item) {
  // Measures are recognised by their common result class, so one test covers them all. For another
  // kind of item the cast gives null and the search goes on.
  if (auto* measure = dynamic_cast<znItemSymbolicResult*>(&item))
    return measure->generator.evaluator.angle;
  // The constraints are tried one class at a time, since each is reached here through its own type
  // to get at its relation.
  if (auto* angle = dynamic_cast<znAngleConstraint*>(&item)) return angle->relation.IsAngle();
  if (auto* direction = dynamic_cast<znDirectionConstraint*>(&item))
    return direction->relation.IsAngle();
  if (auto* distance = dynamic_cast<znDistanceConstraint*>(&item))
    return distance->relation.IsAngle();
  if (auto* radius = dynamic_cast<znCircleRadiusConstraint*>(&item))
    return radius->relation.IsAngle();
  if (auto* coordinate = dynamic_cast<znCoordinateConstraint*>(&item))
    return coordinate->relation.IsAngle();
  // Annotations end here, having no values to mark. So would a constraint class without a branch
  // above, so a new one needs its own cast or its mark is reported as false.
  return false;
}

TEST_F(QuantityRoles, EachRoleAnswersItsRoleSelectionAndAngleMark) {
  // Both segments start at p, which gives the angle items a common vertex at the origin.
  const auto p = Fixed(0, 0), q = Fixed(3, 4), r = Fixed(-2, 1);
  const auto a = Segment(p, q), b = Segment(p, r);
  // The radius and arc items are built over empty handles: their role, selection and angle mark
  // must not depend on having parents.
  const znItemHandle none;
  const tqAngleQuadrant quadrant(true, true, false);
  const MUIObjectPtr formula;
  // Each row holds a factory and not a finished item, so the item is built inside the loop under
  // its own trace. The factories capture the locals above by reference and can run just as long as
  // this test body does.
  const struct {
    std::string name;
    std::function<std::shared_ptr<znQuantityItem>()> make;
    znQuantityRole role;
    bool angle;
    // A constraint's own selection is its relation's flag: without a relation it stays off.
    bool keepsSelection;
  } rows[] = {
      {"distance measure",
       [&] { return MakeMeasure<znDistanceMeasure>(znItemHandle(p), znItemHandle(q)); },
       znQuantityRole::measure, false, true},
      {"radius measure", [&] { return MakeMeasure<znCircleRadiusMeasure>(none); },
       znQuantityRole::measure, false, true},
      {"coordinate measure", [&] { return MakeMeasure<znCoordinateMeasure>(znItemHandle(p)); },
       znQuantityRole::measure, false, true},
      {"arc measure", [&] { return MakeMeasure<znArcDistanceMeasure>(none, none, none); },
       znQuantityRole::measure, false, true},
      {"slope measure",
       [&] {
         // The same class appears twice, for a slope and for an angle. The mark has to follow the
         // direction asked for: a slope is a plain number, while the direction angle is marked.
         return MakeMeasure<znDirectionMeasure>(znItemHandle(a), std::int32_t(znDirection::slope));
       },
       znQuantityRole::measure, false, true},
      {"direction angle measure",
       [&] {
         return MakeMeasure<znDirectionMeasure>(znItemHandle(a), std::int32_t(znDirection::angle));
       },
       znQuantityRole::measure, true, true},
      {"angle measure",
       [&] { return MakeMeasure<znAngleMeasure>(quadrant, znItemHandle(a), znItemHandle(b)); },
       znQuantityRole::measure, true, true},
      {"distance constraint",
       [&] { return std::make_shared<znDistanceConstraint>(gobject_ptr(), p, q); },
       znQuantityRole::constraint, false, false},
      {"radius constraint",
       [&] { return std::make_shared<znCircleRadiusConstraint>(gobject_ptr(), none); },
       znQuantityRole::constraint, false, false},
      {"coordinate constraint",
       [&] { return std::make_shared<znCoordinateConstraint>(gobject_ptr(), p); },
       znQuantityRole::constraint, false, false},
      {"slope constraint",
       [&] {
         // The constraint takes the enumerator itself, where the measure above is given its
         // integer value.
         return std::make_shared<znDirectionConstraint>(gobject_ptr(), a, znDirection::slope);
       },
       znQuantityRole::constraint, false, false},
      {"direction angle constraint",
       [&] {
         // The relation object is null in every constraint row, yet this one must be marked as an
         // angle. The mark therefore comes from the direction the item was built with and not from
         // the graph object.
         return std::make_shared<znDirectionConstraint>(gobject_ptr(), a, znDirection::angle);
       },
       znQuantityRole::constraint, true, false},
      {"angle constraint",
       [&] { return std::make_shared<znAngleConstraint>(quadrant, gobject_ptr(), a, b); },
       znQuantityRole::constraint, true, false},
      {"distance annotation", [&] { return std::make_shared<znDistanceAnnotation>(p, q, formula); },
       znQuantityRole::annotation, false, true},
      {"radius annotation",
       [&] { return std::make_shared<znCircleRadiusAnnotation>(none, formula); },
       znQuantityRole::annotation, false, true},
      {"coordinate annotation",
       [&] { return std::make_shared<znCoordinateAnnotation>(p, formula); },
       znQuantityRole::annotation, false, true},
      {"arc annotation",
       [&] { return std::make_shared<znArcDistanceAnnotation>(none, none, none, formula); },
       znQuantityRole::annotation, false, true},
      {"direction annotation",
       [&] { return std::make_shared<znDirectionAnnotation>(a, znDirection::angle, formula); },
       znQuantityRole::annotation, false, true},
      {"angle annotation",
       [&] { return std::make_shared<znAngleAnnotation>(quadrant, a, b, formula); },
       znQuantityRole::annotation, false, true},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const std::shared_ptr<znQuantityItem> item = row.make();
    EXPECT_EQ(item->GetRole(), row.role);
    // The result mode is 0 for every row, whatever the role.
    EXPECT_EQ(item->GetResultMode(), 0);
    // The annotations of an angle and of a direction expect false here, although they label
    // angles, because the mark belongs to values and they have none.
    EXPECT_EQ(MarksAngles(*item), row.angle);
    // Having a value depends on the role alone: a constraint without a relation still counts as
    // having one.
    EXPECT_EQ(item->HasValue(), row.role != znQuantityRole::annotation);
    // The angle's arc and the direction's marker take the selection besides.
    item->SetSelected(true);
    // This asks for the item's own state and leaves its parts aside. A constraint here has no
    // relation to carry the flag, so the answer stays false after selecting; measures and
    // annotations keep the state themselves.
    EXPECT_EQ(item->IsOwnSelected(), row.keepsSelection);
    item->SetSelected(false);
    // The wider question is asked after deselecting, so an arc or marker that kept its selection
    // would fail here even where the item's own state is off.
    EXPECT_FALSE(item->IsSelected());
  }
}

}  // namespace znQuantityRolesTestFile
