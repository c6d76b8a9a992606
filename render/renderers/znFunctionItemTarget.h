// The target of a function graph: a click opens the function dialog and no in-place editor.
#pragma once

#include "render/renderers/znItemTarget.h"

class znFunctionItemTarget : public znItemTarget {
 public:
  explicit znFunctionItemTarget(znItemHandle itemHandle)
      : znItemTarget(std::move(itemHandle), -1) {}

  using znItemTarget::CreateEditRequest;
  // Runs the installed function dialog on the item; when it changed the figure, the envelopes
  // are drawn afresh. The request stays empty.
  void CreateEditRequest(std::shared_ptr<znEditRequest>& request, znDoc* document) override;
  bool AllowsValueEdit() const override { return false; }
};
