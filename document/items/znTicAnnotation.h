// What the congruence and parallel annotations share: their own selection flag, the tic-count
// masks and the tic count the next annotation of the class starts from.
#pragma once

#include "document/items/znAnnotation.h"
#include "document/items/znItem.h"
#include "document/items/znSelectionMark.h"

class znTicAnnotation : public znItem, public znAnnotation {
 public:
  // The tic count of the class's last remembered record, 1 before any.
  explicit znTicAnnotation(int& rememberedTics);
  ~znTicAnnotation() override;

  void RememberDisplayProperties(const znDisplayProperties& properties) override;
  int GetDisplayCategory() const override { return 25; }
  // Extra gains the tic count; the text colour and font never apply.
  void GetPropertyMasks(znDisplayPropertyMask& extra,
                        znDisplayPropertyMask& allowed) const override;
  znItemClass GetItemClass() const override { return znItemClass::annotation; }
  bool IsSelected() const override { return selected; }
  void SetSelected(bool select) override { selected = select; }
  znConstraintKind GetConstraintKind() const override { return znConstraintKind::none; }

  // The annotation shows no formula.
  void SetExpression(const MUIObjectPtr&) override {}
  MUIObjectPtr GetExpression() const override { return MUIObjectPtr(); }

  znSelectionFlag selected;

 private:
  int& rememberedTics_;
};
