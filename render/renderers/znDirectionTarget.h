// The targets of a direction's mark and label, each selecting its own part; the annotation's
// and the constraint's label hand out their value editor.
#pragma once

#include <memory>

#include "render/renderers/znItemTarget.h"

class znDirectionItemTarget : public znItemTarget {
 public:
  using znItemTarget::znItemTarget;

  // Index 1 the mark, 2 the label, any other both.
  bool IsSelected() const override;
  void SetSelected(bool selected) override;
};

class znDirectionValueTarget : public znDirectionItemTarget {
 public:
  znDirectionValueTarget(znItemHandle itemHandle, std::int32_t targetIndex,
                         std::shared_ptr<znEditRequest> editRequest)
      : znDirectionItemTarget(std::move(itemHandle), targetIndex),
        request(std::move(editRequest)) {}

  using znDirectionItemTarget::CreateEditRequest;
  // The request for the label or the whole item; none for the mark.
  void CreateEditRequest(std::shared_ptr<znEditRequest>& out, znDoc* document) override;

  std::shared_ptr<znEditRequest> request;
};

class znDirectionAnnotationTarget : public znDirectionValueTarget {
 public:
  using znDirectionValueTarget::znDirectionValueTarget;
};

class znDirectionConstraintTarget : public znDirectionValueTarget {
 public:
  using znDirectionValueTarget::znDirectionValueTarget;
};
