// The targets of an angle's arc and label, each selecting its own part; the annotation's and
// the constraint's targets hand out their value editor for the label or the whole item.
#pragma once

#include <memory>

#include "render/renderers/znItemTarget.h"

class znAngleItemTarget : public znItemTarget {
 public:
  using znItemTarget::znItemTarget;

  // Index 1 the arc, 2 the label, any other both.
  bool IsSelected() const override;
  void SetSelected(bool selected) override;
};

class znAngleValueTarget : public znAngleItemTarget {
 public:
  znAngleValueTarget(znItemHandle itemHandle, std::int32_t targetIndex,
                     std::shared_ptr<znEditRequest> editRequest)
      : znAngleItemTarget(std::move(itemHandle), targetIndex), request(std::move(editRequest)) {}

  using znAngleItemTarget::CreateEditRequest;
  // The request for the label or the whole item; none for the arc.
  void CreateEditRequest(std::shared_ptr<znEditRequest>& out, znDoc* document) override;

  std::shared_ptr<znEditRequest> request;
};

class znAngleAnnotationTarget : public znAngleValueTarget {
 public:
  using znAngleValueTarget::znAngleValueTarget;
};

class znAngleConstraintTarget : public znAngleValueTarget {
 public:
  using znAngleValueTarget::znAngleValueTarget;
};
