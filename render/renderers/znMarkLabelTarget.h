// The targets of a quantity drawn as a mark and a label (angles, directions), each selecting its
// own part; the value target hands out its editor for the label or the whole item.
#pragma once

#include <memory>

#include "render/renderers/znItemTarget.h"

// Index 1 the mark, 2 the label, any other both; Item is the quantity's document class, whose
// mark flag znMarkLabelTarget.cpp names.
template <class Item>
class znMarkLabelTarget : public znItemTarget {
 public:
  using znItemTarget::znItemTarget;

  bool IsSelected() const override;
  void SetSelected(bool selected) override;
};

template <class Item>
class znMarkLabelValueTarget : public znMarkLabelTarget<Item> {
 public:
  znMarkLabelValueTarget(znItemHandle itemHandle, std::int32_t targetIndex,
                         std::shared_ptr<znEditRequest> editRequest)
      : znMarkLabelTarget<Item>(std::move(itemHandle), targetIndex),
        request(std::move(editRequest)) {}

  using znMarkLabelTarget<Item>::CreateEditRequest;
  // The request for the label or the whole item; none for the mark.
  void CreateEditRequest(std::shared_ptr<znEditRequest>& out, znDoc*) override {
    if (this->index == 2 || this->index == -1)
      out = request;
    else
      out.reset();
  }

  std::shared_ptr<znEditRequest> request;
};

class znAngle;
class znDirection;
extern template class znMarkLabelTarget<znAngle>;
extern template class znMarkLabelTarget<znDirection>;
