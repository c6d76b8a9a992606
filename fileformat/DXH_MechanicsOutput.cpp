// The readers of the mechanics outputs.
#include "fileformat/DXH_MechanicsOutput.h"

#include "document/znDoc.h"
#include "document/znVelocityAccelerationMeasure.h"
#include "fileformat/xml/znDocXmlVocabulary.h"

std::shared_ptr<znItem> DXH_PinReactionMeasure::Build(znDoc& document) {
  const AddArguments a = Arguments(false);
  return document.AddPinReactionMeasure(Parent(0), Parent(1), a.mode,
                                        a.saved ? &a.value : nullptr, a.settings, a.stale);
}

std::shared_ptr<znItem> DXH_ReactionForceMeasure::Build(znDoc& document) {
  const AddArguments a = Arguments(false);
  return document.AddReactionForceMeasure(Parent(0), a.mode, a.saved ? &a.value : nullptr,
                                          a.settings, a.stale);
}

void DXH_ResultantAcceleration::ReadMeasureKind(znXMLAttributeMap& attributes) {
  const std::wstring& text = attributes[znDocXml::resultant_acceleration::visibility];
  visible_ = text.empty() || ParseInt(text) != 0;
}

std::shared_ptr<znItem> DXH_ResultantAcceleration::Build(znDoc& document) {
  const AddArguments a = Arguments(false);
  return document.AddResultantAcceleration(Parent(0), a.mode, a.value, nullptr, a.stale,
                                           visible_);
}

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
  AddArguments a = Arguments(false);
  const znValuePtr velocity = FoundValueOf(v::value0, valid_[0], ids_[0], false);
  const znValuePtr acceleration = FoundValueOf(v::value1, valid_[1], ids_[1], false);
  return document.AddVelocityAccelerationMeasure(Parent(0), a.mode,
                                                 velocity ? &velocity : nullptr, a.settings,
                                                 a.stale, acceleration ? &acceleration : nullptr);
}

void DXH_VelocityAccelerationMeasure::AfterBuild(const std::shared_ptr<znItem>& item) {
  auto* measure = dynamic_cast<znVelocityAccelerationMeasure*>(item.get());
  if (!measure) return;
  if (!names_[0].empty()) measure->first.SetName(ZQName(CEString(names_[0])));
  if (!names_[1].empty()) measure->second.SetName(ZQName(CEString(names_[1])));
}

void DXH_DifferentialEquation::ReadMeasureKind(znXMLAttributeMap& attributes) {
  order_ = ParseInt(attributes[znDocXml::differential_equation::order]);
}

std::shared_ptr<znItem> DXH_DifferentialEquation::Build(znDoc& document) {
  if (order_ < 1) return nullptr;
  const AddArguments a = Arguments(false);
  // A place that is not finite would follow the box everywhere it is drawn.
  const double x = place_.x.kind == ZQReal::Finite ? place_.x.value : 0;
  const double y = place_.y.kind == ZQReal::Finite ? place_.y.value : 0;
  return document.AddDifferentialEquation(x, y, order_, a.saved ? &a.value : nullptr, a.settings,
                                          a.stale);
}
