// What the congruence and parallel annotations share: the marked item, the tic-count masks and
// the tic count the next annotation of the class starts from.
#pragma once

#include "document/items/znMarkAnnotation.h"

class znTicAnnotation : public znMarkAnnotation<znItem> {
 public:
  // On the item; the tic count of the class's last remembered record, 1 before any.
  znTicAnnotation(const znItemHandle& item, int& rememberedTics);

  void RememberDisplayProperties(const znDisplayProperties& properties) override;
  // Extra gains the tic count; the text colour and font never apply.
  void GetPropertyMasks(znDisplayPropertyMask& extra,
                        znDisplayPropertyMask& allowed) const override;
  znConstraintKind GetConstraintKind() const override { return znConstraintKind::none; }

  znItemHandle GetItem() const { return item_; }

 private:
  znItemHandle item_;
  int& rememberedTics_;
};
