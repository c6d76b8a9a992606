// The readers of the mechanics outputs.
#include "fileformat/DXH_MechanicsOutput.h"

#include "document/items/znItemCast.h"
#include "document/items/znVelocityAccelerationMeasure.h"
#include "document/znDoc.h"
#include "engine/nodes/variable_array.h"
#include "engine/simplify/SymExpressionObject.h"
#include "fileformat/xml/znDocXmlVocabulary.h"
#include "geometry/mechanics/MechanicsModel.h"

namespace {
namespace DXH_MechanicsOutputParts {

// Puts the given values in place of the names, in a scalar or in each component of a vector. Empty
// input is returned first, before its object is touched.
SymExpression AssignedExpression(const SymExpression& e, const variable_array& values) {
  if (e.IsEmpty()) return e;
  if (e.HoldsScalar()) return SymExpression(e.Object()->AsScalar().AssignNamedValues(values));
  SymScalar x, y;
  // A form that is neither a scalar nor splits into two components comes back as it was, with its
  // names still unassigned.
  if (!e.Object()->Components(x, y)) return e;
  return SymExpression::MakeVector(SymExpression(x.AssignNamedValues(values)),
                                   SymExpression(y.AssignNamedValues(values)));
}

// The text keeps the model's own symbols (gravity, the time symbols) by their names alone: read
// back, they take the model's values again, so that a result evaluates as the one written.
znValuePtr WithModelValues(const znValuePtr& value, znDoc& document) {
  // A null value comes back null, so callers can pass on the result of a failed lookup without
  // testing it. Without a model the value is returned unchanged.
  MechanicsModel* model = document.GetMechanicsModel();
  if (!value || !model) return value;
  const MechanicsParameters& parameters = model->Parameters();
  variable_array values;
  // The size must cover each index set below; a further symbol needs a larger size as well as its
  // own set_variable line.
  values.resize(3);
  values.set_variable(0, parameters.gravity);
  values.set_variable(1, parameters.time);
  values.set_variable(2, parameters.symbolicTime);
  SymExpression radian, degree;
  // The radian and the degree form are assigned separately, so the new value has the model's
  // values in both.
  value->GetBoth(radian, degree);
  auto assigned = std::make_shared<znValueObject>(AssignedExpression(radian, values),
                                                  AssignedExpression(degree, values));
  // The mode is set explicitly on the new object; that of the value passed in is not carried over.
  assigned->SetMode(false);
  return assigned;
}

}  // namespace DXH_MechanicsOutputParts
}  // namespace

using namespace DXH_MechanicsOutputParts;

// Here a.saved serves only as a flag. The address handed over is that of the local a.value, which
// now holds the assigned copy, while a.saved was set before that copy existed. The pointer is good
// only until Build returns.
std::shared_ptr<znItem> DXH_PinReactionMeasure::Build(znDoc& document) {
  AddArguments a = Arguments(false);
  a.value = WithModelValues(a.value, document);
  return document.AddPinReactionMeasure(Parent(0), Parent(1), a.mode, a.saved ? &a.value : nullptr,
                                        a.settings, a.stale);
}

// Takes the same course as the pin reaction, with a single parent: assign first, then pass the
// address of a.value if something was saved.
std::shared_ptr<znItem> DXH_ReactionForceMeasure::Build(znDoc& document) {
  AddArguments a = Arguments(false);
  a.value = WithModelValues(a.value, document);
  return document.AddReactionForceMeasure(Parent(0), a.mode, a.saved ? &a.value : nullptr,
                                          a.settings, a.stale);
}

void DXH_ResultantAcceleration::ReadMeasureKind(znXMLAttributeMap& attributes) {
  const std::wstring& text = attributes[znDocXml::resultant_acceleration::visibility];
  visible_ = text.empty() || ParseInt(text) != 0;
}

// This add takes the value itself and not a pointer to it, so a.saved is not consulted and a
// missing result arrives as a null value. The settings from Arguments are not passed on either.
std::shared_ptr<znItem> DXH_ResultantAcceleration::Build(znDoc& document) {
  AddArguments a = Arguments(false);
  a.value = WithModelValues(a.value, document);
  return document.AddResultantAcceleration(Parent(0), a.mode, a.value, nullptr, a.stale, visible_);
}

// Index 0 is the velocity and index 1 the acceleration in all three arrays; Build and AfterBuild
// rely on that pairing.
void DXH_VelocityAccelerationMeasure::ReadMeasureKind(znXMLAttributeMap& attributes) {
  using e = znDocXml::velocity_acceleration_measure;
  names_[0] = attributes[e::name0];
  names_[1] = attributes[e::name1];
  valid_[0] = ParseFlag(attributes[e::value0_is_valid]);
  valid_[1] = ParseFlag(attributes[e::value1_is_valid]);
  ids_[0] = ParseInt(attributes[e::value0_id]);
  ids_[1] = ParseInt(attributes[e::value1_id]);
}

std::shared_ptr<znItem> DXH_VelocityAccelerationMeasure::Build(znDoc& document) {
  using v = znDocXml::velocity_acceleration_measure::values;
  // Only the mode, the settings and the stale flag are used from these arguments. The two values
  // are looked up below, each with its own flag and id, so one can be found while the other is
  // null.
  AddArguments a = Arguments(false);
  const znValuePtr velocity =
      WithModelValues(FoundValueOf(v::value0, valid_[0], ids_[0], false), document);
  const znValuePtr acceleration =
      WithModelValues(FoundValueOf(v::value1, valid_[1], ids_[1], false), document);
  // A result that was not found is passed as a null pointer, not as a pointer to a null value.
  // Both pointers refer to locals and end with this call.
  return document.AddVelocityAccelerationMeasure(Parent(0), a.mode, velocity ? &velocity : nullptr,
                                                 a.settings, a.stale,
                                                 acceleration ? &acceleration : nullptr);
}

void DXH_VelocityAccelerationMeasure::AfterBuild(const std::shared_ptr<znItem>& item) {
  auto* measure = AsPtr<znVelocityAccelerationMeasure>(item.get());
  if (!measure) return;
  // The add named both results afresh, and the first's stored name may be the one the add
  // gave the second: it is taken again once the second has its own.
  const auto named = [&](znResultGenerator& result, const std::wstring& name) {
    // An empty name counts as success, so the name from the add stays and the retry below is not
    // started for it.
    return name.empty() || result.SetName(ZQName(CEString(name)));
  };
  // Say the add named the results M1 and M2 and the stored names are M2 and M3. M2 is refused for
  // the first while the second holds it; the second then takes M3, and the first can take M2. When
  // the first name is accepted at once, only the second is left to set.
  if (!named(measure->first, names_[0]) && named(measure->second, names_[1]))
    named(measure->first, names_[0]);
  else
    named(measure->second, names_[1]);
}

void DXH_DifferentialEquation::ReadMeasureKind(znXMLAttributeMap& attributes) {
  order_ = ParseInt(attributes[znDocXml::differential_equation::order]);
}

std::shared_ptr<znItem> DXH_DifferentialEquation::Build(znDoc& document) {
  // The order is tested before any result is looked up or assigned, so an unusable element ends
  // here.
  if (order_ < 1) return nullptr;
  AddArguments a = Arguments(false);
  a.value = WithModelValues(a.value, document);
  // A place that is not finite would follow the box everywhere it is drawn.
  const double x = place_.x.kind == ZQReal::Finite ? place_.x.value : 0;
  // Each coordinate is replaced on its own: an infinite x with a y of 40 gives the place (0, 40).
  const double y = place_.y.kind == ZQReal::Finite ? place_.y.value : 0;
  return document.AddDifferentialEquation(x, y, order_, a.saved ? &a.value : nullptr, a.settings,
                                          a.stale);
}
