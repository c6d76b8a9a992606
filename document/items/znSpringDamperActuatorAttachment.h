// The placement of a spring-damper-actuator's three labels (actuator 1, damper 2, spring 3):
// one part attachment each, every operation forwarded to the part the item names as current.
#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "document/items/tqAngleQuadrant.h"
#include "document/items/znAttachedItemBehavior.h"

class znSpringDamperActuatorAttachment : public znAttachedItemBehavior {
 public:
  std::shared_ptr<znAttachedItemBehavior> Clone() const override;
  void Translate(znAttachedItem& item, const s_vector& displacement) override;
  void OnParentsChanged(znAttachedItem& item) override;
  s_point GetPosition(const znAttachedItem& item, bool withoutClearance) override;
  void SetPosition(const znAttachedItem& item, const s_point& point,
                   bool withoutClearance) override;
  void AdjustNewPlacement() override {}
  void Scale(ZQReal factor) override;
  void CopyPlacementFrom(const std::shared_ptr<znAttachedItemBehavior>& other) override;

  // (0, 0), or nothing, for a part below 0 or without an attachment.
  s_point GetPartPosition(const znAttachedItem& item, std::int32_t part, bool withoutClearance);
  void SetPartPosition(const znAttachedItem& item, const s_point& point, std::int32_t part,
                       bool withoutClearance);
  // The item's current part; -1 for an item that is no spring-damper-actuator.
  static std::int32_t CurrentPart(const znAttachedItem& item);

  // One part's attachment; null for a part it has none for.
  znAttachedItemBehavior* Part(std::int32_t part) const;

  std::map<std::int32_t, std::shared_ptr<znAttachedItemBehavior>> parts;
};

// Three segment attachments along the two points.
class znSpringDamperActuatorLinearAttachment : public znSpringDamperActuatorAttachment {
 public:
  znSpringDamperActuatorLinearAttachment();
};

// Three angle attachments in the quadrant between the two lines.
class znSpringDamperActuatorRotationalAttachment : public znSpringDamperActuatorAttachment {
 public:
  explicit znSpringDamperActuatorRotationalAttachment(const tqAngleQuadrant& quadrant);
};
