// The result text visitor: each kind hands its value or formula to its family's writer.
#include "render/drawing/znDataObjectFactoryMathMLVisitor.h"

#include "document/items/znAngleAnnotation.h"
#include "document/items/znAngleConstraint.h"
#include "document/items/znAngleMeasure.h"
#include "document/items/znAppliedForce.h"
#include "document/items/znAppliedTorque.h"
#include "document/items/znArcDistanceAnnotation.h"
#include "document/items/znArcDistanceMeasure.h"
#include "document/items/znAreaMeasure.h"
#include "document/items/znCircleRadiusAnnotation.h"
#include "document/items/znCircleRadiusConstraint.h"
#include "document/items/znCircleRadiusMeasure.h"
#include "document/items/znCoordinateAnnotation.h"
#include "document/items/znCoordinateConstraint.h"
#include "document/items/znCoordinateMeasure.h"
#include "document/items/znDifferentialEquation.h"
#include "document/items/znDirectionAnnotation.h"
#include "document/items/znDirectionConstraint.h"
#include "document/items/znDirectionMeasure.h"
#include "document/items/znDistanceAnnotation.h"
#include "document/items/znDistanceConstraint.h"
#include "document/items/znDistanceMeasure.h"
#include "document/items/znEquationConstraint.h"
#include "document/items/znEquationMeasure.h"
#include "document/items/znExpression.h"
#include "document/items/znExpressionAnnotation.h"
#include "document/items/znFunctionEquationConstraint.h"
#include "document/items/znMass.h"
#include "document/items/znMoment.h"
#include "document/items/znPerimeterMeasure.h"
#include "document/items/znPinReactionMeasure.h"
#include "document/items/znPointProportional.h"
#include "document/items/znReactionForceMeasure.h"
#include "document/items/znResultantAcceleration.h"
#include "document/items/znSpringDamperActuator.h"
#include "document/items/znVectorCoefficientAnnotation.h"
#include "document/items/znVectorCoefficientConstraint.h"
#include "document/items/znVectorCoefficientMeasure.h"
#include "document/items/znVelocityAcceleration.h"
#include "document/items/znVelocityAccelerationMeasure.h"
#include "document/results/znValueObject.h"
#include "document/znAngleMode.h"
#include "geometry/solver/gobject.h"

namespace znDataObjectFactoryMathMLVisitor_detail {

// Works in one pass over the input, so the ampersand of an inserted entity is not escaped again.
// Quotes stay as they are, which is enough for text between tags but not for an attribute value.
wxString XmlEscaped(const wxString& text) {
  wxString out;
  for (const wxUniChar c : text) {
    if (c == '&')
      out += "&amp;";
    else if (c == '<')
      out += "&lt;";
    else if (c == '>')
      out += "&gt;";
    else
      out += c;
  }
  return out;
}

}  // namespace znDataObjectFactoryMathMLVisitor_detail

using znDataObjectFactoryMathMLVisitor_detail::XmlEscaped;
using Visitor = znDataObjectFactory::MathMLVisitor;

bool Visitor::Open(const znItem& item) const {
  // The first text written wins; later visits of the same visitor change nothing.
  if (!text.empty()) return false;
  const gobject_ptr geometry = item.GetGeometry();
  // An item without geometry passes, as it has nothing that could be unsolved. One with geometry
  // must have it defined, or its value would mean nothing.
  return !geometry || geometry->is_defined();
}

void Visitor::WriteResult(const znResult& result) {
  if (!text.empty()) return;
  // Only these two states carry a value to print; a result in any other state leaves the text
  // empty.
  if (result.state != znResult::kPartial && result.state != znResult::kComplete) return;
  // The notations that show the program's angle mode take the value in it; the rest radians.
  const bool followsMode = (type >= 1 && type <= 5) || type == 11 || type == 12;
  // The slot picks which form of the value GetValueExpression returns. With LaTeX, code 3, it is
  // the one for the current angle mode; with C, code 13, it is slot 0.
  const int slot = followsMode ? GetAngleMode() : 0;
  // The result's name goes along for the program languages, codes 13 to 22. A value the target
  // cannot print comes back as empty text.
  text = znDataObjectFactory::NotationText(GetValueExpression(result.GetValue(), slot), result.name,
                                           type);
}

void Visitor::WriteLayout(const MUIObjectPtr& layout) {
  if (!text.empty() || layout->IsEmpty()) return;
  SymExpression value;
  // A formula that reads as a value goes through the same printers as a result. If the printer
  // then gives nothing, the text stays empty; there is no falling back to words.
  if (layout.ToSymExpression(value, false, false) && !value.IsEmpty()) {
    // An annotation's formula has no result name, so a default one is passed, and the angle mode
    // plays no part.
    text = znDataObjectFactory::NotationText(value, ZQName(), type);
    return;
  }
  // Words, not a value: the MathML wrappers hold them as text, escaped.
  const wxString words(layout->LinearText());
  // The codes follow the printer table: 0 both markups, 1 content only, 2 presentation only.
  // Content markup gets no words, so code 0 leaves that half empty and code 1 is a bare element,
  // which still counts as text. From code 3 on the words go out unescaped, as those targets are
  // not XML.
  if (type == 0)
    text = "<math><semantics><mrow><mtext>" + XmlEscaped(words) +
           "</mtext></mrow><annotation-xml encoding='MathML-Content'></annotation-xml>"
           "</semantics></math>";
  else if (type == 1)
    text = "<math></math>";
  else if (type == 2)
    text = "<math><mrow><mtext>" + XmlEscaped(words) + "</mtext></mrow></math>";
  else
    text = words;
}

void Visitor::WriteEquation(znEquation& item) {
  if (!Open(item)) return;
  // The displayed result is brought up to date before it is read, and only once Open has let the
  // item through.
  item.RefreshEquationDisplay();
  WriteResult(item.displayedResult);
}

// The second argument is pasted after "item.", so it must be a member of that item class that
// yields a znResult. It is evaluated only when Open agrees.
#define QUIRELLE_RESULT_VISIT(kind, read)                          \
  void Visitor::Visit##kind(zn##kind& item, const znItemHandle&) { \
    if (Open(item)) WriteResult(item.read);                        \
  }
// This line defines VisitAngleMeasure, which hands item.GetResult(0) to WriteResult. A further
// kind needs a line here, its override in the header and the include of its item class. The lines
// differ only in which member holds the value.
QUIRELLE_RESULT_VISIT(AngleMeasure, GetResult(0))
QUIRELLE_RESULT_VISIT(ArcDistanceMeasure, GetResult(0))
QUIRELLE_RESULT_VISIT(AreaMeasure, GetResult(0))
QUIRELLE_RESULT_VISIT(CircleRadiusMeasure, GetResult(0))
QUIRELLE_RESULT_VISIT(CoordinateMeasure, GetResult(0))
QUIRELLE_RESULT_VISIT(DirectionMeasure, GetResult(0))
QUIRELLE_RESULT_VISIT(DistanceMeasure, GetResult(0))
QUIRELLE_RESULT_VISIT(PerimeterMeasure, GetResult(0))
QUIRELLE_RESULT_VISIT(VectorCoefficientMeasure, GetResult(0))
QUIRELLE_RESULT_VISIT(Expression, GetValue())
QUIRELLE_RESULT_VISIT(AngleConstraint, GetValue())
QUIRELLE_RESULT_VISIT(CircleRadiusConstraint, GetValue())
QUIRELLE_RESULT_VISIT(CoordinateConstraint, GetValue())
QUIRELLE_RESULT_VISIT(DirectionConstraint, GetValue())
QUIRELLE_RESULT_VISIT(DistanceConstraint, GetValue())
QUIRELLE_RESULT_VISIT(VectorCoefficientConstraint, GetValueResult())
QUIRELLE_RESULT_VISIT(PinReactionMeasure, GetResult(0))
QUIRELLE_RESULT_VISIT(ReactionForceMeasure, GetResult(0))
QUIRELLE_RESULT_VISIT(ResultantAcceleration, GetResult(0))
QUIRELLE_RESULT_VISIT(DifferentialEquation, GetResult(0))
QUIRELLE_RESULT_VISIT(Mass, GetValueResult())
QUIRELLE_RESULT_VISIT(Moment, GetValueResult())
#undef QUIRELLE_RESULT_VISIT

void Visitor::VisitPointProportional(znPointProportional& item, const znItemHandle&) {
  // The item gives a bare expression, so it is wrapped as a complete result; in any other state
  // but partial WriteResult would drop it. The result is given no name.
  if (Open(item))
    WriteResult(znResult(MakeValueObject(item.GetValueExpression(0)), znResult::kComplete));
}

void Visitor::VisitEquationConstraint(znEquationConstraint& item, const znItemHandle&) {
  // The three equation kinds differ only in their type, so they share one writer through their
  // base znEquation.
  WriteEquation(item);
}
void Visitor::VisitEquationMeasure(znEquationMeasure& item, const znItemHandle&) {
  WriteEquation(item);
}
void Visitor::VisitFunctionEquationConstraint(znFunctionEquationConstraint& item,
                                              const znItemHandle&) {
  WriteEquation(item);
}

// A force or torque reads its value from its object first: the one it holds may be stale or unset.
void Visitor::VisitAppliedForce(znAppliedForce& item, const znItemHandle&) {
  if (!Open(item)) return;
  // Comes after Open, so an undefined item is not refreshed, and before GetValue, which would
  // otherwise return the old value.
  item.RefreshValue();
  WriteResult(item.GetValue());
}
void Visitor::VisitAppliedTorque(znAppliedTorque& item, const znItemHandle&) {
  if (!Open(item)) return;
  item.RefreshValue();
  WriteResult(item.GetValue());
}

// The given velocity or acceleration, whichever line the user picked; nothing before a pick.
void Visitor::VisitVelocityAcceleration(znVelocityAcceleration& item, const znItemHandle&) {
  SymExpression velocity, acceleration;
  // GetValues fills both expressions and says whether it could; on false neither is used.
  if (!Open(item) || !item.GetValues(velocity, acceleration)) return;
  // 1 stands for the velocity and 2 for the acceleration; any other number writes nothing.
  if (item.chosenResult == 1 || item.chosenResult == 2)
    WriteResult(znResult(MakeValueObject(item.chosenResult == 1 ? velocity : acceleration),
                         znResult::kComplete));
}

// The velocity or the acceleration, whichever the user picked; nothing before a pick.
void Visitor::VisitVelocityAccelerationMeasure(znVelocityAccelerationMeasure& item,
                                               const znItemHandle&) {
  // The pick counts from 1 and the results from 0, so a pick of 2 reads GetResult(1).
  if (Open(item) && (item.chosenResult == 1 || item.chosenResult == 2))
    WriteResult(item.GetResult(item.chosenResult - 1));
}

// The part whose label the user reached: 1 the actuator's force, 2 the damper's coefficient, 3
// the spring's constant; an absent part gives nothing.
void Visitor::WriteSpringPart(znSpringDamperActuator& item) {
  if (!Open(item)) return;
  znSpringDamperActuatorParams params;
  item.GetParams(params);
  // The getters return more than is wanted here; the two spare scalars only take up those outputs.
  SymScalar value, unused, unusedToo;
  // Starts as false and is set by the getter, so a part the item lacks is not written as if it had
  // a value.
  bool present = false;
  switch (item.currentPart) {
    case 1: params.GetActuator(value, unused, unusedToo, present); break;
    case 2: params.GetDamper(value, present); break;
    // The wanted number is the second output of GetSpring, while the other two getters give it
    // first.
    case 3: params.GetSpring(unused, value, present); break;
    default: return;
  }
  // The scalar becomes an expression and then a complete result, so it passes the state test in
  // WriteResult like a computed one.
  if (present) WriteResult(znResult(MakeValueObject(SymExpression(value)), znResult::kComplete));
}
void Visitor::VisitSpringDamperActuatorLinear(znSpringDamperActuatorLinear& item,
                                              const znItemHandle&) {
  WriteSpringPart(item);
}
void Visitor::VisitSpringDamperActuatorRotational(znSpringDamperActuatorRotational& item,
                                                  const znItemHandle&) {
  WriteSpringPart(item);
}

// The counterpart of the result macro for items that hold a layout instead of a result; these go
// to WriteLayout, which may end in plain words.
#define QUIRELLE_ANNOTATION_VISIT(kind, read)                      \
  void Visitor::Visit##kind(zn##kind& item, const znItemHandle&) { \
    if (Open(item)) WriteLayout(item.read);                        \
  }
// Defines VisitAngleAnnotation. The lines below follow the same pattern, and the expression
// annotation alone is read through GetFormula.
QUIRELLE_ANNOTATION_VISIT(AngleAnnotation, GetExpression())
QUIRELLE_ANNOTATION_VISIT(ArcDistanceAnnotation, GetExpression())
QUIRELLE_ANNOTATION_VISIT(CircleRadiusAnnotation, GetExpression())
QUIRELLE_ANNOTATION_VISIT(CoordinateAnnotation, GetExpression())
QUIRELLE_ANNOTATION_VISIT(DirectionAnnotation, GetExpression())
QUIRELLE_ANNOTATION_VISIT(DistanceAnnotation, GetExpression())
QUIRELLE_ANNOTATION_VISIT(ExpressionAnnotation, GetFormula())
QUIRELLE_ANNOTATION_VISIT(VectorCoefficientAnnotation, GetExpression())
#undef QUIRELLE_ANNOTATION_VISIT
