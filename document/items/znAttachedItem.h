// The base of the items that hang on other items (labels of measures, constraints and points,
// markers, symbols): weak parents, one placement rule and the attach mode.
#pragma once

#include <cstdint>
#include <list>
#include <memory>
#include <vector>

#include "document/items/znAttachedItemBehavior.h"
#include "document/items/znItem.h"

// How a label keeps its place beside what it labels; the values are the files' own.
enum class znAttachMode : std::int32_t { constant_distance = 0, constant_clearance = 1 };

class znAttachedItem : public znItem {
 public:
  znAttachedItem();
  znAttachedItem(const znAttachedItem& other);
  ~znAttachedItem() override;

  // Dragged together with a selected parent (several items moved at once), the item follows its
  // parents through its attachment instead.
  void Translate(const s_vector& delta, int movedCount, int reserved) override;
  // Code 1 (the parents changed) reaches the attachment; every other code is ignored.
  void Notify(int event) override;
  void GetParents(std::list<znItemHandle>& parents, const znItemLookup* lookup) const override;
  // Some parent entry is empty or gone; an item without parents is no orphan.
  bool IsOrphaned() const override;
  // The style; from an attached item on the same parents, the placement as well.
  void CopyDisplayPropertiesFrom(const std::shared_ptr<znItem>& source) override;

  // (0, 0) without an attachment. Without the clearance, the position as constant distance
  // puts it.
  virtual s_point GetPosition(bool withoutClearance) const;
  virtual void SetPosition(const s_point& point, bool withoutClearance);
  // What SetPosition without the clearance takes to place the item as it stands; (0, 0)
  // without an attachment.
  s_point GetStoredPosition() const;
  // Places the item at a stored place (a file's), which GetStoredPosition gives back exactly
  // until the item or its parents really move.
  void SetStoredPosition(const s_point& point);
  virtual void AdjustNewPlacement();
  // The label's size in model units; the renderers of text labels keep it.
  virtual s_vector GetLabelExtent() const;

  int GetParentCount() const { return static_cast<int>(parents_.size()); }
  // Empty for an index outside the list.
  znItemHandle GetParent(int index) const;
  // A negative index is ignored; the list grows with empty entries to reach the index.
  void SetParent(const znItemHandle& parent, int index);
  std::shared_ptr<znAttachedItemBehavior> GetAttachment() const { return attachment_; }
  void SetAttachment(const std::shared_ptr<znAttachedItemBehavior>& attachment) {
    attachment_ = attachment;
  }
  znAttachMode GetAttachMode() const { return attachMode_; }
  // Keeping the position re-derives the attachment's parameters in the new mode; otherwise
  // they stay and the label may move by its clearance. Without an attachment, keeping the
  // position leaves the mode as it is.
  void SetAttachMode(znAttachMode mode, bool keepPosition);
  // Where the item would stand in the mode; the item is unchanged afterwards.
  s_point GetPositionInMode(znAttachMode mode, bool withoutClearance);
  // Same number of parents (at least one) and the same item at every index; two gone entries
  // count as the same.
  bool HasSameParents(const znAttachedItem& other) const;
  // The symbol name of parent 0's graph object; empty when there is none.
  wxString GetParentName() const;

 private:
  std::vector<znItemHandle> parents_;
  std::shared_ptr<znAttachedItemBehavior> attachment_;
  znAttachMode attachMode_ = znAttachMode::constant_clearance;
};
