// The readers of the mechanics inputs.
#include "fileformat/DXH_MechanicsInput.h"

#include "document/items/znItemCast.h"
#include "document/items/znSpringDamperActuator.h"
#include "document/znDoc.h"
#include "engine/simplify/SymExpressionObject.h"
#include "fileformat/xml/znDocXmlVocabulary.h"
#include "geometry/solver/gobject_cast.h"

namespace {
namespace DXH_MechanicsInputParts {

// The collected value as a scalar; false when it is missing or of another form.
bool CollectedScalar(const znDocXmlReader& reader, const wchar_t* name, SymScalar& out) {
  // The name is looked up first, then the form is tested, and only then is the scalar taken. The
  // output is written on success alone, so after a false return the caller's variable holds what
  // it held before.
  if (!reader.HasExpression(name)) return false;
  const SymExpression value = reader.GetValueExpression(name);
  if (!value.HoldsScalar()) return false;
  out = value.Object()->AsScalar();
  return true;
}

}  // namespace DXH_MechanicsInputParts
}  // namespace

using namespace DXH_MechanicsInputParts;

// Only "x" is looked at: an element with "y" alone counts as having no place. All four kinds built
// on this class go through the same test.
void DXH_MechanicsInput::ReadKind(znXMLAttributeMap& attributes) {
  hasPlace_ = !attributes[znDocXml::applied_force::x].empty();
}

// The value is checked here once for all four kinds, so an Add override can rely on a value that
// is there and holds an expression. The parent is not checked and may reach Add as null.
std::shared_ptr<znItem> DXH_MechanicsInput::Build(znDoc& document) {
  const znValuePtr value = CollectedValue(kValue, false);
  if (!value || !value->HoldsExpression()) return nullptr;
  return Add(document, Parent(0), value);
}

std::shared_ptr<znItem> DXH_AppliedForce::Add(znDoc& document,
                                              const std::shared_ptr<znItem>& parent,
                                              const znValuePtr& value) {
  // A friction force is written as the scalar law at its point, a form no other force has.
  const gobject_ptr target = parent ? parent->GetGeometry() : gobject_ptr();
  // The target is tested first because it is empty for a null parent. A scalar law on a point
  // becomes a friction force; a vector on a point, or a scalar on something other than a point,
  // goes on to the applied force.
  if (target && Is<gpoint>(target) && GetValueExpression(value, 0).HoldsScalar())
    return document.AddFrictionForce(parent, value);
  return document.AddAppliedForce(parent, value);
}

std::shared_ptr<znItem> DXH_AppliedTorque::Add(znDoc& document,
                                               const std::shared_ptr<znItem>& parent,
                                               const znValuePtr& value) {
  return document.AddAppliedTorque(parent, value);
}

std::shared_ptr<znItem> DXH_Mass::Add(znDoc& document, const std::shared_ptr<znItem>& parent,
                                      const znValuePtr& value) {
  return document.AddMass(parent, value);
}

std::shared_ptr<znItem> DXH_Moment::Add(znDoc& document, const std::shared_ptr<znItem>& parent,
                                        const znValuePtr& value) {
  return document.AddMoment(parent, value);
}

// Unlike the inputs with one value, nothing is tested here: both expressions are wrapped as the
// reader returns them, and the add decides.
std::shared_ptr<znItem> DXH_VelocityAcceleration::Build(znDoc& document) {
  using v = znDocXml::velocity_acceleration::values;
  const znValuePtr velocity = MakeValueObject(Reader().GetValueExpression(v::velocity));
  const znValuePtr acceleration = MakeValueObject(Reader().GetValueExpression(v::acceleration));
  return document.AddVelocityAcceleration(Parent(0), velocity, acceleration);
}

void DXH_SpringDamperActuator::ReadKind(znXMLAttributeMap& attributes) {
  using e = znDocXml::spring_damper_actuator;
  // The order of the pairs fixes the part numbers, since AfterBuild passes index plus one.
  // Reordering them would put labels on the wrong parts.
  const std::pair<const wchar_t*, const wchar_t*> names[] = {
      {e::actuator_x, e::actuator_y}, {e::damper_x, e::damper_y}, {e::spring_x, e::spring_y}};
  for (int i = 0; i < 3; ++i) {
    // Both fields are assigned for each part, given or not, so no place from an earlier element
    // can remain in the array.
    parts_[i].given = !attributes[names[i].first].empty();
    parts_[i].place = parts_[i].given
                          ? ParsePoint(attributes[names[i].first], attributes[names[i].second])
                          : s_point(0, 0);
  }
}

std::shared_ptr<znItem> DXH_SpringDamperActuator::Build(znDoc& document) {
  using v = znDocXml::spring_damper_actuator::values;
  const znDocXmlReader& reader = Reader();
  znSpringDamperActuatorParams params;
  SymScalar force, distance, velocity, coefficient, constant, length;
  // Each part stands on its own. With a force and a distance but no velocity the actuator stays
  // unset, while the damper and the spring are still read.
  if (CollectedScalar(reader, v::actuator_force, force) &&
      CollectedScalar(reader, v::actuator_distance, distance) &&
      CollectedScalar(reader, v::actuator_velocity, velocity))
    params.SetActuator(force, distance, velocity, true);
  if (CollectedScalar(reader, v::damper_coefficient, coefficient))
    params.SetDamper(coefficient, true);
  // The constant is read first but SetSpring takes the length first. Both are SymScalar, so a swap
  // would still compile.
  if (CollectedScalar(reader, v::spring_constant, constant) &&
      CollectedScalar(reader, v::spring_length, length))
    params.SetSpring(length, constant, true);
  return document.AddSpringDamperActuator(Parent(0), Parent(1), params);
}

void DXH_SpringDamperActuator::AfterBuild(const std::shared_ptr<znItem>& item) {
  // The label places wait in parts_ from ReadKind until now because they need the built item.
  // Without one of the expected type they are dropped.
  auto* element = AsPtr<znSpringDamperActuator>(item.get());
  if (!element) return;
  for (int i = 0; i < 3; ++i)
    if (parts_[i].given) element->SetStoredSymbolPosition(parts_[i].place, i + 1);
}
