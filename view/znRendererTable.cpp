// The view's renderers by item kind.
#include "view/znRendererTable.h"

#include "render/renderers/znAngleAnnotationImage.h"
#include "render/renderers/znAngleConstraintImage.h"
#include "render/renderers/znAngleMeasureImage.h"
#include "render/renderers/znAppliedForceImage.h"
#include "render/renderers/znAppliedTorqueImage.h"
#include "render/renderers/znArcDistanceAnnotationImage.h"
#include "render/renderers/znArcDistanceMeasureImage.h"
#include "render/renderers/znArcImage.h"
#include "render/renderers/znAreaPerimeterMeasureImage.h"
#include "render/renderers/znCentralTransformImage.h"
#include "render/renderers/znCircleImage.h"
#include "render/renderers/znCircleRadiusAnnotationImage.h"
#include "render/renderers/znCircleRadiusConstraintImage.h"
#include "render/renderers/znCircleRadiusMeasureImage.h"
#include "render/renderers/znConicImage.h"
#include "render/renderers/znCoordinateAnnotationImage.h"
#include "render/renderers/znCoordinateConstraintImage.h"
#include "render/renderers/znCoordinateMeasureImage.h"
#include "render/renderers/znCurveApproximationImage.h"
#include "render/renderers/znDifferentialEquationImage.h"
#include "render/renderers/znDirectionAnnotationImage.h"
#include "render/renderers/znDirectionConstraintImage.h"
#include "render/renderers/znDirectionMeasureImage.h"
#include "render/renderers/znDistanceAnnotationImage.h"
#include "render/renderers/znDistanceConstraintImage.h"
#include "render/renderers/znDistanceMeasureImage.h"
#include "render/renderers/znEnvelopeImage.h"
#include "render/renderers/znEquationConstraintImage.h"
#include "render/renderers/znEquationMeasureImage.h"
#include "render/renderers/znExpressionAnnotationImage.h"
#include "render/renderers/znExpressionImage.h"
#include "render/renderers/znFunctionEquationConstraintImage.h"
#include "render/renderers/znFunctionImage.h"
#include "render/renderers/znIncidenceImage.h"
#include "render/renderers/znLabelImage.h"
#include "render/renderers/znLineAxisImage.h"
#include "render/renderers/znLineInfiniteImage.h"
#include "render/renderers/znLineSegmentImage.h"
#include "render/renderers/znLocusImage.h"
#include "render/renderers/znMarkRoleImage.h"
#include "render/renderers/znMassImage.h"
#include "render/renderers/znMath2DImage.h"
#include "render/renderers/znMechanicsMeasureImage.h"
#include "render/renderers/znMomentImage.h"
#include "render/renderers/znNgonImage.h"
#include "render/renderers/znParametricCurveImage.h"
#include "render/renderers/znPerpendicularAnnotationImage.h"
#include "render/renderers/znPerpendicularImage.h"
#include "render/renderers/znPictureImage.h"
#include "render/renderers/znPlotBoxImage.h"
#include "render/renderers/znPointImage.h"
#include "render/renderers/znPointProportionalImage.h"
#include "render/renderers/znPointTraceImage.h"
#include "render/renderers/znPolygonImage.h"
#include "render/renderers/znReflectionImage.h"
#include "render/renderers/znResultantAccelerationImage.h"
#include "render/renderers/znSpringDamperActuatorImage.h"
#include "render/renderers/znSpringDamperActuatorRotationalImage.h"
#include "render/renderers/znTableBoxImage.h"
#include "render/renderers/znTangencyImage.h"
#include "render/renderers/znTextImage.h"
#include "render/renderers/znTranslationImage.h"
#include "render/renderers/znVectorCoefficientAnnotationImage.h"
#include "render/renderers/znVectorCoefficientConstraintImage.h"
#include "render/renderers/znVectorCoefficientMeasureImage.h"
#include "render/renderers/znVectorImage.h"
#include "render/renderers/znVelocityAccelerationImage.h"
#include "render/renderers/znVelocityAccelerationMeasureImage.h"

// Fills and serves a table with one row per renderer kind, each a shared pointer to the object
// handling that kind. The constructor calls Set for each kind it names, and Set also writes the
// rows SharesRenderer pairs with that kind, so where two calls reach the same row the later one
// stays. Get hands out a plain pointer without a share in ownership, which may dangle once Set
// replaces the row or Clear empties it. One object serves its whole kind, so whatever it keeps in
// its fields is common to the items of that kind.
znRendererTable::znRendererTable() {
  Set(znRendererKind::AngleAnnotation, std::make_shared<znAngleAnnotationImage>(kMargin));
  Set(znRendererKind::AngleConstraint, std::make_shared<znAngleConstraintImage>(kMargin));
  Set(znRendererKind::AngleMeasure, std::make_shared<znAngleMeasureImage>(kMargin));
  Set(znRendererKind::ArcDistanceAnnotation,
      std::make_shared<znArcDistanceAnnotationImage>(kMargin));
  Set(znRendererKind::ArcDistanceMeasure, std::make_shared<znArcDistanceMeasureImage>(kMargin));
  Set(znRendererKind::Arc, std::make_shared<znArcImage>(kMargin));
  // The kind and the class differ in name here. Nothing ties a kind to its class when compiling,
  // as a pointer to any znItemImage fits any row, so a wrong pairing shows only at run time.
  Set(znRendererKind::AreaMeasure, std::make_shared<znAreaPerimeterMeasureImage>(kMargin));
  Set(znRendererKind::Circle, std::make_shared<znCircleImage>(kMargin));
  Set(znRendererKind::Conic, std::make_shared<znConicImage>(kMargin));
  Set(znRendererKind::CircleRadiusAnnotation,
      std::make_shared<znCircleRadiusAnnotationImage>(kMargin));
  Set(znRendererKind::CircleRadiusConstraint,
      std::make_shared<znCircleRadiusConstraintImage>(kMargin));
  Set(znRendererKind::CircleRadiusMeasure, std::make_shared<znCircleRadiusMeasureImage>(kMargin));
  // No include bears the name of the congruence, parallel, rotation or dilation classes, so they
  // come in through headers named otherwise. No line here uses the names of znMarkRoleImage.h and
  // znCentralTransformImage.h, but that does not make those includes unused.
  Set(znRendererKind::CongruenceAnnotation, std::make_shared<znCongruenceAnnotationImage>(kMargin));
  Set(znRendererKind::CongruenceConstraint, std::make_shared<znCongruenceConstraintImage>(kMargin));
  Set(znRendererKind::ParallelAnnotation, std::make_shared<znParallelAnnotationImage>(kMargin));
  Set(znRendererKind::ParallelConstraint, std::make_shared<znParallelConstraintImage>(kMargin));
  Set(znRendererKind::PerpendicularAnnotation,
      std::make_shared<znPerpendicularAnnotationImage>(kMargin));
  // The constraint takes the plain znPerpendicularImage and the annotation the class with the role
  // in its name; swapping them would still compile.
  Set(znRendererKind::PerpendicularConstraint, std::make_shared<znPerpendicularImage>(kMargin));
  Set(znRendererKind::Tangency, std::make_shared<znTangencyImage>(kMargin));
  Set(znRendererKind::Translation, std::make_shared<znTranslationImage>(kMargin));
  Set(znRendererKind::Envelope, std::make_shared<znEnvelopeImage>(kMargin));
  Set(znRendererKind::Reflection, std::make_shared<znReflectionImage>(kMargin));
  Set(znRendererKind::Rotation, std::make_shared<znRotationImage>(kMargin));
  Set(znRendererKind::Dilation, std::make_shared<znDilationImage>(kMargin));
  Set(znRendererKind::CoordinateAnnotation, std::make_shared<znCoordinateAnnotationImage>(kMargin));
  Set(znRendererKind::CoordinateConstraint, std::make_shared<znCoordinateConstraintImage>(kMargin));
  Set(znRendererKind::CoordinateMeasure, std::make_shared<znCoordinateMeasureImage>(kMargin));
  Set(znRendererKind::DirectionAnnotation, std::make_shared<znDirectionAnnotationImage>(kMargin));
  Set(znRendererKind::DirectionConstraint, std::make_shared<znDirectionConstraintImage>(kMargin));
  Set(znRendererKind::DirectionMeasure, std::make_shared<znDirectionMeasureImage>(kMargin));
  Set(znRendererKind::DistanceAnnotation, std::make_shared<znDistanceAnnotationImage>(kMargin));
  Set(znRendererKind::DistanceConstraint, std::make_shared<znDistanceConstraintImage>(kMargin));
  Set(znRendererKind::DistanceMeasure, std::make_shared<znDistanceMeasureImage>(kMargin));
  Set(znRendererKind::CartesianFunction, std::make_shared<znFunctionImage>(kMargin));
  Set(znRendererKind::ParametricCurve, std::make_shared<znParametricCurveImage>(kMargin));
  Set(znRendererKind::Locus, std::make_shared<znLocusImage>(kMargin));
  Set(znRendererKind::Label, std::make_shared<znLabelImage>(kMargin));
  // The one renderer here with an argument before the margin; it is given null.
  Set(znRendererKind::LineAxis, std::make_shared<znLineAxisImage>(nullptr, kMargin));
  Set(znRendererKind::LineInfinite, std::make_shared<znLineInfiniteImage>(kMargin));
  Set(znRendererKind::LineSegment, std::make_shared<znLineSegmentImage>(kMargin));
  Set(znRendererKind::Math2D, std::make_shared<znMath2DImage>(kMargin));
  Set(znRendererKind::Point, std::make_shared<znPointImage>(kMargin));
  Set(znRendererKind::PointTrace, std::make_shared<znPointTraceImage>(kMargin));
  Set(znRendererKind::Vector, std::make_shared<znVectorImage>(kMargin));
  Set(znRendererKind::VectorCoefficientAnnotation,
      std::make_shared<znVectorCoefficientAnnotationImage>(kMargin));
  Set(znRendererKind::VectorCoefficientConstraint,
      std::make_shared<znVectorCoefficientConstraintImage>(kMargin));
  Set(znRendererKind::VectorCoefficientMeasure,
      std::make_shared<znVectorCoefficientMeasureImage>(kMargin));
  Set(znRendererKind::Polygon, std::make_shared<znPolygonImage>(kMargin));
  Set(znRendererKind::Ngon, std::make_shared<znNgonImage>(kMargin));
  Set(znRendererKind::CurveApproximation, std::make_shared<znCurveApproximationImage>(kMargin));
  Set(znRendererKind::Expression, std::make_shared<znExpressionImage>(kMargin));
  Set(znRendererKind::Incidence, std::make_shared<znIncidenceImage>(kMargin));
  Set(znRendererKind::Mass, std::make_shared<znMassImage>(kMargin));
  Set(znRendererKind::Moment, std::make_shared<znMomentImage>(kMargin));
  // Made once and kept in a local because two rows are to hold the very same object; two
  // make_shared calls would give each kind a separate renderer with its own state. The rows keep
  // it alive after the local goes.
  const auto reactions = std::make_shared<znMechanicsMeasureImage>(kMargin);
  Set(znRendererKind::PinReactionMeasure, reactions);
  // If SharesRenderer already pairs the two reaction kinds, this only writes the same pointer
  // again; if not, this call is what fills the row.
  Set(znRendererKind::ReactionForceMeasure, reactions);
  Set(znRendererKind::Picture, std::make_shared<znPictureImage>(kMargin));
  Set(znRendererKind::PointProportional, std::make_shared<znPointProportionalImage>(kMargin));
  Set(znRendererKind::ExpressionAnnotation, std::make_shared<znExpressionAnnotationImage>(kMargin));
  Set(znRendererKind::EquationConstraint, std::make_shared<znEquationConstraintImage>(kMargin));
  Set(znRendererKind::EquationMeasure, std::make_shared<znEquationMeasureImage>(kMargin));
  Set(znRendererKind::FunctionEquationConstraint,
      std::make_shared<znFunctionEquationConstraintImage>(kMargin));
  Set(znRendererKind::SpringDamperActuatorLinear,
      std::make_shared<znSpringDamperActuatorImage>(kMargin));
  Set(znRendererKind::SpringDamperActuatorRotational,
      std::make_shared<znSpringDamperActuatorRotationalImage>(kMargin));
  Set(znRendererKind::AppliedForce, std::make_shared<znAppliedForceImage>(kMargin));
  Set(znRendererKind::AppliedTorque, std::make_shared<znAppliedTorqueImage>(kMargin));
  Set(znRendererKind::VelocityAcceleration, std::make_shared<znVelocityAccelerationImage>(kMargin));
  Set(znRendererKind::VelocityAccelerationMeasure,
      std::make_shared<znVelocityAccelerationMeasureImage>(kMargin));
  Set(znRendererKind::ResultantAcceleration,
      std::make_shared<znResultantAccelerationImage>(kMargin));
  Set(znRendererKind::DifferentialEquation, std::make_shared<znDifferentialEquationImage>(kMargin));
  Set(znRendererKind::Text, std::make_shared<znTextImage>(kMargin));
  Set(znRendererKind::TableBox, std::make_shared<znTableBoxImage>(kMargin));
  // A kind that is neither named in these calls nor paired with a named one keeps an empty row, so
  // a new kind needs a line here or a pairing in SharesRenderer.
  Set(znRendererKind::PlotBox, std::make_shared<znPlotBoxImage>(kMargin));
}

// Null stands both for a kind outside the table and for an empty row, so callers must test the
// result before use.
znItemImage* znRendererTable::Get(znRendererKind kind) const {
  const auto index = static_cast<std::size_t>(kind);
  // The bound is tested before the access, and one comparison covers both ends: a kind of -1 would
  // become the largest size_t and fail just as an index equal to size() does.
  return index < rows_.size() ? rows_[index].get() : nullptr;
}

// Replaces whatever the kind's row and its paired rows held; a null renderer empties those same
// rows.
void znRendererTable::Set(znRendererKind kind, const std::shared_ptr<znItemImage>& renderer) {
  // A kind without a row is dropped silently, before SharesRenderer is asked about it.
  if (static_cast<std::size_t>(kind) >= rows_.size()) return;
  // Paired rows may lie anywhere, so the whole table is visited. If kind 5 were paired with 9
  // alone, row 5 would match by equality and row 9 by SharesRenderer, and the others would keep
  // their renderers.
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    const auto other = static_cast<znRendererKind>(i);
    // Equality is tested on its own, so the kind's own row is written whatever SharesRenderer
    // answers for a kind and itself. The kind being set goes first and the row's kind second.
    if (other == kind || SharesRenderer(kind, other)) rows_[i] = renderer;
  }
}

// Empties the rows without removing them: Get then answers null for every kind, and Set can fill
// the table again.
void znRendererTable::Clear() {
  // Runs from the highest kind number down, whatever the order of the Set calls was. A renderer
  // held in rows 5 and 9 survives the reset of row 9 and is destroyed at row 5, unless something
  // outside the table still shares it.
  for (auto row = rows_.rbegin(); row != rows_.rend(); ++row) row->reset();
}
