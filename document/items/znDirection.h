// The base of the direction items: one line parent whose inclination the item shows, fixes or
// derives, as a slope (mode 0) or a direction angle (mode 1), with a marker on the line that
// the user can slide along it.
#pragma once

#include <cstdint>

#include "document/items/znQuantityItem.h"
#include "document/items/znSelectionMark.h"

class znDirection : public znQuantityItem {
 public:
  enum Mode : std::int32_t { slope = 0, angle = 1 };

  znDirection(const znItemHandle& line, std::int32_t mode);
  // What the constructor takes, for the roles built on the quantity.
  using Parents = void(const znItemHandle&, std::int32_t);
  ~znDirection() override;

  znQuantityFamilyId GetFamily() const override { return znQuantityFamilyId::direction; }
  wxString GetTypeName() const override;
  // A single drag moves the label when it is the selected part, else slides the marker.
  void TranslateFromTo(const s_point& from, const s_point& to, int movedCount,
                       int reserved) override;
  // The end of a drag reaches the attachment only for the label.
  void Notify(int event) override;
  bool HasAngleValue() const override { return IsAngleMode(); }
  bool IsSelected() const override { return IsOwnSelected() || markerGrabbed; }
  void SetSelected(bool selected) override;
  s_vector GetLabelExtent() const override { return labelExtent; }

  gobject_ptr GetLineGeometry() const { return GetParentGeometry(0); }
  bool HasLine(const gobject_ptr& object) const;
  // The marker's two directions and vertex; false without the line's angle record.
  bool GetMarkerGeometry(s_vector& first, s_vector& second, s_point& vertex) const;
  ZQReal GetShift() const;
  void SetShift(const ZQReal& shift);
  void MoveMarkerTo(const s_point& point);
  void SetLabelExtent(const s_vector& extent) { labelExtent = extent; }
  // Values of the angle mode are marked as angles.
  bool IsAngleMode() const { return mode == angle; }

  znSelectionFlag markerGrabbed;
  // The direction renderer's layout of the mark from paint to paint (leaders outside a narrow
  // angle); drawing state, never saved.
  bool crowdedMark = false;
  s_vector labelExtent = s_vector(0, 0);
  std::int32_t mode;
};
