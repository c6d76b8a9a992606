// The base of the items that hang on other items (labels of measures, constraints and points,
// markers, symbols): weak parents, one placement rule and the attach mode.
#include "document/items/znAttachedItem.h"
#include "document/items/znParentSerial.h"

#include "document/items/znItemCast.h"
#include "engine/core/QuirelleAssert.h"

// Placement is delegated to the attachment, which reads the parents through the item it is handed;
// without one, positions read as (0, 0) and moves do nothing. Translate and SetPosition drop the
// stored place before they change the parameters, while SetStoredPosition records one. Switching
// the attach mode with the position kept goes through GetPosition and SetPosition, and
// GetPositionInMode runs that path on a clone. A copied item shares its source's attachment object
// until SetAttachment gives it another.
znAttachedItem::znAttachedItem() = default;
znAttachedItem::znAttachedItem(const znAttachedItem& other) = default;
znAttachedItem::~znAttachedItem() = default;

void znAttachedItem::Translate(const s_vector& delta, int movedCount, int) {
  // One selected parent is enough to stop the move, since adding the displacement here would come
  // on top of the shift the parents bring.
  if (movedCount > 1)
    for (const znItemHandle& handle : parents_)
      if (const auto parent = handle.lock(); parent && parent->IsSelected()) return;
  if (!attachment_) return;
  // StoredPlace answers the old place while the derived one stays within rounding, so without this
  // a very small move would not show in GetStoredPosition.
  attachment_->ForgetStoredPlace();
  attachment_->Translate(*this, delta);
}

void znAttachedItem::Notify(int event) {
  if (event == 1 && attachment_) attachment_->OnParentsChanged(*this);
}

void znAttachedItem::GetParents(std::list<znItemHandle>& parents, const znItemLookup*) const {
  parents.assign(parents_.begin(), parents_.end());
}

bool znAttachedItem::IsOrphaned() const {
  for (const znItemHandle& handle : parents_)
    if (handle.expired()) return true;
  return false;
}

void znAttachedItem::CopyDisplayPropertiesFrom(const std::shared_ptr<znItem>& source) {
  znItem::CopyDisplayPropertiesFrom(source);
  const auto* other = AsPtr<const znAttachedItem>(source.get());
  if (other && attachment_ && HasSameParents(*other))
    attachment_->CopyPlacementFrom(other->attachment_);
}

s_point znAttachedItem::GetStoredPosition() const {
  if (!attachment_) return s_point(0, 0);
  return attachment_->StoredPlace(*this);
}

void znAttachedItem::SetStoredPosition(const s_point& point) {
  if (attachment_) attachment_->TakeStoredPlace(*this, point);
}

s_point znAttachedItem::GetPosition(bool withoutClearance) const {
  if (!attachment_) return s_point(0, 0);
  return attachment_->GetPosition(*this, withoutClearance);
}

void znAttachedItem::SetPosition(const s_point& point, bool withoutClearance) {
  if (!attachment_) return;
  attachment_->ForgetStoredPlace();
  attachment_->SetPosition(*this, point, withoutClearance);
}

void znAttachedItem::AdjustNewPlacement() {
  if (attachment_) attachment_->AdjustNewPlacement();
}

s_vector znAttachedItem::GetLabelExtent() const {
  return s_vector(0, 0);
}

znItemHandle znAttachedItem::GetParent(int index) const {
  if (index < 0 || index >= GetParentCount()) return znItemHandle();
  return parents_[static_cast<std::size_t>(index)];
}

void znAttachedItem::SetParent(const znItemHandle& parent, int index) {
  if (index < 0) return;
  const auto at = static_cast<std::size_t>(index);
  // Growing comes before the reference below is taken, because a resize can reallocate the
  // entries. Index 2 on an empty list leaves entries 0 and 1 empty.
  if (at >= parents_.size()) parents_.resize(at + 1);
  // A parent changed under a measure filed by its parents' objects refiles the index; a first
  // parent, as constructors set it, is there before the item is filed.
  const znItemHandle& old = parents_[at];
  // Ownership order tells an entry never assigned from one whose item is gone; expired() is true
  // for both, and replacing a gone parent has to bump the serial.
  const bool neverSet = !old.owner_before(znItemHandle()) && !znItemHandle().owner_before(old);
  if (!neverSet && (old.owner_before(parent) || parent.owner_before(old))) znParentSerial::Bump();
  znParentLinkSerial::Bump();
  // The reference old names this very entry, so the comparison has to be over before it is
  // overwritten.
  parents_[at] = parent;
}

void znAttachedItem::SetAttachMode(znAttachMode mode, bool keepPosition) {
  if (mode == attachMode_) return;
  if (!keepPosition) {
    attachMode_ = mode;
    return;
  }
  if (!attachment_) return;
  // Read under the old mode; SetPosition then solves the parameters for the same point under the
  // new one.
  const s_point kept = GetPosition(false);
  attachMode_ = mode;
  SetPosition(kept, false);
}

s_point znAttachedItem::GetPositionInMode(znAttachMode mode, bool withoutClearance) {
  s_point result = GetPosition(withoutClearance);
  if (mode == attachMode_ || !attachment_) return result;
  std::shared_ptr<znAttachedItemBehavior> clone = attachment_->Clone();
  QUIRELLE_ASSERT(clone);
  // Converting without a copy would change the item's own parameters.
  if (!clone) return result;
  const std::shared_ptr<znAttachedItemBehavior> own = attachment_;
  const znAttachMode ownMode = attachMode_;
  // The clone takes the parameter changes of the mode switch, and the original sits it out.
  attachment_ = std::move(clone);
  SetAttachMode(mode, true);
  result = GetPosition(withoutClearance);
  attachment_ = own;
  // Keeping the position here would rewrite the restored attachment's parameters, so only the mode
  // is put back.
  SetAttachMode(ownMode, false);
  return result;
}

bool znAttachedItem::HasSameParents(const znAttachedItem& other) const {
  if (parents_.empty() || parents_.size() != other.parents_.size()) return false;
  for (std::size_t i = 0; i < parents_.size(); ++i) {
    const auto mine = parents_[i].lock(), theirs = other.parents_[i].lock();
    if (mine != theirs) return false;
  }
  return true;
}

wxString znAttachedItem::GetParentName() const {
  const auto parent = GetParent(0).lock();
  const gobject_ptr object = parent ? parent->GetGeometry() : gobject_ptr();
  if (!object) return wxString();
  return wxString(object->name().ToString());
}
