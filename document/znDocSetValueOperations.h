// The set-value operations, one per item class that takes a typed value: each is given the item
// of its class, which its caller has already told apart, and sets the value as one step.
#pragma once

#include <cstdint>

#include <wx/string.h>

#include "document/items/znItemKinds.h"

class SymExpression;
class tqAngleQuadrant;
class znDoc;
struct znSpringDamperActuatorParams;

// They live beside the document, not below it: each needs its undo scope, its solve lock, its
// engine, its views and its managers.
namespace znDocSetValue {

// A valued relation's new value in place (znDocSetItemValue.cpp): one step named after the
// operation, stored only when the value changed; the figure solves once. False for an item the
// document does not hold, a relation of another kind or a value of the wrong form.
bool SetValue(znDoc& document, znDistanceConstraint& item, const SymExpression& value,
              bool updateViews);
bool SetValue(znDoc& document, znCircleRadiusConstraint& item, const SymExpression& value,
              bool updateViews);
bool SetValue(znDoc& document, znDirectionConstraint& item, const SymExpression& value,
              bool updateViews);
bool SetValue(znDoc& document, znCoordinateConstraint& item, const SymExpression& value,
              bool updateViews);
bool SetValue(znDoc& document, znPointProportional& item, const SymExpression& value,
              bool updateViews);
bool SetValue(znDoc& document, znVectorCoefficientConstraint& item, const SymExpression& value,
              bool updateViews);
// A rotation's angle or a dilation's factor.
bool SetValue(znDoc& document, znCentralTransform& item, const SymExpression& value,
              bool updateViews);
// A count: a count whose text is the same but whose number differs is a change.
bool SetValue(znDoc& document, znNgon& item, const SymExpression& value, bool updateViews);
bool SetValue(znDoc& document, znCurveApproximation& item, const SymExpression& value,
              bool updateViews);

// Rebuilt relations (znDocSetRebuiltValue.cpp): the old relation leaves, a new one with the value
// is made and the item moves onto it; when the engine refuses, the old relation comes back and
// nothing is stored. Each answers whether the value changed. An empty angle keeps the angle and
// changes only the quadrant.
bool SetValue(znDoc& document, znAngleConstraint& item, const SymExpression& value,
              const tqAngleQuadrant& quadrant, bool updateViews);
bool SetValue(znDoc& document, znEquationConstraint& item, const SymExpression& value,
              bool updateViews);
// Kind 2 a parametric curve (the value a pair), any other a function of one variable.
bool SetValue(znDoc& document, znFunctionEquationConstraint& item, const SymExpression& value,
              int functionKind, bool updateViews);

// Mechanics values in place (znDocSetMechanicsValue.cpp): written into the object, the model
// rebuilt, one step named after the operation even for the value already held. A value of the
// wrong form, or an item the document does not hold, is refused with no step.
bool SetValue(znDoc& document, znAppliedForce& item, const SymExpression& value, bool updateViews);
bool SetValue(znDoc& document, znAppliedTorque& item, const SymExpression& value, bool updateViews);
bool SetValue(znDoc& document, znMass& item, const SymExpression& value, bool updateViews);
bool SetValue(znDoc& document, znMoment& item, const SymExpression& value, bool updateViews);
// The present parts' values, then the three flags.
bool SetValues(znDoc& document, znSpringDamperActuator& item,
               const znSpringDamperActuatorParams& params, bool updateViews);
bool SetValues(znDoc& document, znVelocityAcceleration& item, const SymExpression& velocity,
               const SymExpression& acceleration, bool updateViews);

// What an operation does for an item it does not hold, for the entry points whose handle names
// no item of the class: the step opens and closes empty and the views update when asked.
bool Refuse(znDoc& document, const wxString& stepName, bool updateViews);

}  // namespace znDocSetValue
