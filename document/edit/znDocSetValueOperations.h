// The set-value operations, one per item class that takes a typed value: each is given the item
// of its class, which its caller has already told apart, and sets the value as one step.
#pragma once

#include <cstdint>

#include <wx/string.h>

#include "document/items/znItemCast.h"
#include "document/items/znItemKinds.h"

class SymExpression;
class tqAngleQuadrant;
class znEditValueContext;
struct znSpringDamperActuatorParams;

// Each needs the document's undo scope, solve lock, engine, views and managers, which its
// context gives.
class znDocSetValue {
 public:
  explicit znDocSetValue(znEditValueContext& context) : context_(context) {}

  // A valued relation's new value in place (znDocSetItemValue.cpp): one step named after the
  // operation, stored only when the value changed; the figure solves once. False for an item
  // the document does not hold, a relation of another kind or a value of the wrong form.
  bool SetValue(znDistanceConstraint& item, const SymExpression& value, bool updateViews);
  bool SetValue(znCircleRadiusConstraint& item, const SymExpression& value, bool updateViews);
  bool SetValue(znDirectionConstraint& item, const SymExpression& value, bool updateViews);
  bool SetValue(znCoordinateConstraint& item, const SymExpression& value, bool updateViews);
  bool SetValue(znPointProportional& item, const SymExpression& value, bool updateViews);
  bool SetValue(znVectorCoefficientConstraint& item, const SymExpression& value, bool updateViews);
  // A rotation's angle or a dilation's factor.
  bool SetValue(znCentralTransform& item, const SymExpression& value, bool updateViews);
  // A count: a count whose text is the same but whose number differs is a change.
  bool SetValue(znNgon& item, const SymExpression& value, bool updateViews);
  bool SetValue(znCurveApproximation& item, const SymExpression& value, bool updateViews);

  // Rebuilt relations (znDocSetRebuiltValue.cpp): the old relation leaves, a new one with the
  // value is made and the item moves onto it; when the engine refuses, the old relation comes
  // back and nothing is stored. Each answers whether the value changed. An empty angle keeps
  // the angle and changes only the quadrant.
  bool SetValue(znAngleConstraint& item, const SymExpression& value,
                const tqAngleQuadrant& quadrant, bool updateViews);
  bool SetValue(znEquationConstraint& item, const SymExpression& value, bool updateViews);
  // Kind 2 a parametric curve (the value a pair), any other a function of one variable.
  bool SetValue(znFunctionEquationConstraint& item, const SymExpression& value, int functionKind,
                bool updateViews);
  // Whether another angle constraint between the same two lines is on the quadrant.
  bool TakenByAnother(znAngleConstraint& angle, const tqAngleQuadrant& quadrant);

  // Mechanics values in place (znDocSetMechanicsValue.cpp): written into the object, the model
  // rebuilt, one step named after the operation even for the value already held. A value of
  // the wrong form, or an item the document does not hold, is refused with no step.
  bool SetValue(znAppliedForce& item, const SymExpression& value, bool updateViews);
  bool SetValue(znAppliedTorque& item, const SymExpression& value, bool updateViews);
  bool SetValue(znMass& item, const SymExpression& value, bool updateViews);
  bool SetValue(znMoment& item, const SymExpression& value, bool updateViews);
  // The present parts' values, then the three flags.
  bool SetValues(znSpringDamperActuator& item, const znSpringDamperActuatorParams& params,
                 bool updateViews);
  bool SetValues(znVelocityAcceleration& item, const SymExpression& velocity,
                 const SymExpression& acceleration, bool updateViews);

  // What an operation does for an item it does not hold, for the entry points whose handle
  // names no item of the class: the step opens and closes empty and the views update when
  // asked.
  bool Refuse(const wxString& stepName, bool updateViews);

  // The entry by handle: the one test of the item's class, then its operation, or the refusal
  // named after it.
  template <class Item, class... Arguments>
  bool SetByHandle(const znItemHandle& handle, const wxString& stepName, bool updateViews,
                   const Arguments&... arguments) {
    if (const auto item = AsPtr<Item>(handle.lock()))
      return SetValue(*item, arguments..., updateViews);
    return Refuse(stepName, updateViews);
  }
  // The entry by handle of the operations that refuse an item of another class with no step.
  template <class Item, class... Arguments>
  bool SetIfOfClass(const znItemHandle& handle, bool updateViews, const Arguments&... arguments) {
    const auto item = AsPtr<Item>(handle.lock());
    return item && Set(*item, updateViews, arguments...);
  }

 private:
  template <class Item, class... Arguments>
  bool Set(Item& item, bool updateViews, const Arguments&... arguments) {
    if constexpr (requires { SetValue(item, arguments..., updateViews); })
      return SetValue(item, arguments..., updateViews);
    else
      return SetValues(item, arguments..., updateViews);
  }

  znEditValueContext& context_;
};
