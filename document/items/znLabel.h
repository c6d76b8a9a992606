// The name label of an item: shows the symbol name of its parent's graph object beside it.
#pragma once

#include "document/items/znAttachedItem.h"
#include "document/items/znSelectionMark.h"

class znLabel : public znAttachedItem {
 public:
  znLabel();
  ~znLabel() override;

  void Accept(znItemVisitor& visitor, const znItemHandle& self) override;
  int GetDisplayCategory() const override { return 8; }
  znItemClass GetItemClass() const override { return znItemClass::label; }
  wxString GetTypeName() const override;
  // A label has no graph object to keep the selection in.
  bool IsSelected() const override { return selected; }
  void SetSelected(bool value) override { selected = value; }

  // The graph object the label names: parent 0's; null when the parent is gone.
  gobject_ptr GetParentGeometry() const;

  znSelectionFlag selected;
};
