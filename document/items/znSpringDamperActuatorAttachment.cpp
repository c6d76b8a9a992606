// The placement of a spring-damper-actuator's three labels.
#include "document/items/znSpringDamperActuatorAttachment.h"

#include "document/items/znItemCast.h"
#include "document/items/znLineLineAngleAttachment.h"
#include "document/items/znSpringDamperActuator.h"
#include "document/items/znTwoPointAttachment.h"

// Places several labels of one item by keeping a separate placement rule under each label number.
// The general calls to translate, to get or set a position and to follow the parents act on the
// label that the item names as current, while the part calls take the number directly. Scaling and
// copying a placement go through all the parts. A number without a rule is harmless: changes do
// nothing and positions read as the origin. A clone is of this base type and holds clones of the
// rules, so the two do not share them.
std::shared_ptr<znAttachedItemBehavior> znSpringDamperActuatorAttachment::Clone() const {
  auto copy = std::make_shared<znSpringDamperActuatorAttachment>();
  for (const auto& [number, part] : parts) copy->parts[number] = part ? part->Clone() : nullptr;
  return copy;
}

znAttachedItemBehavior* znSpringDamperActuatorAttachment::Part(std::int32_t part) const {
  // Negative numbers mean no label, as CurrentPart gives for a foreign item. Using find keeps a
  // lookup from adding an empty entry to the map.
  if (part < 0) return nullptr;
  const auto found = parts.find(part);
  return found == parts.end() ? nullptr : found->second.get();
}

std::int32_t znSpringDamperActuatorAttachment::CurrentPart(const znAttachedItem& item) {
  const auto* owner = AsPtr<const znSpringDamperActuator>(&item);
  // Any item other than a spring-damper-actuator has no current label, and -1 makes Part answer
  // null for it.
  return owner ? owner->currentPart : -1;
}

void znSpringDamperActuatorAttachment::Translate(znAttachedItem& item,
                                                 const s_vector& displacement) {
  if (znAttachedItemBehavior* part = Part(CurrentPart(item))) part->Translate(item, displacement);
}

void znSpringDamperActuatorAttachment::OnParentsChanged(znAttachedItem& item) {
  if (znAttachedItemBehavior* part = Part(CurrentPart(item))) part->OnParentsChanged(item);
}

s_point znSpringDamperActuatorAttachment::GetPosition(const znAttachedItem& item,
                                                      bool withoutClearance) {
  return GetPartPosition(item, CurrentPart(item), withoutClearance);
}

void znSpringDamperActuatorAttachment::SetPosition(const znAttachedItem& item, const s_point& point,
                                                   bool withoutClearance) {
  SetPartPosition(item, point, CurrentPart(item), withoutClearance);
}

void znSpringDamperActuatorAttachment::Scale(ZQReal factor) {
  for (const auto& entry : parts)
    if (entry.second) entry.second->Scale(factor);
}

void znSpringDamperActuatorAttachment::CopyPlacementFrom(
    const std::shared_ptr<znAttachedItemBehavior>& other) {
  const auto* source = dynamic_cast<const znSpringDamperActuatorAttachment*>(other.get());
  // An attachment of another kind has no numbered parts to match, so nothing is copied from it.
  if (!source) return;
  for (const auto& [number, part] : parts) {
    const auto found = source->parts.find(number);
    // Only numbers on both sides are copied and no part is added: with 1, 2 and 3 here and 1 and 3
    // in the source, label 2 keeps its placement.
    if (part && found != source->parts.end()) part->CopyPlacementFrom(found->second);
  }
}

s_point znSpringDamperActuatorAttachment::GetPartPosition(const znAttachedItem& item,
                                                          std::int32_t number,
                                                          bool withoutClearance) {
  znAttachedItemBehavior* part = Part(number);
  // The origin stands for a missing part, so a caller cannot tell it from a label that really is
  // at (0, 0).
  return part ? part->GetPosition(item, withoutClearance) : s_point(0, 0);
}

void znSpringDamperActuatorAttachment::SetPartPosition(const znAttachedItem& item,
                                                       const s_point& point, std::int32_t number,
                                                       bool withoutClearance) {
  if (znAttachedItemBehavior* part = Part(number)) part->SetPosition(item, point, withoutClearance);
}

znSpringDamperActuatorLinearAttachment::znSpringDamperActuatorLinearAttachment() {
  // Each label gets a rule object of its own; with a shared one, moving the damper's label would
  // move the other two as well.
  for (std::int32_t part : {1, 2, 3}) parts[part] = std::make_shared<znTwoPointAttachment>();
}

znSpringDamperActuatorRotationalAttachment::znSpringDamperActuatorRotationalAttachment(
    const tqAngleQuadrant& quadrant) {
  // The three rules are separate objects but start from the same quadrant, so all the labels
  // belong to the same angle between the lines.
  for (std::int32_t part : {1, 2, 3})
    parts[part] = std::make_shared<znLineLineAngleAttachment>(quadrant);
}
