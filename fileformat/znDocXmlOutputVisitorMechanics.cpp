// The writer's elements of the mechanics: the inputs (forces, torques, masses, moments,
// spring-damper-actuators, prescribed velocities), the outputs (reactions, resultant
// accelerations, velocity/acceleration measures) and the differential equation.
#include <wx/string.h>

#include "document/items/znAppliedForce.h"
#include "document/items/znAppliedTorque.h"
#include "document/items/znDifferentialEquation.h"
#include "document/items/znMass.h"
#include "document/items/znMoment.h"
#include "document/items/znPinReactionMeasure.h"
#include "document/items/znReactionForceMeasure.h"
#include "document/items/znResultantAcceleration.h"
#include "document/items/znSpringDamperActuator.h"
#include "document/items/znVelocityAcceleration.h"
#include "document/items/znVelocityAccelerationMeasure.h"
#include "document/results/znResult.h"
#include "document/results/znResultSettings.h"
#include "fileformat/xml/znDocXmlVocabulary.h"
#include "fileformat/znDocXmlOutputVisitor.h"
#include "toolkit/wxXmlOutputStream.h"

namespace {
namespace znDocXmlOutputVisitorMechanicsParts {

// The visits below dereference the value on the strength of this test, so it must check the value
// as well as the state: a result marked complete but holding no value counts as incomplete.
bool IsComplete(const znResult& result) {
  return result.state == znResult::kComplete && HasValue(result.GetValue());
}

}  // namespace znDocXmlOutputVisitorMechanicsParts
}  // namespace

using namespace znDocXmlOutputVisitorMechanicsParts;

// Shared body for forces, torques, masses and moments. The caller must have passed MarksOrWrites
// already, and it supplies the tag and the value; the attribute names come from the applied
// force's vocabulary for all four. The element is opened and closed here, so a caller cannot add
// anything to it afterwards.
void znDocXmlOutputVisitor::WriteMechanicsInput(znAttachedItem& item, const znItemHandle& self,
                                                const wchar_t* tag, const znValuePtr& value,
                                                bool drawIndexLast) {
  using e = znDocXml::applied_force;
  stream_.BeginElement(tag);
  stream_.WriteAttribute(e::id, GetItemId(self));
  stream_.WriteAttribute(e::index, GetEngineIndex(self));
  // The flag moves only draw_index: false gives id, index, draw_index, attach mode, and true gives
  // id, index, attach mode, draw_index. Exactly one of the two tests on it succeeds, which matters
  // because XML forbids the same attribute twice in a tag.
  if (!drawIndexLast) stream_.WriteAttribute(e::draw_index, GetDrawIndex(self));
  WriteAttachMode(item);
  if (drawIndexLast) stream_.WriteAttribute(e::draw_index, GetDrawIndex(self));
  WriteParents(item);
  // An input without a value keeps its element, with its parents and display properties but no
  // value child.
  if (value) WriteValue(e::values::value, *value, true);
  WriteDisplayProperties(item.displayProperties, item.GetDisplayCategory());
  stream_.EndElement();
}

void znDocXmlOutputVisitor::VisitAppliedForce(znAppliedForce& item, const znItemHandle& self) {
  // The gate comes before RefreshValue, so a call that writes nothing does not refresh the force
  // either.
  if (!MarksOrWrites(item, self, kMechanicsInputs)) return;
  // The object's own form: a vector at a point, a magnitude along a vector.
  WriteMechanicsInput(item, self, znDocXml::applied_force::tag, item.RefreshValue(), false);
}

void znDocXmlOutputVisitor::VisitAppliedTorque(znAppliedTorque& item, const znItemHandle& self) {
  if (!MarksOrWrites(item, self, kMechanicsInputs)) return;
  WriteMechanicsInput(item, self, znDocXml::applied_torque::tag, item.RefreshValue(), false);
}

void znDocXmlOutputVisitor::VisitMass(znMass& item, const znItemHandle& self) {
  if (!MarksOrWrites(item, self, kMechanicsInputs)) return;
  // Of the four callers the mass alone asks for draw_index after the attach mode.
  WriteMechanicsInput(item, self, znDocXml::mass::tag, item.GetMass(), true);
}

void znDocXmlOutputVisitor::VisitMoment(znMoment& item, const znItemHandle& self) {
  if (!MarksOrWrites(item, self, kMechanicsInputs)) return;
  WriteMechanicsInput(item, self, znDocXml::moment::tag, item.GetMoment(), false);
}

void znDocXmlOutputVisitor::VisitVelocityAcceleration(znVelocityAcceleration& item,
                                                      const znItemHandle& self) {
  if (!MarksOrWrites(item, self, kMechanicsInputs)) return;
  using e = znDocXml::velocity_acceleration;
  // Written out here and not through WriteMechanicsInput, which takes one value where this item
  // has two symbolic ones.
  stream_.BeginElement(e::tag);
  stream_.WriteAttribute(e::id, GetItemId(self));
  stream_.WriteAttribute(e::index, GetEngineIndex(self));
  stream_.WriteAttribute(e::draw_index, GetDrawIndex(self));
  WriteAttachMode(item);
  WriteParents(item);
  // Only a motor or an applied velocity has the two; any other object writes neither.
  SymExpression velocity, acceleration;
  // The two expressions are used only if GetValues answers true, and then both are written; the
  // parents and display properties go out either way.
  if (item.GetValues(velocity, acceleration)) {
    WriteSymScalar(e::values::velocity, velocity, true);
    WriteSymScalar(e::values::acceleration, acceleration, true);
  }
  WriteDisplayProperties(item.displayProperties, item.GetDisplayCategory());
  stream_.EndElement();
}

void znDocXmlOutputVisitor::VisitSpringDamperActuatorLinear(znSpringDamperActuatorLinear& item,
                                                            const znItemHandle& self) {
  // The shared visit does the gating for both kinds, so no check belongs here: a second one would
  // mark the item twice in the marking pass.
  VisitSpringDamperActuator(item, self);
}

void znDocXmlOutputVisitor::VisitSpringDamperActuatorRotational(
    znSpringDamperActuatorRotational& item, const znItemHandle& self) {
  VisitSpringDamperActuator(item, self);
}

// Linear and rotational items share this body and its tag. The element is built from up to three
// parts, actuator, damper and spring, whose presence flags are consulted twice: first for the
// label attributes, then for the symbolic children. The parameters are read once, so both rounds
// see the same parts.
void znDocXmlOutputVisitor::VisitSpringDamperActuator(znSpringDamperActuator& item,
                                                      const znItemHandle& self) {
  if (!MarksOrWrites(item, self, kMechanicsInputs)) return;
  using e = znDocXml::spring_damper_actuator;
  stream_.BeginElement(e::tag);
  stream_.WriteAttribute(e::id, GetItemId(self));
  stream_.WriteAttribute(e::index, GetEngineIndex(self));
  stream_.WriteAttribute(e::draw_index, GetDrawIndex(self));
  znSpringDamperActuatorParams params;
  item.GetParams(params);
  stream_.WriteAttribute(e::attach_mode, item.GetAttachMode() == znAttachMode::constant_distance
                                             ? L"constant_distance"
                                             : L"constant_clearance");
  // One label per present part, each without its clearance as the reader places it.
  const struct {
    bool present;
    // The number under which the item is asked for the symbol's place. It must agree with the
    // attribute names in the same row, or one part's label would be stored under another's.
    std::int32_t part;
    const wchar_t* x;
    const wchar_t* y;
  } parts[] = {{params.actuatorPresent, 1, e::actuator_x, e::actuator_y},
               {params.damperPresent, 2, e::damper_x, e::damper_y},
               {params.springPresent, 3, e::spring_x, e::spring_y}};
  for (const auto& part : parts) {
    // An absent part leaves no trace: with a damper and a spring but no actuator, the loop writes
    // damper_x, damper_y, spring_x and spring_y.
    if (!part.present) continue;
    const s_point place = item.GetStoredSymbolPosition(part.part);
    stream_.WriteAttribute(part.x, RealNumber(place.x));
    stream_.WriteAttribute(part.y, RealNumber(place.y));
  }
  // Placed after the loop because the label positions are attributes and have to be finished
  // before the element's content begins.
  WriteParents(item);
  // An actuator brings three values, a damper one and a spring two, so an item with all three
  // parts writes six symbolic children.
  if (params.actuatorPresent) {
    WriteSymScalar(e::values::actuator_force, SymExpression(params.actuatorForce), true);
    WriteSymScalar(e::values::actuator_distance, SymExpression(params.actuatorDistance), true);
    WriteSymScalar(e::values::actuator_velocity, SymExpression(params.actuatorVelocity), true);
  }
  if (params.damperPresent)
    WriteSymScalar(e::values::damper_coefficient, SymExpression(params.damperCoefficient), true);
  if (params.springPresent) {
    WriteSymScalar(e::values::spring_constant, SymExpression(params.springConstant), true);
    WriteSymScalar(e::values::spring_length, SymExpression(params.springLength), true);
  }
  WriteDisplayProperties(item.displayProperties, item.GetDisplayCategory());
  stream_.EndElement();
}

// Shared body for the pin reaction and reaction force measures, which differ only in the tag they
// pass. The caller does the gating; this method opens and closes the element itself. The attribute
// names come from the pin reaction's vocabulary for both.
void znDocXmlOutputVisitor::WriteMechanicsMeasure(znMechanicsMeasure& item,
                                                  const znItemHandle& self, const wchar_t* tag) {
  using e = znDocXml::pin_reaction_measure;
  // One result serves the state attributes and the children, so the element cannot announce one
  // state and then carry the value of another.
  const znResult result = item.GetValue();
  stream_.BeginElement(tag);
  stream_.WriteAttribute(e::id, GetItemId(self));
  WriteMeasureHead(item, item, self);
  stream_.WriteAttribute(e::type, item.valueMode);
  WriteMeasureState(result);
  WriteMeasureChildren(item, item, result);
  stream_.EndElement();
}

void znDocXmlOutputVisitor::VisitPinReactionMeasure(znPinReactionMeasure& item,
                                                    const znItemHandle& self) {
  if (!MarksOrWrites(item, self, kMechanicsOutputs)) return;
  WriteMechanicsMeasure(item, self, znDocXml::pin_reaction_measure::tag);
}

void znDocXmlOutputVisitor::VisitReactionForceMeasure(znReactionForceMeasure& item,
                                                      const znItemHandle& self) {
  if (!MarksOrWrites(item, self, kMechanicsOutputs)) return;
  WriteMechanicsMeasure(item, self, znDocXml::reaction_force_measure::tag);
}

void znDocXmlOutputVisitor::VisitResultantAcceleration(znResultantAcceleration& item,
                                                       const znItemHandle& self) {
  // Written with the measurements, before the other outputs.
  if (!MarksOrWrites(item, self, kMeasurements)) return;
  using e = znDocXml::resultant_acceleration;
  const znResult result = item.GetValue();
  // Follows the same course as WriteMechanicsMeasure but is spelled out, because the visibility
  // attribute has to go into the start tag, and the shared body leaves no place for it.
  stream_.BeginElement(e::tag);
  stream_.WriteAttribute(e::id, GetItemId(self));
  WriteMeasureHead(item, item, self);
  stream_.WriteAttribute(e::type, item.valueMode);
  stream_.WriteAttribute(e::visibility, item.visible ? 1 : 0);
  WriteMeasureState(result);
  WriteMeasureChildren(item, item, result);
  stream_.EndElement();
}

void znDocXmlOutputVisitor::VisitVelocityAccelerationMeasure(znVelocityAccelerationMeasure& item,
                                                             const znItemHandle& self) {
  if (!MarksOrWrites(item, self, kMechanicsOutputs)) return;
  using e = znDocXml::velocity_acceleration_measure;
  // One item with two results: 0 stands for the velocity and 1 for the acceleration in the names,
  // validity flags, ids and values alike, so the order of the arguments below must be kept.
  znResult velocity, acceleration;
  item.GetDirectResults(velocity, acceleration);
  wxString name0, name1;
  item.GetNameStrings(name0, name1);
  stream_.BeginElement(e::tag);
  stream_.WriteAttribute(e::id, GetItemId(self));
  stream_.WriteAttribute(e::name0, name0);
  stream_.WriteAttribute(e::name1, name1);
  WriteAttachMode(item);
  stream_.WriteAttribute(e::draw_index, GetDrawIndex(self));
  stream_.WriteAttribute(e::type, item.valueMode);
  // Each half is judged by itself, so one value can be written while the other is still
  // outstanding.
  const bool complete0 = IsComplete(velocity), complete1 = IsComplete(acceleration);
  stream_.WriteAttribute(e::value0_is_valid, complete0 ? 1 : 0);
  // A complete value is written as a child and its id is -1; otherwise the id is the result's
  // serial. With the velocity complete and the acceleration incomplete at serial 7, the attributes
  // are 1 and -1 for value0, 0 and 7 for value1, and value0 is the only value child.
  stream_.WriteAttribute(e::value0_id, complete0 ? -1 : static_cast<int>(velocity.serial));
  stream_.WriteAttribute(e::value1_is_valid, complete1 ? 1 : 0);
  stream_.WriteAttribute(e::value1_id, complete1 ? -1 : static_cast<int>(acceleration.serial));
  WriteParents(item);
  if (complete0) WriteValue(e::values::value0, *velocity.GetValue(), true);
  if (complete1) WriteValue(e::values::value1, *acceleration.GetValue(), true);
  WriteDisplayProperties(item.displayProperties, item.GetDisplayCategory());
  // One set of settings is written for the pair, taken from the first of the two.
  WriteResultSettings(item.first.settings);
  stream_.EndElement();
}

void znDocXmlOutputVisitor::VisitDifferentialEquation(znDifferentialEquation& item,
                                                      const znItemHandle& self) {
  if (phase_ == kMarking) {
    MarkItem(item, self);
    return;
  }
  // Goes out with the measurements, like the resultant acceleration, and not with the mechanics
  // outputs.
  if (!Writes(self, kMeasurements)) return;
  using e = znDocXml::differential_equation;
  const znResult result = item.GetValue();
  // Kept in a variable because three places depend on the same answer: the validity flag, the id
  // and the value child.
  const bool complete = IsComplete(result);
  stream_.BeginElement(e::tag);
  stream_.WriteAttribute(e::id, GetItemId(self));
  stream_.WriteAttribute(e::name, item.GetNameString());
  stream_.WriteAttribute(e::order, static_cast<int>(item.order));
  stream_.WriteAttribute(e::x, item.deviceX);
  stream_.WriteAttribute(e::y, item.deviceY);
  // Stands between attributes, so whatever it adds belongs to the start tag and must stay ahead of
  // the value child.
  WriteFirstPlacePending(item);
  stream_.WriteAttribute(e::draw_index, GetDrawIndex(self));
  stream_.WriteAttribute(e::value_is_valid, complete ? 1 : 0);
  // Follows the rule of the measures above: -1 beside a value that is written, the serial for one
  // that is not.
  stream_.WriteAttribute(e::value_id, complete ? -1 : static_cast<int>(result.serial));
  // The dereference rests on complete; an unfinished equation is written without a value but keeps
  // its name, order, place and result settings.
  if (complete) WriteValue(e::values::value, *result.GetValue(), true);
  WriteDisplayProperties(item.displayProperties, item.GetDisplayCategory());
  WriteResultSettings(item.generator.settings);
  stream_.EndElement();
}
