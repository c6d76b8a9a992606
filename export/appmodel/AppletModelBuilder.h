// The model builder: the operations that turn the solved figure's graph objects into app
// objects with their exact values, each object after the objects it refers to.
#pragma once

#include "engine/core/CEString.h"
#include "engine/core/ZQReal.h"
#include "engine/nodes/SymScalar.h"

class AppletGeometryPoint;
class GeometryAppletModel;
class SymScalarAppletGeometryArc;
class SymScalarAppletGeometryAxis;
class SymScalarAppletGeometryCircle;
class SymScalarAppletGeometryConic;
class SymScalarAppletGeometryInfiniteLine;
class SymScalarAppletGeometryLineSegment;
class SymScalarAppletGeometryPointTrace;
class SymScalarAppletGeometryTrace;
class gobject;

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
  // The arc of a curve approximation, followed by its point function. The carrier's own
  // parameter is the arc's: an angle on a circle or a central conic, where the arc wraps.
  SymScalarAppletGeometryArc* AddArc(gobject* arc);
  // The visitor says which axis it is; the axis (may be null) gives only its condition.
  SymScalarAppletGeometryAxis* AddAxis(gobject* axis);
  // The holders of the conditions may be null.
  SymScalarAppletGeometryPointTrace* AddPointTrace(gobject* point, gobject* holder);
  SymScalarAppletGeometryTrace* AddTrace(const SymScalar& variable, const ZQReal& start,
                                         const ZQReal& end, const ZQReal& steps, gobject* holder);

  // The curve, polygon, picture and formula operations (AddCurve, AddPolygon, AddNgon,
  // AddPicture, AddMathExpression) join these with their objects; an arc on a parametric curve
  // then makes the curve's object first. The mechanics operations are the mechanics objects'.

 private:
  GeometryAppletModel& model_;
};
