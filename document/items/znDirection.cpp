// The base of the direction items.
#include "document/items/znDirection.h"

#include <memory>

#include "document/items/znLineAngleAttachment.h"

namespace znDirectionFile {

// Null when the item has no attachment or one of another class; the callers below then do nothing,
// or return false or 0.
std::shared_ptr<znLineAngleAttachment> LineAttachment(const znAttachedItem& item) {
  return std::dynamic_pointer_cast<znLineAngleAttachment>(item.GetAttachment());
}

}  // namespace znDirectionFile

znDirection::znDirection(const znItemHandle& line, std::int32_t mode_) : mode(mode_) {
  resultMode = 1;
  SetParent(line, 0);
  // The angle's label follows its bisector; the slope's follows the horizontal.
  SetAttachment(std::make_shared<znLineAngleAttachment>(mode == angle ? 0 : 1));
}

znDirection::~znDirection() = default;

wxString znDirection::GetTypeName() const {
  return mode == slope ? "slope" : QuantityFamily(znQuantityFamilyId::direction).typeName;
}

void znDirection::TranslateFromTo(const s_point& from, const s_point& to, int movedCount,
                                  int reserved) {
  // Unless exactly one item is moved, neither the label nor the marker is shifted here.
  if (movedCount != 1) return;
  if (IsOwnSelected()) {
    // SetSelected(true) grabs label and marker together; moving the label lets go of the marker,
    // so one drag does not move both.
    markerGrabbed = false;
    Translate(to - from, movedCount, reserved);
  } else if (markerGrabbed) {
    if (const auto attachment = znDirectionFile::LineAttachment(*this))
      attachment->SlideAlongLine(*this, to - from);
  }
}

void znDirection::Notify(int event) {
  // Other events, and event 1 while only the marker is held, stop here and do not reach the base
  // class.
  if (event == 1 && IsOwnSelected()) znQuantityItem::Notify(event);
}

void znDirection::SetSelected(bool selected) {
  SetOwnSelected(selected);
  markerGrabbed = selected;
}

bool znDirection::HasLine(const gobject_ptr& object) const {
  const gobject_ptr line = GetLineGeometry();
  // A null object never matches, because the line must be non-null before the pointers are
  // compared.
  return line && line.Get() == object.Get();
}

bool znDirection::GetMarkerGeometry(s_vector& first, s_vector& second, s_point& vertex) const {
  const auto attachment = znDirectionFile::LineAttachment(*this);
  znAngleGeometry record;
  // Returning before the assignments leaves the caller's three outputs untouched on failure.
  if (!attachment || !attachment->GetAngleGeometry(*this, record)) return false;
  first = record.dir1;
  second = record.dir2;
  vertex = record.vertex;
  return true;
}

ZQReal znDirection::GetShift() const {
  const auto attachment = znDirectionFile::LineAttachment(*this);
  return attachment ? attachment->shift : ZQReal(0);
}

void znDirection::SetShift(const ZQReal& shift) {
  // Without a line-angle attachment the value is dropped, and GetShift goes on answering 0.
  if (const auto attachment = znDirectionFile::LineAttachment(*this)) attachment->shift = shift;
}

// The target becomes a displacement from the item's present position: from (2, 1) to (5, 1) the
// attachment is asked to slide by (3, 0).
void znDirection::MoveMarkerTo(const s_point& point) {
  if (const auto attachment = znDirectionFile::LineAttachment(*this))
    attachment->SlideAlongLine(*this, point - GetPosition(false));
}
