// The model builder: the operations that turn the solved figure's graph objects into app
// objects with their exact values, each object after the objects it refers to.
#pragma once

#include "engine/core/CEString.h"
#include "engine/core/ZQReal.h"
#include "engine/nodes/SymMUIObject.h"
#include "engine/nodes/SymScalar.h"

class AppletGeometryPoint;
class AppletMathExpression;
class GeometryAppletModel;
class SymScalarAppletGeometryArc;
class SymScalarAppletGeometryParametricCurve;
class SymScalarAppletGeometryPicture;
class SymScalarAppletGeometryPolygon;
class SymScalarAppletGeometryAxis;
class SymScalarAppletGeometryCircle;
class SymScalarAppletGeometryConic;
class SymScalarAppletGeometryInfiniteLine;
class SymScalarAppletGeometryLineSegment;
class SymScalarAppletGeometryPointTrace;
class SymScalarAppletGeometryTrace;
class SymScalarAppletMechanicsAppliedForce;
class SymScalarAppletMechanicsAppliedTorque;
class SymScalarAppletMechanicsInfiniteLineAppliedTorque;
class SymScalarAppletMechanicsMassObject;
class SymScalarAppletMechanicsRotationalSpringDamperActuator;
class SymScalarAppletMechanicsSpringDamperActuator;
class SymVector;
class gobject;
class s_region;

// Keeps nothing but the model it adds to: every object goes into the model's list, which names
// it. Points are shared by their graph object; every other operation makes a new object. An
// object the builder cannot read (no object, or not of the kind named) adds nothing and answers
// null. The figure is only read: the objects hold copies of its expressions.
class AppletModelBuilder {
 public:
  explicit AppletModelBuilder(GeometryAppletModel& model) : model_(model) {}

  // The object already made for the point, else a new point at its exact position.
  AppletGeometryPoint* AddPoint(gobject* point);
  AppletGeometryPoint* AddLabeledPoint(gobject* point, const CEString& label);
  // Segments and vectors; the end points first, first end first.
  SymScalarAppletGeometryLineSegment* AddLineSegment(gobject* segment, bool builderFlag);
  SymScalarAppletGeometryInfiniteLine* AddInfiniteLine(gobject* line, bool builderFlag);
  SymScalarAppletGeometryCircle* AddCircle(gobject* circle, bool builderFlag);
  SymScalarAppletGeometryConic* AddConic(gobject* conic, bool builderFlag);
  // The curve already made for a curve of formulas, else its moving point (fixed: the curve's
  // coordinate functions evaluate it) and then a function graph or a parametric curve.
  SymScalarAppletGeometryParametricCurve* AddCurve(gobject* curve, bool builderFlag);
  // The arc of a curve approximation, followed by its point function; a carrier of formulas
  // gets its curve first. The carrier's own parameter is the arc's: an angle on a circle or a
  // central conic, where the arc wraps.
  SymScalarAppletGeometryArc* AddArc(gobject* arc);
  // The visitor says which axis it is; the axis (may be null) gives only its condition.
  SymScalarAppletGeometryAxis* AddAxis(gobject* axis);
  // The holders of the conditions may be null.
  SymScalarAppletGeometryPointTrace* AddPointTrace(gobject* point, gobject* holder);
  SymScalarAppletGeometryTrace* AddTrace(const SymScalar& variable, const ZQReal& start,
                                         const ZQReal& end, const ZQReal& steps, gobject* holder);

  // The picture under the next page id, its image text (base64 PNG) kept for the page.
  SymScalarAppletGeometryPicture* AddPicture(const CEString& imageText, const s_region& rectangle,
                                             gobject* holder);
  // A polygon's corners and arc sides in boundary order, each side from its first end; a
  // side along an approximation that is not an arc is a corner.
  SymScalarAppletGeometryPolygon* AddPolygon(gobject* polygon);
  // The regular polygon's vertices 0 to n - 1; a vertex the figure has no point for is placed
  // at its exact position.
  SymScalarAppletGeometryPolygon* AddNgon(gobject* ngon);

  // The formula at its anchor in figure coordinates; the object keeps its own reference to the
  // layout.
  AppletMathExpression* AddMathExpression(double x, double y, const SymMUIObjectPtr& formula,
                                          gobject* holder);

  // The mechanics symbols, each after the objects it hangs on; the mechanics object (null for
  // a friction force) gives the condition. A torque makes a new segment or line every time.
  SymScalarAppletMechanicsAppliedForce* AddAppliedForce(gobject* force, gobject* point,
                                                        const SymVector& vector);
  SymScalarAppletMechanicsAppliedTorque* AddAppliedTorque(gobject* torque, gobject* segment);
  SymScalarAppletMechanicsInfiniteLineAppliedTorque* AddInfiniteLineAppliedTorque(gobject* torque,
                                                                                  gobject* line);
  SymScalarAppletMechanicsMassObject* AddMass(gobject* mass, gobject* point);
  // The caller reads which parts the element holds: the mechanics model is above this layer.
  SymScalarAppletMechanicsSpringDamperActuator* AddSpringDamperActuator(
      gobject* force, gobject* first, gobject* second, bool spring, bool damper, bool actuator);
  SymScalarAppletMechanicsRotationalSpringDamperActuator* AddRotationalSpringDamperActuator(
      gobject* torque);

 private:
  GeometryAppletModel& model_;
};
