// The mechanics adds: the inputs (a mechanics object on the item's object, registered with the
// model and wrapped in an item, as one step), the equations of motion and the reaction and
// velocity-acceleration measures.
#include "document/edit/znDocAddMechanics.h"

#include <wx/intl.h>

#include "document/edit/znDocAddMeasureStep.h"
#include "document/edit/znDocAddParts.h"
#include "document/edit/znDocAddScope.h"
#include "document/edit/znEditAddContext.h"
#include "document/edit/znEditSolveLock.h"
#include "document/edit/znSelectionTypeTests.h"
#include "document/items/tqAngleQuadrant.h"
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
#include "document/model/znDocUndo.h"
#include "document/model/znFindSelectionTypeVisitor.h"
#include "document/model/znVariableContainer.h"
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
constexpr auto ScalarOf = &znDocAddParts::ScalarValue;

// The value's two components; false for an empty value or a scalar.
bool VectorOf(const znValuePtr& value, SymVector& out) {
  const SymExpression expression = GetValueExpression(value, 0);
  // A point is taken as well as a vector, since both can give two components. Anything else, a
  // scalar included, is refused.
  const auto kind = expression.Kind();
  if (kind != SymExpressionKind::Vector && kind != SymExpressionKind::Point) return false;
  SymScalar x, y;
  // The components can still be refused after the kind has matched. The output is written after
  // this check, so on failure the caller's vector keeps its old value.
  if (!expression.Object()->Components(x, y)) return false;
  out = SymVector(x, y, false);
  return true;
}

// The one item's object when the selection test passes; null otherwise.
template <class Test>
gobject_ptr TargetOf(const znItemHandle& handle, Test test) {
  // The test sees the classification of this single handle, not the user's current selection.
  znSelectionType type;
  ClassifyItems(type, handle);
  if (!test(type)) return gobject_ptr();
  const auto item = handle.lock();
  // An expired handle gives a null object, which the callers treat like a failed test.
  return item ? item->GetGeometry() : gobject_ptr();
}

// The new input joins the items alone in the selection and is the scope's added item.
std::shared_ptr<znItem> Join(znEditAddContext& context, znDocAddScope& scope,
                             const std::shared_ptr<znItem>& item) {
  // The item is held first, then the selection is cleared, and the scope is told last, once the
  // item is in the document.
  znDocAddParts::Hold(context, item);
  context.ClearSelection();
  scope.Added(item);
  return item;
}

// Registers the force and adds its item inside the scope.
template <class Item>
std::shared_ptr<znItem> AddInput(znEditAddContext& context, const wxString& name,
                                 const gobject_ptr& force, const znItemHandle& parent) {
  // The scope opens before the model is requested, so a model made for this first input belongs to
  // the same step. A refused force returns before Added is called.
  znDocAddScope scope(&context, name);
  MechanicsModel* model = context.EnsureMechanicsModel();
  if (!model || !model->AddForce(force)) return nullptr;
  // The item wraps the very object the model has just registered, so the figure and the model
  // share one force.
  return Join(context, scope, std::make_shared<Item>(force, parent));
}

// A scalar input on a line's object: a moment or an applied torque.
template <class Item, class Object>
std::shared_ptr<znItem> AddOnLine(znEditAddContext& context, const wxString& name,
                                  const znItemHandle& line, const znValuePtr& value) {
  // The value is read before the target and before any scope, so an unsuitable value leaves no
  // trace in the document.
  SymScalar scalar;
  if (!ScalarOf(value, scalar)) return nullptr;
  const gobject_ptr object = TargetOf(line, IsDirectionSelection);
  // Passing the selection test is not enough: the solver object must itself be linear for a moment
  // or torque to act on it.
  if (!object || !object->is_linear()) return nullptr;
  // The new object goes straight into a gobject_ptr, which then owns it, also when the model
  // refuses it.
  return AddInput<Item>(context, name, gobject_ptr(new Object(object, scalar)), line);
}

}  // namespace znDocAddMechanicsFile

std::shared_ptr<znItem> znDocAddMechanics::AddMass(const znItemHandle& point,
                                                   const znValuePtr& value) {
  using namespace znDocAddMechanicsFile;
  SymScalar mass;
  if (!ScalarOf(value, mass)) return nullptr;
  const gobject_ptr object = TargetOf(point, IsPointSelection);
  // The object type is checked again after the selection test, because MassObject is built on the
  // point itself.
  if (!object || !Is<gpoint>(object)) return nullptr;
  return AddInput<znMass>(context_, wxGetTranslation("Add Mass"),
                          gobject_ptr(new MassObject(object, mass)), point);
}

std::shared_ptr<znItem> znDocAddMechanics::AddMoment(const znItemHandle& line,
                                                     const znValuePtr& value) {
  // The two type arguments pair the document item with its solver object. The applied torque below
  // uses the same path with its own pair.
  return znDocAddMechanicsFile::AddOnLine<znMoment, MomentObject>(
      context_, wxGetTranslation("Add Moment"), line, value);
}

std::shared_ptr<znItem> znDocAddMechanics::AddVelocityAcceleration(const znItemHandle& constraint,
                                                                   const znValuePtr& velocity,
                                                                   const znValuePtr& acceleration) {
  using namespace znDocAddMechanicsFile;
  // The driver acts on the object of the relation, so a constraint item without one cannot carry a
  // velocity or an acceleration.
  const auto item = constraint.lock();
  const gobject_ptr relation = item ? item->GetGeometry() : gobject_ptr();
  if (!relation) return nullptr;
  // The form of both values follows the coordinate: checked before anything is made.
  const bool vector = znVelocityAcceleration::IsVectorTarget(constraint);
  // Angular and linear targets both take scalars, so one flag covers them. A constraint that is
  // neither of these nor a vector target is refused below.
  const bool scalar = znVelocityAcceleration::IsAngularTarget(constraint) ||
                      znVelocityAcceleration::IsLinearTarget(constraint);
  SymScalar v, a;
  SymVector vv, va;
  // The conditional splits the whole test: a vector target needs two vectors, any other needs a
  // scalar target and two scalars. A velocity of 3 on a vector target fails in VectorOf, and
  // nothing has been made yet.
  if (vector ? !VectorOf(velocity, vv) || !VectorOf(acceleration, va)
             : !scalar || !ScalarOf(velocity, v) || !ScalarOf(acceleration, a))
    return nullptr;
  znDocAddScope scope(&context_, wxGetTranslation("Add Velocity/Acceleration"));
  MechanicsModel* model = context_.EnsureMechanicsModel();
  if (!model) return nullptr;
  // Both drivers take the model in their constructors, so unlike the plain forces they cannot be
  // built before EnsureMechanicsModel has answered.
  const gobject_ptr driver = vector ? gobject_ptr(new AppliedVelocity(*model, relation, vv, va))
                                    : gobject_ptr(new Motor(*model, relation, v, a));
  // Drivers are registered with AddObject, not AddForce, which is why this add cannot use
  // AddInput.
  if (!model->AddObject(driver)) return nullptr;
  return Join(context_, scope, std::make_shared<znVelocityAcceleration>(driver, constraint));
}

std::shared_ptr<znItem> znDocAddMechanics::AddAppliedForce(const znItemHandle& item,
                                                           const znValuePtr& value) {
  using namespace znDocAddMechanicsFile;
  // The lambda fixes the second argument of the selection test, so that TargetOf can call it with
  // the classification alone.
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
    // A vector of the figure already gives the direction, so the value has to be a scalar
    // magnitude along it.
    SymScalar magnitude;
    if (!ScalarOf(value, magnitude)) return nullptr;
    force = gobject_ptr(new AppliedForceAlongVector(object, magnitude));
  } else {
    // The selection test may let through other kinds of object. They are stopped here, so force is
    // set whenever AddInput is reached.
    return nullptr;
  }
  return AddInput<znAppliedForce>(context_, wxGetTranslation("Add Applied Force"), force, item);
}

std::shared_ptr<znItem> znDocAddMechanics::AddFrictionForce(const znItemHandle& point,
                                                            const znValuePtr& value) {
  using namespace znDocAddMechanicsFile;
  SymScalar law;
  // A friction law is one scalar expression, even though the force sits on a point, where a plain
  // applied force would need a vector.
  if (!ScalarOf(value, law)) return nullptr;
  const gobject_ptr object =
      TargetOf(point, [](const znSelectionType& t) { return IsAppliedForceSelection(t, false); });
  if (!object || !Is<gpoint>(object)) return nullptr;
  // Friction shares the step name and the item type of an applied force; the difference lies in
  // the solver object inside the item.
  znDocAddScope scope(&context_, wxGetTranslation("Add Applied Force"));
  // The law's speed symbol is the model's, so the model comes first.
  MechanicsModel* model = context_.EnsureMechanicsModel();
  if (!model) return nullptr;
  const gobject_ptr force(new FrictionForce(object, law, model->Parameters().speed));
  // The variable list is synchronized after this check, so a refused force does not touch it.
  if (!model->AddForce(force)) return nullptr;
  // A law in the speed symbol makes it a figure variable, which the list shows as an opened
  // file's list does.
  context_.Variables().Synchronize();
  return Join(context_, scope, std::make_shared<znAppliedForce>(force, point));
}

std::shared_ptr<znItem> znDocAddMechanics::AddAppliedTorque(const znItemHandle& line,
                                                            const znValuePtr& value) {
  // The value must be a scalar and the target linear, as for a moment, since both go through
  // AddOnLine.
  return znDocAddMechanicsFile::AddOnLine<znAppliedTorque, AppliedTorque>(
      context_, wxGetTranslation("Add Applied Torque"), line, value);
}

std::shared_ptr<znItem> znDocAddMechanics::AddSpringDamperActuator(
    const znItemHandle& a, const znItemHandle& b, const znSpringDamperActuatorParams& params) {
  const auto first = a.lock(), second = b.lock();
  const gobject_ptr p = first ? first->GetGeometry() : gobject_ptr();
  const gobject_ptr q = second ? second->GetGeometry() : gobject_ptr();
  // The solver objects are compared, not the handles, so two items that share one object are
  // refused as well.
  if (!p || !q || p.Get() == q.Get()) return nullptr;
  const bool points = Is<gpoint>(p) && Is<gpoint>(q);
  // The ends must be two points or two linear objects. For a point and a line, points is false and
  // the point is not linear, so the mix is refused.
  if (!points && !(p->is_linear() && q->is_linear())) return nullptr;
  znDocAddScope scope(&context_, wxGetTranslation("Add Spring-Damper-Actuator"));
  MechanicsModel* model = context_.EnsureMechanicsModel();
  // The element carries the values of the request and is shared with whichever force object is
  // built below. It may come back empty, so it is checked together with the model.
  const RefCountPtr<SpringDamperActuator> element = params.MakeElement();
  if (!model || !element) return nullptr;
  // One base pointer serves both forms, so that joining the document is written once at the end.
  std::shared_ptr<znSpringDamperActuator> item;
  if (points) {
    const gobject_ptr force(new SpringDamperActuatorForceObject(p, q, element));
    if (!model->AddForce(force)) return nullptr;
    item = std::make_shared<znSpringDamperActuatorLinear>(force, a, b);
  } else {
    // This is a starting quadrant. ChooseAngleSenseAtPointer gets the variable itself, so the item
    // below receives whatever it holds after that call.
    tqAngleQuadrant quadrant(true, true, false);
    context_.ChooseAngleSenseAtPointer(a, b, quadrant);
    // The force is built from the two lines and the element alone; the quadrant goes to the item.
    const gobject_ptr force(new RotationalSpringDamperActuatorForceObject(p, q, element));
    if (!model->AddForce(force)) return nullptr;
    item = std::make_shared<znSpringDamperActuatorRotational>(force, a, b, quadrant);
  }
  // Reached in both forms after the model has accepted the force, so the item never stands for an
  // unregistered one.
  return znDocAddMechanicsFile::Join(context_, scope, item);
}

std::shared_ptr<znItem> znDocAddMechanics::AddDifferentialEquation(double x, double y,
                                                                   std::int32_t order,
                                                                   const znValuePtr* saved,
                                                                   const znResultSettings* settings,
                                                                   bool stale) {
  // No selection is tested and no equal item is searched for, so each call makes another equation.
  // It opens its own undo step and solve lock in place of an add scope.
  znDocUndo undo(context_.StepDocument(), wxGetTranslation("Add Differential Equation"));
  znEditSolveLock lock(&context_);
  // The results are marked while the lock is held, so the marking is in place when the lock ends.
  context_.MarkResultsDirty();
  // Null settings mean the defaults, and a null saved pointer means an empty value. Both are
  // dereferenced here, so the caller's objects need to live only for this call.
  auto item = std::make_shared<znDifferentialEquation>(
      x, y, order, settings ? *settings : znResultSettings(), context_.ResultRegistry(),
      context_.EvaluateHandler(), saved ? *saved : znValuePtr());
  // The flag is raised but never cleared, so a stale state set by the constructor would stay.
  if (stale) item->stale = true;
  znDocAddParts::Hold(context_, item);
  undo.discard = 0;
  return item;
}

std::shared_ptr<znItem> znDocAddMechanics::AddPinReactionMeasure(const znItemHandle& pin,
                                                                 const znItemHandle& body,
                                                                 const znDocMeasureStart& start) {
  using namespace znDocAddMechanicsFile;
  znSelectionType type;
  // The pin comes before the body, here as in the search and the constructor, because the two play
  // different parts in the measure.
  ClassifyItems(type, pin, body);
  if (!IsPinReactionSelection(type)) return nullptr;
  const auto a = pin.lock(), b = body.lock();
  const gobject_ptr p = a ? a->GetGeometry() : gobject_ptr();
  const gobject_ptr q = b ? b->GetGeometry() : gobject_ptr();
  // Both solver objects are needed, as the search for an equal measure is keyed on the pair.
  if (!p || !q) return nullptr;
  // The index answers as a walk with FindEquivalentPinReactionVisitor would.
  const znItemHandle equal = context_.FindPinReaction(p, q);
  if (auto found = znDocAddParts::ShowFound(context_, equal)) return found;
  // The true argument makes AddMeasure ensure a mechanics model before the measure is built, and
  // mark the results as a whole dirty afterwards instead of just the new one.
  return znDocAddMeasureStep::AddMeasure<znPinReactionMeasure, true>(
      context_, wxGetTranslation("Add Pin Reaction Measure"), start, pin, body);
}

std::shared_ptr<znItem> znDocAddMechanics::AddReactionForceMeasure(const znItemHandle& constraint,
                                                                   const znDocMeasureStart& start) {
  using namespace znDocAddMechanicsFile;
  znSelectionType type;
  ClassifyItems(type, constraint);
  // The test runs on the classification before the handle is locked, so an unsuitable item is
  // refused without looking at its object.
  if (!IsReactionForceSelection(type)) return nullptr;
  const auto item = constraint.lock();
  const gobject_ptr relation = item ? item->GetGeometry() : gobject_ptr();
  if (!relation) return nullptr;
  // The index answers as a walk with FindEquivalentReactionForceVisitor would.
  const znItemHandle equal = context_.FindReactionForce(relation);
  if (auto found = znDocAddParts::ShowFound(context_, equal)) return found;
  // The measure is given the constraint's handle, while the search above used its solver object.
  return znDocAddMeasureStep::AddMeasure<znReactionForceMeasure, true>(
      context_, wxGetTranslation("Add Reaction Force Measure"), start, constraint);
}

std::shared_ptr<znItem> znDocAddMechanics::AddVelocityAccelerationMeasure(
    const znItemHandle& handle, const znDocMeasureStart& start, const znValuePtr* savedSecond) {
  using namespace znDocAddMechanicsFile;
  znSelectionType type;
  ClassifyItems(type, handle);
  if (!IsVelocityAccelerationMeasureSelection(type)) return nullptr;
  // The search takes the item itself, so unlike the two reaction measures this one asks for no
  // solver object.
  const auto item = handle.lock();
  if (!item) return nullptr;
  // The index answers as a walk with FindEquivalentVelocityAccelerationMeasureVisitor would.
  const znItemHandle equal = context_.FindVelocityAccelerationMeasure(item);
  if (auto found = znDocAddParts::ShowFound(context_, equal)) return found;
  // The step is written out because this measure takes two result settings and two saved values,
  // while AddMeasure passes one of each.
  znDocUndo undo(context_.StepDocument(), wxGetTranslation("Add Velocity Acceleration Measure"));
  znEditSolveLock lock(&context_);
  context_.EnsureMechanicsModel();
  const znResultSettings chosen = start.settings ? *start.settings : znResultSettings();
  // Both results start from the same settings. Their saved values are independent: with
  // start.saved given and savedSecond null, the first keeps its value and the second starts empty.
  auto measure = std::make_shared<znVelocityAccelerationMeasure>(
      chosen, chosen, context_.ResultRegistry(), context_.EvaluateHandler(), handle, start.mode,
      start.saved ? *start.saved : znValuePtr(), savedSecond ? *savedSecond : znValuePtr());
  if (start.stale) measure->stale = true;
  znDocAddParts::Hold(context_, measure);
  // The selection is cleared after the measure is held, which the shared AddMeasure step does not
  // do itself.
  context_.ClearSelection();
  undo.discard = 0;
  // The whole set of results is marked, as for the reaction measures, since the model may have
  // been made in this step and other mechanics results read it.
  context_.MarkResultsDirty();
  return measure;
}
