// The mechanics inputs' adds: a mechanics object on the item's object, registered with the
// document's model and wrapped in an item, as one step.
#include <wx/intl.h>

#include "document/edit/znDocAddMeasureStep.h"
#include "document/edit/znDocAddParts.h"
#include "document/edit/znDocAddScope.h"
#include "document/edit/znSelectionTypeTests.h"
#include "document/items/znAppliedForce.h"
#include "document/items/znAppliedTorque.h"
#include "document/items/znDifferentialEquation.h"
#include "document/items/znMass.h"
#include "document/items/znMoment.h"
#include "document/items/znPinReactionMeasure.h"
#include "document/items/znReactionForceMeasure.h"
#include "document/items/znSpringDamperActuator.h"
#include "document/items/znVelocityAcceleration.h"
#include "document/items/znVelocityAccelerationMeasure.h"
#include "document/model/znDocItemSet.h"
#include "document/model/znDocUndo.h"
#include "document/model/znFindSelectionTypeVisitor.h"
#include "document/znDoc.h"
#include "document/znDocFindEquivalentReactionVisitor.h"
#include "document/znDocResolveConstraints.h"
#include "engine/simplify/SymExpressionObject.h"
#include "geometry/mechanics/AppliedForce.h"
#include "geometry/mechanics/AppliedForceAlongVector.h"
#include "geometry/mechanics/AppliedTorque.h"
#include "geometry/mechanics/AppliedVelocity.h"
#include "geometry/mechanics/FrictionForce.h"
#include "geometry/mechanics/MassObject.h"
#include "geometry/mechanics/MechanicsModel.h"
#include "geometry/mechanics/MomentObject.h"
#include "geometry/mechanics/Motor.h"
#include "geometry/mechanics/RotationalSpringDamperActuatorForceObject.h"
#include "geometry/mechanics/SpringDamperActuatorForceObject.h"
#include "geometry/solver/gobject_cast.h"

namespace znDocAddMechanicsFile {

// The value's exact scalar; false for an empty value or one of another form.
bool ScalarOf(const znValuePtr& value, SymScalar& out) {
  const SymExpression expression = GetValueExpression(value, 0);
  if (!expression.HoldsScalar()) return false;
  // Written on success only, so after a refusal the caller's scalar is still as it was declared.
  out = expression.Object()->AsScalar();
  return true;
}

// The value's two components; false for an empty value or a scalar.
bool VectorOf(const znValuePtr& value, SymVector& out) {
  const SymExpression expression = GetValueExpression(value, 0);
  const auto kind = expression.Kind();
  // A pair passes whether it was read as a vector or as a point, for example (2, 3) in either
  // form. A scalar stops here, before its components are asked for.
  if (kind != SymExpressionKind::Vector && kind != SymExpressionKind::Point) return false;
  SymScalar x, y;
  if (!expression.Object()->Components(x, y)) return false;
  // Rebuilt as a vector, so callers deal with one type whichever form the pair had.
  out = SymVector(x, y, false);
  return true;
}

// The one item's object when the selection test passes; null otherwise.
template <class Test>
gobject_ptr TargetOf(const znItemHandle& handle, Test test) {
  // The kind is tested first and the object taken after it. A wrong kind, a lost item and an item
  // without geometry all end in null, so callers need a single check.
  znSelectionType type;
  ClassifyItems(type, handle);
  if (!test(type)) return gobject_ptr();
  const auto item = handle.lock();
  return item ? item->GetGeometry() : gobject_ptr();
}

// Registers the force and adds its item inside the scope.
template <class Item>
std::shared_ptr<znItem> AddInput(znDoc& document, const wxString& name, const gobject_ptr& force,
                                 const znItemHandle& parent) {
  // Opened before the model is asked for, so a model made for this input belongs to the same step
  // as the input.
  znDocAddScope scope(&document.AddEditContext(), name);
  MechanicsModel* model = document.EnsureMechanicsModel();
  // The model can refuse the force. No item has been made by then, so the document does not get an
  // item whose force the model lacks.
  if (!model || !model->AddForce(force)) return nullptr;
  auto item = std::make_shared<Item>(force, parent);
  document.AddItem(item);
  document.ClearSelection();
  // Reported last, when both the model and the document hold the new input; the early return above
  // skips it.
  scope.Added(item);
  return item;
}

}  // namespace znDocAddMechanicsFile

// Value and point are both checked before AddInput opens its scope, so a bad argument neither
// makes a mechanics model nor starts a step.
std::shared_ptr<znItem> znDoc::AddMass(const znItemHandle& point, const znValuePtr& value) {
  using namespace znDocAddMechanicsFile;
  SymScalar mass;
  if (!ScalarOf(value, mass)) return nullptr;
  const gobject_ptr object = TargetOf(point, IsPointSelection);
  // The selection test judged the item; this one judges the engine object, which has to be a
  // gpoint for the mass to sit on.
  if (!object || !Is<gpoint>(object)) return nullptr;
  // The new object is held by a gobject_ptr from the start, so nothing has to be released by hand
  // if the model refuses it.
  return AddInput<znMass>(*this, wxGetTranslation("Add Mass"),
                          gobject_ptr(new MassObject(object, mass)), point);
}

// Follows AddMass, but on a line: the selection test admits the item and is_linear then confirms
// that its engine object is straight.
std::shared_ptr<znItem> znDoc::AddMoment(const znItemHandle& line, const znValuePtr& value) {
  using namespace znDocAddMechanicsFile;
  SymScalar moment;
  if (!ScalarOf(value, moment)) return nullptr;
  const gobject_ptr object = TargetOf(line, IsDirectionSelection);
  if (!object || !object->is_linear()) return nullptr;
  return AddInput<znMoment>(*this, wxGetTranslation("Add Moment"),
                            gobject_ptr(new MomentObject(object, moment)), line);
}

// Drives the coordinate that a constraint fixes. A vector target takes two pairs and becomes an
// AppliedVelocity; an angular or linear target takes two scalars and becomes a Motor. Velocity and
// acceleration must have the same form, and a constraint of another kind is refused.
std::shared_ptr<znItem> znDoc::AddVelocityAcceleration(const znItemHandle& constraint,
                                                       const znValuePtr& velocity,
                                                       const znValuePtr& acceleration) {
  using namespace znDocAddMechanicsFile;
  const auto item = constraint.lock();
  const gobject_ptr relation = item ? item->GetGeometry() : gobject_ptr();
  if (!relation) return nullptr;
  // The form of both values follows the coordinate: checked before anything is made.
  const bool vector = znVelocityAcceleration::IsVectorTarget(constraint);
  const bool scalar = znVelocityAcceleration::IsAngularTarget(constraint) ||
                      znVelocityAcceleration::IsLinearTarget(constraint);
  SymScalar v, a;
  SymVector vv, va;
  // For a vector target, velocity (1, 0) with acceleration 2 fails at the second VectorOf. For a
  // scalar target, both values must hold scalars. A target that is neither fails on the scalar
  // flag without its values being read.
  if (vector ? !VectorOf(velocity, vv) || !VectorOf(acceleration, va)
             : !scalar || !ScalarOf(velocity, v) || !ScalarOf(acceleration, a))
    return nullptr;
  znDocAddScope scope(&AddEditContext(), wxGetTranslation("Add Velocity/Acceleration"));
  MechanicsModel* model = EnsureMechanicsModel();
  if (!model) return nullptr;
  // Both drivers are built on the model, so it has to exist first. AddInput does not fit here,
  // since it takes a finished force and registers it with AddForce, while a driver goes in through
  // AddObject.
  const gobject_ptr driver = vector ? gobject_ptr(new AppliedVelocity(*model, relation, vv, va))
                                    : gobject_ptr(new Motor(*model, relation, v, a));
  if (!model->AddObject(driver)) return nullptr;
  auto added = std::make_shared<znVelocityAcceleration>(driver, constraint);
  AddItem(added);
  ClearSelection();
  scope.Added(added);
  return added;
}

// The target decides the form of the value. A point takes a pair, so (0, -9) is a full force
// vector there; a vector takes a scalar, so 5 is a magnitude along it. The opposite pairings, and
// targets of other types, return null before any step is opened.
std::shared_ptr<znItem> znDoc::AddAppliedForce(const znItemHandle& item, const znValuePtr& value) {
  using namespace znDocAddMechanicsFile;
  const gobject_ptr object =
      TargetOf(item, [](const znSelectionType& t) { return IsAppliedForceSelection(t, false); });
  if (!object) return nullptr;
  gobject_ptr force;
  if (Is<gpoint>(object)) {
    // A free force vector: a scalar has no direction to give it.
    SymVector vector;
    if (!VectorOf(value, vector)) return nullptr;
    force = gobject_ptr(new AppliedForce(object, vector));
  } else if (Is<gvector>(object)) {
    // The vector already gives the direction, so the value is a size alone and a pair is refused.
    SymScalar magnitude;
    if (!ScalarOf(value, magnitude)) return nullptr;
    force = gobject_ptr(new AppliedForceAlongVector(object, magnitude));
  } else {
    return nullptr;
  }
  return AddInput<znAppliedForce>(*this, wxGetTranslation("Add Applied Force"), force, item);
}

// Puts a friction law on a point and wraps it in the same item class as AddAppliedForce. It
// repeats the steps of AddInput by hand, because the force needs the model's speed parameter when
// it is constructed, earlier than AddInput would ask for the model.
std::shared_ptr<znItem> znDoc::AddFrictionForce(const znItemHandle& point,
                                                const znValuePtr& value) {
  using namespace znDocAddMechanicsFile;
  SymScalar law;
  if (!ScalarOf(value, law)) return nullptr;
  const gobject_ptr object =
      TargetOf(point, [](const znSelectionType& t) { return IsAppliedForceSelection(t, false); });
  if (!object || !Is<gpoint>(object)) return nullptr;
  znDocAddScope scope(&AddEditContext(), wxGetTranslation("Add Applied Force"));
  // The law's speed symbol is the model's, so the model comes first.
  MechanicsModel* model = EnsureMechanicsModel();
  if (!model) return nullptr;
  const gobject_ptr force(new FrictionForce(object, law, model->Parameters().speed));
  // A refused force leaves before the variables are synchronized, so the list is not updated for a
  // law that did not go in.
  if (!model->AddForce(force)) return nullptr;
  // A law in the speed symbol makes it a figure variable, which the list shows as an opened
  // file's list does.
  variables.Synchronize();
  auto item = std::make_shared<znAppliedForce>(force, point);
  AddItem(item);
  ClearSelection();
  scope.Added(item);
  return item;
}

// The line checks are those of AddMoment, while the value becomes a torque.
std::shared_ptr<znItem> znDoc::AddAppliedTorque(const znItemHandle& line, const znValuePtr& value) {
  using namespace znDocAddMechanicsFile;
  SymScalar torque;
  if (!ScalarOf(value, torque)) return nullptr;
  const gobject_ptr object = TargetOf(line, IsDirectionSelection);
  if (!object || !object->is_linear()) return nullptr;
  return AddInput<znAppliedTorque>(*this, wxGetTranslation("Add Applied Torque"),
                                   gobject_ptr(new AppliedTorque(object, torque)), line);
}

// Joins two different objects of one kind: two points get the linear element, two lines the
// rotational one. No selection test is run; the types of the engine objects decide, and a point
// paired with a line is refused.
std::shared_ptr<znItem> znDoc::AddSpringDamperActuator(const znItemHandle& a, const znItemHandle& b,
                                                       const znSpringDamperActuatorParams& params) {
  const auto first = a.lock(), second = b.lock();
  const gobject_ptr p = first ? first->GetGeometry() : gobject_ptr();
  const gobject_ptr q = second ? second->GetGeometry() : gobject_ptr();
  // Engine objects are compared and not handles, so two items that share one object count as the
  // same end and are refused.
  if (!p || !q || p.Get() == q.Get()) return nullptr;
  const bool points = Is<gpoint>(p) && Is<gpoint>(q);
  if (!points && !(p->is_linear() && q->is_linear())) return nullptr;
  znDocAddScope scope(&AddEditContext(), wxGetTranslation("Add Spring-Damper-Actuator"));
  MechanicsModel* model = EnsureMechanicsModel();
  const RefCountPtr<SpringDamperActuator> element = params.MakeElement();
  // Both are tested before the branches, so the force objects below can rely on an element and a
  // model being there.
  if (!model || !element) return nullptr;
  std::shared_ptr<znSpringDamperActuator> item;
  if (points) {
    const gobject_ptr force(new SpringDamperActuatorForceObject(p, q, element));
    if (!model->AddForce(force)) return nullptr;
    item = std::make_shared<znSpringDamperActuatorLinear>(force, a, b);
  } else {
    // Two lines have more than one angle between them, so the item needs a quadrant. The choice
    // takes the mouse position into account, which means the same two lines can give another sense
    // when the pointer stands elsewhere.
    tqAngleQuadrant quadrant(true, true, false);
    ChooseAngleSense(a, b, quadrant, mousePosition, true);
    const gobject_ptr force(new RotationalSpringDamperActuatorForceObject(p, q, element));
    if (!model->AddForce(force)) return nullptr;
    item = std::make_shared<znSpringDamperActuatorRotational>(force, a, b, quadrant);
  }
  AddItem(item);
  ClearSelection();
  scope.Added(item);
  return item;
}

// Has no parents, so there is no selection to test, and it does not look for an equal item: each
// call adds another one at x, y. Null settings become the defaults and a null saved value an empty
// one. A caller that wants at most one can ask FindDifferentialEquations first.
std::shared_ptr<znItem> znDoc::AddDifferentialEquation(double x, double y, std::int32_t order,
                                                       const znValuePtr* saved,
                                                       const znResultSettings* settings,
                                                       bool stale) {
  znDocUndo undo(this, wxGetTranslation("Add Differential Equation"));
  znDocResolveConstraints lock(this);
  // Marked before the item exists, but the lock is held until the function returns, so the item is
  // in place when the step ends.
  MarkResultsDirty();
  auto item = std::make_shared<znDifferentialEquation>(
      x, y, order, settings ? *settings : znResultSettings(), resultManager, evaluateHandler,
      saved ? *saved : znValuePtr());
  if (stale) item->stale = true;
  AddItem(item);
  undo.discard = 0;
  return item;
}

// Returns the first differential equation that the walk meets, or an empty handle when there is
// none.
znItemHandle znDoc::FindDifferentialEquations() {
  struct Find : znItemVisitor {
    void VisitDifferentialEquation(znDifferentialEquation&, const znItemHandle& self) override {
      // The walk goes on after a hit. A handle that was not set counts as expired, so the first
      // match is stored and later ones leave it alone.
      if (found.expired()) found = self;
    }
    znItemHandle found;
  } find;
  Accept(find, false);
  return find.found;
}

// Tells whether at least one velocity and acceleration measure has result mode 0.
bool znDoc::HaveSymbolicAccelerations() {
  struct Find : znItemVisitor {
    void VisitVelocityAccelerationMeasure(znVelocityAccelerationMeasure&,
                                          const znItemHandle& self) override {
      // Accumulates with "or", so a later measure cannot undo a hit: modes 1, 0, 1 give false,
      // true, true.
      if (const auto item = self.lock()) symbolic = symbolic || item->GetResultMode() == 0;
    }
    bool symbolic = false;
  } find;
  Accept(find, false);
  return find.symbolic;
}

// The pin and the body together identify the measure: both go to the search and both become
// parents, so a measure of the same pin on another body is a separate one.
std::shared_ptr<znItem> znDoc::AddPinReactionMeasure(const znItemHandle& pin,
                                                     const znItemHandle& body, int mode,
                                                     const znValuePtr* saved,
                                                     const znResultSettings* settings, bool stale) {
  using namespace znDocAddMechanicsFile;
  znSelectionType type;
  ClassifyItems(type, pin, body);
  if (!IsPinReactionSelection(type)) return nullptr;
  const auto a = pin.lock(), b = body.lock();
  const gobject_ptr p = a ? a->GetGeometry() : gobject_ptr();
  const gobject_ptr q = b ? b->GetGeometry() : gobject_ptr();
  if (!p || !q) return nullptr;
  // The index answers as a walk with FindEquivalentPinReactionVisitor would.
  const znItemHandle equal =
      itemSet ? itemSet->measures.FindPinReaction(p, q, itemSet->priorityMap) : znItemHandle();
  if (auto found = znDocAddParts::ShowFound(AddEditContext(), equal)) return found;
  // The true argument is readsMechanics. A reaction can be asked for before the figure has any
  // mechanics input, and the model has to be there when the result is computed.
  return znDocAddMeasureStep::AddMeasure<znPinReactionMeasure, true>(
      AddEditContext(), wxGetTranslation("Add Pin Reaction Measure"),
      {mode, saved, settings, stale}, pin, body);
}

// The constraint's engine object is the relation whose reaction is measured. It serves as the key
// of the search, while the new measure keeps the handle as its parent.
std::shared_ptr<znItem> znDoc::AddReactionForceMeasure(const znItemHandle& constraint, int mode,
                                                       const znValuePtr* saved,
                                                       const znResultSettings* settings,
                                                       bool stale) {
  using namespace znDocAddMechanicsFile;
  znSelectionType type;
  ClassifyItems(type, constraint);
  if (!IsReactionForceSelection(type)) return nullptr;
  const auto item = constraint.lock();
  const gobject_ptr relation = item ? item->GetGeometry() : gobject_ptr();
  if (!relation) return nullptr;
  // The index answers as a walk with FindEquivalentReactionForceVisitor would.
  const znItemHandle equal =
      itemSet ? itemSet->measures.FindReactionForce(relation, itemSet->priorityMap)
              : znItemHandle();
  if (auto found = znDocAddParts::ShowFound(AddEditContext(), equal)) return found;
  return znDocAddMeasureStep::AddMeasure<znReactionForceMeasure, true>(
      AddEditContext(), wxGetTranslation("Add Reaction Force Measure"),
      {mode, saved, settings, stale}, constraint);
}

// This measure holds two results, so it takes a second saved value and does not fit the shared
// AddMeasure step, which passes one. The body therefore repeats that step by hand: undo, lock,
// model, measure, add, and then the dirty mark.
std::shared_ptr<znItem> znDoc::AddVelocityAccelerationMeasure(const znItemHandle& handle, int mode,
                                                              const znValuePtr* saved,
                                                              const znResultSettings* settings,
                                                              bool stale,
                                                              const znValuePtr* savedSecond) {
  using namespace znDocAddMechanicsFile;
  znSelectionType type;
  ClassifyItems(type, handle);
  if (!IsVelocityAccelerationMeasureSelection(type)) return nullptr;
  const auto item = handle.lock();
  // The item itself is the key of the search here, so its geometry is not asked for, unlike in the
  // two reaction adds.
  if (!item) return nullptr;
  // The index answers as a walk with FindEquivalentVelocityAccelerationMeasureVisitor would.
  const znItemHandle equal =
      itemSet ? itemSet->measures.FindVelocityAcceleration(item, itemSet->priorityMap)
              : znItemHandle();
  if (auto found = znDocAddParts::ShowFound(AddEditContext(), equal)) return found;
  znDocUndo undo(this, wxGetTranslation("Add Velocity Acceleration Measure"));
  znDocResolveConstraints lock(this);
  EnsureMechanicsModel();
  const znResultSettings chosen = settings ? *settings : znResultSettings();
  // The settings are passed twice, once for each result, so both start alike. Each saved value is
  // optional by itself, and a null pointer becomes an empty value.
  auto measure = std::make_shared<znVelocityAccelerationMeasure>(
      chosen, chosen, resultManager, evaluateHandler, handle, mode, saved ? *saved : znValuePtr(),
      savedSecond ? *savedSecond : znValuePtr());
  // The argument can set the flag but not clear it: with false, the measure keeps the state its
  // constructor chose.
  if (stale) measure->stale = true;
  AddItem(measure);
  ClearSelection();
  undo.discard = 0;
  MarkResultsDirty();
  return measure;
}
