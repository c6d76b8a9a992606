// The mechanics inputs' adds: a mechanics object on the item's object, registered with the
// document's model and wrapped in an item, as one step.
#include <wx/intl.h>

#include "document/znDoc.h"
#include "document/znDocAddScope.h"
#include "document/znFindSelectionTypeVisitor.h"
#include "document/znMass.h"
#include "document/znMoment.h"
#include "document/znSelectionTypeTests.h"
#include "document/znVelocityAcceleration.h"
#include "engine/simplify/SymExpressionObject.h"
#include "geometry/mechanics/AppliedVelocity.h"
#include "geometry/mechanics/MassObject.h"
#include "geometry/mechanics/MechanicsModel.h"
#include "geometry/mechanics/MomentObject.h"
#include "geometry/mechanics/Motor.h"

namespace znDocAddMechanicsFile {

// The value's exact scalar; false for an empty value or one of another form.
bool ScalarOf(const znValuePtr& value, SymScalar& out) {
  const SymExpression expression = GetValueExpression(value, 0);
  if (!expression.HoldsScalar()) return false;
  out = expression.Object()->AsScalar();
  return true;
}

// The value's two components; false for an empty value or a scalar.
bool VectorOf(const znValuePtr& value, SymVector& out) {
  const SymExpression expression = GetValueExpression(value, 0);
  const auto kind = expression.Kind();
  if (kind != SymExpressionKind::Vector && kind != SymExpressionKind::Point) return false;
  SymScalar x, y;
  if (!expression.Object()->Components(x, y)) return false;
  out = SymVector(x, y, false);
  return true;
}

// The one item's object when the selection test passes; null otherwise.
template <class Test>
gobject_ptr TargetOf(const znItemHandle& handle, Test test) {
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
  znDocAddScope scope(&document, name);
  MechanicsModel* model = document.EnsureMechanicsModel();
  if (!model || !model->AddForce(force)) return nullptr;
  auto item = std::make_shared<Item>(force, parent);
  document.AddItem(item);
  document.ClearSelection();
  scope.Added(item);
  return item;
}

}  // namespace znDocAddMechanicsFile

std::shared_ptr<znItem> znDoc::AddMass(const znItemHandle& point, const znValuePtr& value) {
  using namespace znDocAddMechanicsFile;
  SymScalar mass;
  if (!ScalarOf(value, mass)) return nullptr;
  const gobject_ptr object = TargetOf(point, IsPointSelection);
  if (!object || object->kind() != gk_point) return nullptr;
  return AddInput<znMass>(*this, wxGetTranslation("Add Mass"),
                          gobject_ptr(new MassObject(object, mass)), point);
}

std::shared_ptr<znItem> znDoc::AddMoment(const znItemHandle& line, const znValuePtr& value) {
  using namespace znDocAddMechanicsFile;
  SymScalar moment;
  if (!ScalarOf(value, moment)) return nullptr;
  const gobject_ptr object = TargetOf(line, IsDirectionSelection);
  if (!object || !object->is_linear()) return nullptr;
  return AddInput<znMoment>(*this, wxGetTranslation("Add Moment"),
                            gobject_ptr(new MomentObject(object, moment)), line);
}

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
  if (vector ? !VectorOf(velocity, vv) || !VectorOf(acceleration, va)
             : !scalar || !ScalarOf(velocity, v) || !ScalarOf(acceleration, a))
    return nullptr;
  znDocAddScope scope(this, wxGetTranslation("Add Velocity/Acceleration"));
  MechanicsModel* model = EnsureMechanicsModel();
  if (!model) return nullptr;
  const gobject_ptr driver = vector ? gobject_ptr(new AppliedVelocity(*model, relation, vv, va))
                                    : gobject_ptr(new Motor(*model, relation, v, a));
  if (!model->AddObject(driver)) return nullptr;
  auto added = std::make_shared<znVelocityAcceleration>(driver, constraint);
  AddItem(added);
  ClearSelection();
  scope.Added(added);
  return added;
}
