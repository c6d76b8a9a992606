// What every quantity item shares over the attached item: its role and family, the codes the
// family table gives them, the result mode and the value behind GetValueExpression.
#pragma once

#include <cstdint>

#include "document/items/znAttachedItem.h"
#include "document/items/znQuantityFamily.h"
#include "document/results/znResult.h"

class znQuantityItem : public znAttachedItem {
 public:
  ~znQuantityItem() override;

  virtual znQuantityRole GetRole() const = 0;
  virtual znQuantityFamilyId GetFamily() const = 0;
  int GetDisplayCategory() const override;
  znItemClass GetItemClass() const override;
  znConstraintKind GetConstraintKind() const override;
  // The distance family's masks; families that differ override.
  void GetPropertyMasks(znDisplayPropertyMask& extra,
                        znDisplayPropertyMask& allowed) const override;
  int GetResultMode() const override { return resultMode; }
  bool IsSelected() const override { return IsOwnSelected(); }
  void SetSelected(bool selected) override { SetOwnSelected(selected); }
  wxString GetTypeName() const override;
  // Every role but the annotation carries a value.
  bool HasValue() const override;
  // Index 0: the radian form of the latest value; empty otherwise.
  SymExpression GetValueExpression(int index) const override;

  // The selection of the item itself, apart from a part of its own that a quantity may have to
  // select (the angle's arc, the direction's marker); a role with a flag of its own keeps it.
  virtual void SetOwnSelected(bool selected) { znItem::SetSelected(selected); }
  virtual bool IsOwnSelected() const { return znItem::IsSelected(); }
  // Whether the quantity's values are angles.
  virtual bool HasAngleValue() const { return false; }

  // The item's current value, per role.
  virtual znResult GetValue() = 0;
  // The parent's graph object; empty when the parent has gone.
  gobject_ptr GetParentGeometry(int index) const;

  // 0 exact, 1 real.
  std::int32_t resultMode = 0;
};
